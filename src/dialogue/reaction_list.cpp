// The reaction base in memory: its entries in order, with every change counted.
#include "dialogue/reaction_list.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>


namespace tav {
namespace {

// Enough to make an insertion cheap on average, few enough to keep reading a line quick.
constexpr std::size_t kMostPending = 1024;
// Large enough that the blocks cost nothing per line, small enough that the last one's unused
// room does not matter; one large page each.
constexpr std::size_t kBlockSize = kLargePage;
// Reading asks for at least this much room at a time: less is not worth a call.
constexpr std::size_t kLeastRead = std::size_t{64} << 10;
// Old bytes are given back once they are this share of all stored bytes and above this size.
constexpr std::size_t kGarbageShare = 4;  // a quarter
constexpr std::size_t kLeastGarbage = std::size_t{1} << 20;

}  // namespace

ReactionList::Block::Block(std::size_t room)
    : bytes(static_cast<char*>(AllocateLarge(room))), capacity(room) {}
ReactionList::Block::Block(Block&& other) noexcept
    : bytes(std::exchange(other.bytes, nullptr)), size(std::exchange(other.size, 0)),
      capacity(std::exchange(other.capacity, 0)) {}
ReactionList::Block& ReactionList::Block::operator=(Block&& other) noexcept {
  if (this != &other) {
    if (bytes) FreeLarge(bytes, capacity);
    bytes = std::exchange(other.bytes, nullptr);
    size = std::exchange(other.size, 0);
    capacity = std::exchange(other.capacity, 0);
  }
  return *this;
}
ReactionList::Block::~Block() {
  if (bytes) FreeLarge(bytes, capacity);
}

ReactionList::ReactionList() = default;
ReactionList::ReactionList(const std::vector<std::string>& lines) { assign(lines); }
ReactionList::ReactionList(const ReactionList& other)
    : version_(other.version_), lastChange_(other.lastChange_), lastIndex_(other.lastIndex_) {
  spans_.reserve(other.size());
  for (std::size_t i = 0; i < other.size(); ++i) spans_.push_back(store(other[i]));
}
ReactionList::ReactionList(ReactionList&& other) noexcept
    : version_(other.version_), lastChange_(other.lastChange_), lastIndex_(other.lastIndex_),
      blocks_(std::move(other.blocks_)), stored_(other.stored_), garbage_(other.garbage_),
      spans_(std::move(other.spans_)), pendingAt_(std::move(other.pendingAt_)),
      pendingSpan_(std::move(other.pendingSpan_)) {
  other.clear();
}
ReactionList::~ReactionList() = default;

ReactionList& ReactionList::operator=(const ReactionList& other) {
  if (this == &other) return *this;
  ReactionList copy(other);
  blocks_ = std::move(copy.blocks_);
  stored_ = copy.stored_;
  garbage_ = copy.garbage_;
  spans_ = std::move(copy.spans_);
  pendingAt_.clear();
  pendingSpan_.clear();
  changed(Change::Replaced, 0);
  return *this;
}

ReactionList& ReactionList::operator=(ReactionList&& other) noexcept {
  if (this == &other) return *this;
  blocks_ = std::move(other.blocks_);
  stored_ = other.stored_;
  garbage_ = other.garbage_;
  spans_ = std::move(other.spans_);
  pendingAt_ = std::move(other.pendingAt_);
  pendingSpan_ = std::move(other.pendingSpan_);
  other.clear();
  // Counting on from our own count keeps "equal counts, equal contents" true for this list.
  changed(Change::Replaced, 0);
  return *this;
}

ReactionList& ReactionList::operator=(const std::vector<std::string>& lines) {
  assign(lines);
  changed(Change::Replaced, 0);
  return *this;
}

void ReactionList::assign(const std::vector<std::string>& lines) {
  blocks_.clear();
  stored_ = garbage_ = 0;
  pendingAt_.clear();
  pendingSpan_.clear();
  spans_.clear();
  spans_.reserve(lines.size());
  for (const auto& line : lines) spans_.push_back(store(line));
}

std::vector<std::string> ReactionList::lines() const {
  std::vector<std::string> out;
  out.reserve(size());
  for (std::size_t i = 0; i < size(); ++i) out.emplace_back((*this)[i]);
  return out;
}

bool ReactionList::operator==(const std::vector<std::string>& other) const {
  if (other.size() != size()) return false;
  for (std::size_t i = 0; i < size(); ++i) {
    if ((*this)[i] != other[i]) return false;
  }
  return true;
}

ReactionList::Span ReactionList::store(std::string_view line) {
  if (line.size() > std::numeric_limits<std::uint32_t>::max()) line = line.substr(0, std::numeric_limits<std::uint32_t>::max());
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().size < line.size()) {
    blocks_.emplace_back(std::max(kBlockSize, line.size()));
  }
  Block& block = blocks_.back();
  const Span span{static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.size),
                  static_cast<std::uint32_t>(line.size())};
  if (!line.empty()) std::memcpy(block.bytes + block.size, line.data(), line.size());
  block.size += line.size();
  stored_ += line.size();
  return span;
}

