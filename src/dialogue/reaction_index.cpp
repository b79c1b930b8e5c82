// The reaction base's index: entries filed under their rarest keyword, found by hashing substrings.
#include "dialogue/reaction_index.h"

#include <algorithm>
#include <limits>

#include "dialogue/reaction_list.h"

namespace tav {
namespace {

constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
// Slot numbers that are no keyword: entries that never match, and entries tried for every text.
constexpr std::uint32_t kNever = kEmpty;
constexpr std::uint32_t kAlways = kEmpty - 1;

constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashFactor = 1099511628211ull;

// One byte more of a keyword's hash: extending byte by byte lets a search hash every substring
// starting at one place in a single pass.
inline std::uint64_t HashStep(std::uint64_t h, char c) {
  return (h ^ static_cast<unsigned char>(c)) * kHashFactor;
}

std::uint64_t HashOf(std::string_view text) {
  std::uint64_t h = kHashStart;
  for (const char c : text) h = HashStep(h, c);
  return h;
}

bool IsContextKeyword(std::string_view k) {
  return k.find("_DP_") != std::string_view::npos || k.find("_YP_") != std::string_view::npos;
}

enum class Filing { Never, Always, Keywords };

// Visits the keywords that must occur literally in the text for the line to match, both in a
// turn and in auto-teach's probe: every keyword of a phrase entry, the plain keywords of a keyword
// entry (context keywords may pass without occurring in the phrase). A line that is no entry,
// has an empty keyword or nothing to answer never matches anywhere.
template <typename Visit>
Filing LiteralKeywords(std::string_view line, Visit visit) {
  std::string_view part;
  bool keywordEntry;
  const auto separator = line.find("||");
  if (separator != std::string_view::npos) {
    if (separator + 2 == line.size()) return Filing::Never;
    part = line.substr(0, separator);
    keywordEntry = true;
  } else {
    const auto last = line.rfind('|');
    if (last == std::string_view::npos || last + 1 == line.size()) return Filing::Never;
    part = line.substr(0, last);
    keywordEntry = false;
  }
  if (part.empty() || part.front() == '|' || part.back() == '|' ||
      part.find("||") != std::string_view::npos) {
    return Filing::Never;
  }
  bool literal = false;
  for (;;) {
    const auto bar = part.find('|');
    const std::string_view k = part.substr(0, bar);
    if (!keywordEntry || !IsContextKeyword(k)) {
      visit(k);
      literal = true;
    }
    if (bar == std::string_view::npos) break;
    part.remove_prefix(bar + 1);
  }
  return literal ? Filing::Keywords : Filing::Always;
}

}  // namespace

void ReactionIndex::follow(const ReactionList& list) {
  if (built_ && list.version() == seenVersion_) return;
  if (built_ && list.version() == seenVersion_ + 1) {
    switch (list.lastChange()) {
      case ReactionList::Change::Appended: appended(list, list.lastIndex()); break;
      case ReactionList::Change::Inserted: inserted(list, list.lastIndex()); break;
      case ReactionList::Change::Set: replacedAt(list, list.lastIndex()); break;
      case ReactionList::Change::Replaced: rebuild(list); break;
    }
    // A change that does not add up means the list was changed behind our back: start afresh.
    if (numberAt_.size() != list.size()) rebuild(list);
  } else {
    rebuild(list);
  }
  seenVersion_ = list.version();
}

void ReactionIndex::rebuild(const ReactionList& list) {
  ++rebuilds_;
  built_ = true;
  const std::size_t n = list.size();
  numberAt_.resize(n);
  positionOf_.resize(n);
  slotOf_.resize(n);
  for (std::size_t i = 0; i < n; ++i) numberAt_[i] = positionOf_[i] = static_cast<std::uint32_t>(i);
  slots_.clear();
  always_.clear();
  lengthFiled_.clear();
  table_.clear();
  tableHashes_.clear();
  tableBits_ = 0;
  growTable();

  // Rarity is only known once every entry has been counted, so filing takes a second pass.
  for (const auto& line : list) {
    LiteralKeywords(line, [&](std::string_view k) { ++slots_[slotFor(HashOf(k), k.size())].entries; });
  }
  for (std::size_t i = 0; i < n; ++i) {
    const std::uint32_t slot = fileOf(list[i], false);
    slotOf_[i] = slot;
    addToBucket(slot, static_cast<std::uint32_t>(i));
  }
}

void ReactionIndex::appended(const ReactionList& list, std::size_t position) {
  const auto number = static_cast<std::uint32_t>(positionOf_.size());
  positionOf_.push_back(static_cast<std::uint32_t>(position));
  numberAt_.push_back(number);
  const std::uint32_t slot = fileOf(list[position], true);
  slotOf_.push_back(slot);
  addToBucket(slot, number);
}

void ReactionIndex::inserted(const ReactionList& list, std::size_t position) {
  // Everything from the insertion on moves down by one; buckets keep their order.
  for (auto& p : positionOf_) p += static_cast<std::uint32_t>(p >= position);
  const auto number = static_cast<std::uint32_t>(positionOf_.size());
  positionOf_.push_back(static_cast<std::uint32_t>(position));
  numberAt_.insert(numberAt_.begin() + static_cast<std::ptrdiff_t>(position), number);
  const std::uint32_t slot = fileOf(list[position], true);
  slotOf_.push_back(slot);
  addToBucket(slot, number);
}

void ReactionIndex::replacedAt(const ReactionList& list, std::size_t position) {
  const std::uint32_t number = numberAt_[position];
  // The old line is gone, so its keywords cannot be uncounted; new keywords are counted once.
  const std::uint32_t slot = fileOf(list[position], false);
  if (slot == slotOf_[number]) return;
  removeFromBucket(slotOf_[number], number);
  slotOf_[number] = slot;
  addToBucket(slot, number);
}

std::uint32_t ReactionIndex::fileOf(std::string_view line, bool count) {
  std::uint32_t best = kNever;
  const Filing filing = LiteralKeywords(line, [&](std::string_view k) {
    const std::uint32_t s = slotFor(HashOf(k), k.size());
    Slot& slot = slots_[s];
    if (count || slot.entries == 0) ++slot.entries;
    // The rarest keyword makes the shortest bucket; among equals the longest is the least likely
    // to turn up in a phrase.
    if (best == kNever || slot.entries < slots_[best].entries ||
        (slot.entries == slots_[best].entries && slot.length > slots_[best].length)) {
      best = s;
    }
  });
  if (filing == Filing::Never) return kNever;
  if (filing == Filing::Always) return kAlways;
  return best;
}

std::uint32_t ReactionIndex::findSlot(std::uint64_t hash) const {
  const std::size_t mask = table_.size() - 1;
  std::size_t i = static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - tableBits_));
  for (;; i = (i + 1) & mask) {
    const std::uint32_t s = table_[i];
    if (s == kEmpty || tableHashes_[i] == hash) return s;
  }
}

