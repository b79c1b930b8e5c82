// The reaction base in memory: its entries in order, with every change counted.
#include "dialogue/reaction_list.h"

#include <algorithm>
#include <limits>

#include "dialogue/reaction_index.h"

namespace tav {
namespace {

// Enough to make an insertion cheap on average, few enough to keep reading a line quick.
constexpr std::size_t kMostPending = 1024;
// Large enough that the blocks cost nothing per line, small enough that the last one's unused
// room does not matter.
constexpr std::size_t kBlockSize = std::size_t{1} << 20;
// Old bytes are given back once they are this share of all stored bytes and above this size.
constexpr std::size_t kGarbageShare = 4;  // a quarter
constexpr std::size_t kLeastGarbage = std::size_t{1} << 20;

}  // namespace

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
      pendingSpan_(std::move(other.pendingSpan_)), index_(std::move(other.index_)) {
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
  if (blocks_.empty() || blocks_.back().capacity() - blocks_.back().size() < line.size()) {
    blocks_.emplace_back();
    blocks_.back().reserve(std::max(kBlockSize, line.size()));
  }
  std::string& block = blocks_.back();
  const Span span{static_cast<std::uint32_t>(blocks_.size() - 1), static_cast<std::uint32_t>(block.size()),
                  static_cast<std::uint32_t>(line.size())};
  block.append(line);  // within the reserved room: nothing moves
  stored_ += line.size();
  return span;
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
  std::vector<std::string> old = std::move(blocks_);
  blocks_.clear();
  stored_ = garbage_ = 0;
  for (Span& span : spans_) {
    const std::string_view line(old[span.block].data() + span.offset, span.size);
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

ReactionIndex& ReactionList::index() const {
  if (!index_) index_ = std::make_unique<ReactionIndex>();
  index_->follow(*this);
  return *index_;
}

std::size_t ReactionList::memoryBytes() const {
  std::size_t bytes = sizeof(*this) + blocks_.capacity() * sizeof(std::string);
  for (const auto& block : blocks_) bytes += block.capacity();
  return bytes + (spans_.capacity() + pendingSpan_.capacity()) * sizeof(Span) +
         pendingAt_.capacity() * sizeof(std::size_t);
}

}  // namespace tav