// Cuts the bytes read into the last block into lines: a line ends at CR LF, a lone CR or a lone
// LF, and the text ends at its first NUL. The next CR and the next LF are each looked for with
// memchr and remembered, so a text of one kind of line end is not searched again for the other
// at every line.
class ReactionList::LineCutter {
 public:
  explicit LineCutter(ReactionList& list) : list_(list) {}

  // Room for the next read after the unfinished line, which moves to a fresh block when the
  // last one has too little left.
  std::pair<char*, std::size_t> room() {
    auto& blocks = list_.blocks_;
    if (blocks.empty() || blocks.back().capacity - blocks.back().size < kLeastRead) {
      const std::size_t carried = blocks.empty() ? 0 : blocks.back().size - start_;
      Block fresh(std::max(kBlockSize, 2 * carried));
      if (carried > 0) {
        Block& last = blocks.back();
        std::memcpy(fresh.bytes, last.bytes + start_, carried);
        last.size = start_;
      }
      fresh.size = carried;
      blocks.push_back(std::move(fresh));
      start_ = 0;
      cr_ = lf_ = Next{};
    }
    Block& last = blocks.back();
    return {last.bytes + last.size, last.capacity - last.size};
  }

  // `n` bytes were read into room(); false once the text has ended at a NUL.
  bool took(std::size_t n) {
    Block& last = list_.blocks_.back();
    bool ended = false;
    if (const void* nul = std::memchr(last.bytes + last.size, '\0', n)) {
      n = static_cast<std::size_t>(static_cast<const char*>(nul) - (last.bytes + last.size));
      ended = true;
    }
    last.size += n;
    list_.stored_ += n;
    cut(ended);
    return !ended;
  }

  // The text is over: its last line needs no line end.
  void finish() {
    if (!list_.blocks_.empty()) cut(true);
  }

 private:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();
  // Where the next byte of one kind is, or kNone when there is none before `searched`.
  struct Next {
    std::size_t at = kNone;
    std::size_t searched = 0;
  };

  static std::size_t find(Next& next, const char* bytes, std::size_t from, std::size_t end, char c) {
    if (next.at != kNone && next.at >= from) return next.at;
    const std::size_t begin = std::max(from, next.searched);
    const void* hit = begin < end ? std::memchr(bytes + begin, c, end - begin) : nullptr;
    if (hit) {
      next.at = static_cast<std::size_t>(static_cast<const char*>(hit) - bytes);
      next.searched = next.at + 1;
    } else {
      next.at = kNone;
      next.searched = end;
    }
    return next.at;
  }

  void cut(bool last) {
    const Block& block = list_.blocks_.back();
    const char* bytes = block.bytes;
    const std::size_t end = block.size;
    const auto number = static_cast<std::uint32_t>(list_.blocks_.size() - 1);
    for (;;) {
      const std::size_t cr = find(cr_, bytes, start_, end, '\r');
      const std::size_t lf = find(lf_, bytes, start_, end, '\n');
      std::size_t lineEnd = std::min(cr, lf);
      std::size_t next;
      if (lineEnd == kNone) {
        if (!last || start_ == end) return;
        lineEnd = next = end;
      } else if (lineEnd == lf) {
        next = lf + 1;
      } else if (cr + 1 < end) {
        next = bytes[cr + 1] == '\n' ? cr + 2 : cr + 1;
      } else if (last) {
        next = cr + 1;
      } else {
        return;  // an LF may yet follow in the next bytes
      }
      const std::size_t size = std::min<std::size_t>(lineEnd - start_, std::numeric_limits<std::uint32_t>::max());
      list_.spans_.push_back({number, static_cast<std::uint32_t>(start_), static_cast<std::uint32_t>(size)});
      list_.garbage_ += next - start_ - size;  // the line end stays behind in the block
      start_ = next;
    }
  }

  ReactionList& list_;
  std::size_t start_ = 0;  // where the unfinished line starts in the last block
  Next cr_;
  Next lf_;
};