std::uint32_t ReactionIndex::slotFor(std::uint64_t hash, std::size_t length) {
  if ((slots_.size() + 1) * 2 > table_.size()) growTable();
  const std::size_t mask = table_.size() - 1;
  std::size_t i = static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - tableBits_));
  for (;; i = (i + 1) & mask) {
    if (table_[i] == kEmpty) break;
    if (tableHashes_[i] == hash) return table_[i];
  }
  const auto s = static_cast<std::uint32_t>(slots_.size());
  slots_.push_back({0, static_cast<std::uint32_t>(length), {}});
  table_[i] = s;
  tableHashes_[i] = hash;
  return s;
}

void ReactionIndex::growTable() {
  std::vector<std::uint32_t> oldTable = std::move(table_);
  std::vector<std::uint64_t> oldHashes = std::move(tableHashes_);
  tableBits_ = std::max(tableBits_ + 1, 10);
  table_.assign(std::size_t{1} << tableBits_, kEmpty);
  tableHashes_.assign(table_.size(), 0);
  const std::size_t mask = table_.size() - 1;
  for (std::size_t j = 0; j < oldTable.size(); ++j) {
    if (oldTable[j] == kEmpty) continue;
    std::size_t i = static_cast<std::size_t>((oldHashes[j] * 0x9E3779B97F4A7C15ull) >> (64 - tableBits_));
    while (table_[i] != kEmpty) i = (i + 1) & mask;
    table_[i] = oldTable[j];
    tableHashes_[i] = oldHashes[j];
  }
}