bool ReactionList::readLines(const std::function<long(char*, std::size_t)>& read, std::size_t expectedBytes) {
  ReactionList fresh;
  fresh.blocks_.reserve(expectedBytes / kBlockSize + 2);
  LineCutter cutter(fresh);
  bool sized = false;
  std::size_t total = 0;
  for (;;) {
    const auto [into, room] = cutter.room();
    const long n = read(into, room);
    if (n < 0) return false;
    if (n == 0) break;
    total += static_cast<std::size_t>(n);
    if (!cutter.took(static_cast<std::size_t>(n))) {
      // Nothing after a NUL counts, but a failure to read it fails the whole read, as it does for
      // any other reader of the file.
      for (;;) {
        const auto [scratch, scratchRoom] = cutter.room();
        const long more = read(scratch, scratchRoom);
        if (more < 0) return false;
        if (more == 0) break;
      }
      break;
    }
    // The lines of the first megabytes tell roughly how many the whole file holds: sized once,
    // with a little to spare, the array of lines is not copied over and over as it grows.
    if (!sized && total >= kBlockSize / 2 && expectedBytes > total && !fresh.spans_.empty()) {
      sized = true;
      const double perLine = static_cast<double>(total) / static_cast<double>(fresh.spans_.size());
      fresh.spans_.reserve(static_cast<std::size_t>(static_cast<double>(expectedBytes) / perLine * 1.05) + 64);
    }
  }
  cutter.finish();
  *this = std::move(fresh);
  return true;
}

void ReactionList::push_back(std::string_view line) {
  // Whatever is held apart lies before the end, so a new last line goes straight into spans_.
  spans_.push_back(store(line));
  changed(Change::Appended, size() - 1);
}

void ReactionList::insert(std::size_t index, std::string_view line) {
  const Span span = store(line);
  if (index == size()) {
    spans_.push_back(span);
  } else {
    if (pendingAt_.size() >= kMostPending) merge();
    const auto at = std::lower_bound(pendingAt_.begin(), pendingAt_.end(), index);
    for (auto it = at; it != pendingAt_.end(); ++it) ++*it;
    const auto rank = at - pendingAt_.begin();
    pendingAt_.insert(at, index);
    pendingSpan_.insert(pendingSpan_.begin() + rank, span);
  }
  changed(Change::Inserted, index);
}

void ReactionList::set(std::size_t index, std::string_view line) {
  // Stored before the old span is let go: `line` may be the old text itself.
  const Span span = store(line);
  const auto at = std::lower_bound(pendingAt_.begin(), pendingAt_.end(), index);
  const auto before = static_cast<std::size_t>(at - pendingAt_.begin());
  Span& old = at != pendingAt_.end() && *at == index ? pendingSpan_[before] : spans_[index - before];
  garbage_ += old.size;
  old = span;
  if (garbage_ >= kLeastGarbage && garbage_ * kGarbageShare >= stored_) compact();
  changed(Change::Set, index);
}

void ReactionList::clear() {
  blocks_.clear();
  stored_ = garbage_ = 0;
  spans_.clear();
  pendingAt_.clear();
  pendingSpan_.clear();
  changed(Change::Replaced, 0);
}

void ReactionList::compact() {
  merge();
  std::vector<Block> old = std::move(blocks_);
  blocks_.clear();
  stored_ = garbage_ = 0;
  for (Span& span : spans_) {
    const std::string_view line(old[span.block].bytes + span.offset, span.size);
    span = store(line);
  }
}

const ReactionList::Span& ReactionList::spanAt(std::size_t i) const {
  const auto at = std::lower_bound(pendingAt_.begin(), pendingAt_.end(), i);
  const auto before = static_cast<std::size_t>(at - pendingAt_.begin());
  if (at != pendingAt_.end() && *at == i) return pendingSpan_[before];
  return spans_[i - before];
}

void ReactionList::merge() const {
  if (pendingAt_.empty()) return;
  // From the back: every entry moves once, straight to its final place.
  std::size_t from = spans_.size();
  spans_.resize(spans_.size() + pendingAt_.size());
  for (std::size_t j = pendingAt_.size(); j-- > 0;) {
    const std::size_t before = pendingAt_[j] - j;  // entries of spans_ in front of this insertion
    for (std::size_t b = from; b-- > before;) spans_[b + j + 1] = spans_[b];
    spans_[pendingAt_[j]] = pendingSpan_[j];
    from = before;
  }
  pendingAt_.clear();
  pendingSpan_.clear();
}

void ReactionList::changed(Change change, std::size_t index) {
  ++version_;
  lastChange_ = change;
  lastIndex_ = index;
}

std::size_t ReactionList::memoryBytes() const {
  std::size_t bytes = sizeof(*this) + blocks_.capacity() * sizeof(Block);
  for (const auto& block : blocks_) bytes += block.capacity;
  return bytes + (spans_.capacity() + pendingSpan_.capacity()) * sizeof(Span) +
         pendingAt_.capacity() * sizeof(std::size_t);
}

}  // namespace tav