std::vector<std::uint32_t>* ReactionIndex::bucket(std::uint32_t slot) {
  if (slot == kNever) return nullptr;
  if (slot == kAlways) return &always_;
  return &slots_[slot].filed;
}

void ReactionIndex::addToBucket(std::uint32_t slot, std::uint32_t number) {
  auto* numbers = bucket(slot);
  if (!numbers) return;
  const std::uint32_t position = positionOf_[number];
  // Appending, the common case, lands at the end without a search.
  if (numbers->empty() || positionOf_[numbers->back()] < position) {
    numbers->push_back(number);
  } else {
    const auto at = std::lower_bound(numbers->begin(), numbers->end(), position,
                                     [&](std::uint32_t n, std::uint32_t p) { return positionOf_[n] < p; });
    numbers->insert(at, number);
  }
  if (slot != kAlways) {
    const std::size_t length = slots_[slot].length;
    if (lengthFiled_.size() <= length) lengthFiled_.resize(length + 1, 0);
    lengthFiled_[length] = 1;
  }
}

void ReactionIndex::removeFromBucket(std::uint32_t slot, std::uint32_t number) {
  auto* numbers = bucket(slot);
  if (!numbers) return;
  const std::uint32_t position = positionOf_[number];
  const auto at = std::lower_bound(numbers->begin(), numbers->end(), position,
                                   [&](std::uint32_t n, std::uint32_t p) { return positionOf_[n] < p; });
  if (at != numbers->end() && *at == number) numbers->erase(at);
}

void ReactionIndex::start(std::string_view text) {
  hits_.clear();
  heap_.clear();
  const std::size_t longest = lengthFiled_.empty() ? 0 : lengthFiled_.size() - 1;
  const char* p = text.data();
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t h = kHashStart;
    const std::size_t limit = std::min(n - i, longest);
    for (std::size_t length = 1; length <= limit; ++length) {
      h = HashStep(h, p[i + length - 1]);
      if (!lengthFiled_[length]) continue;
      const std::uint32_t s = findSlot(h);
      if (s != kEmpty && !slots_[s].filed.empty()) hits_.push_back(s);
    }
  }
  // A keyword met twice in the text is one bucket to walk.
  std::sort(hits_.begin(), hits_.end());
  hits_.erase(std::unique(hits_.begin(), hits_.end()), hits_.end());
  for (const std::uint32_t s : hits_) push(slots_[s].filed, 0);
  push(always_, 0);
}

// The heap keeps the cursor with the smallest position on top.
void ReactionIndex::push(const std::vector<std::uint32_t>& numbers, std::size_t from) {
  if (from >= numbers.size()) return;
  heap_.push_back({&numbers, from, positionOf_[numbers[from]]});
  std::push_heap(heap_.begin(), heap_.end(),
                 [](const Cursor& a, const Cursor& b) { return a.position > b.position; });
}

bool ReactionIndex::next(std::size_t& position) {
  if (heap_.empty()) return false;
  const auto later = [](const Cursor& a, const Cursor& b) { return a.position > b.position; };
  std::pop_heap(heap_.begin(), heap_.end(), later);
  Cursor& c = heap_.back();
  position = c.position;
  if (++c.next < c.numbers->size()) {
    c.position = positionOf_[(*c.numbers)[c.next]];
    std::push_heap(heap_.begin(), heap_.end(), later);
  } else {
    heap_.pop_back();
  }
  return true;
}

std::size_t ReactionIndex::memoryBytes() const {
  std::size_t bytes = sizeof(*this);
  bytes += (numberAt_.capacity() + positionOf_.capacity() + slotOf_.capacity() + table_.capacity() +
            always_.capacity() + hits_.capacity()) * sizeof(std::uint32_t);
  bytes += tableHashes_.capacity() * sizeof(std::uint64_t) + lengthFiled_.capacity();
  bytes += slots_.capacity() * sizeof(Slot) + heap_.capacity() * sizeof(Cursor);
  for (const auto& s : slots_) bytes += s.filed.capacity() * sizeof(std::uint32_t);
  return bytes;
}

}  // namespace tav
