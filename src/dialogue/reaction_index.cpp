// The reaction base's index: entries filed under their rarest keyword, found by hashing substrings.
#include "dialogue/reaction_index.h"

#include <algorithm>
#include <limits>
#include <type_traits>

#include "dialogue/reaction_list.h"

namespace tav {
namespace {

constexpr std::uint32_t kEmpty = std::numeric_limits<std::uint32_t>::max();
// Slot numbers that are no keyword: entries that never match, and entries tried for every text.
constexpr std::uint32_t kNever = kEmpty;
constexpr std::uint32_t kAlways = kEmpty - 1;
// Marks a context keyword among an entry's other keywords.
constexpr std::uint32_t kContextBit = std::uint32_t{1} << 31;
// Marks a position of an entry inserted since the last settling.
constexpr std::uint32_t kHeld = std::uint32_t{1} << 31;
// Keywords longer than this are not looked up: a search hashes every substring of the text up to
// the longest keyword, and one huge keyword must not make that quadratic. An entry whose keywords
// are all this long is tried for every text instead.
constexpr std::size_t kLongestKeyword = 256;
constexpr std::uint32_t kLong = kEmpty - 2;
// Keywords of one entry looked at when it is filed on its own; more are possible but unheard of.
constexpr std::size_t kMostKeys = 64;
// Insertions held before they are settled: each costs a pass over these, settling one over all.
constexpr std::size_t kMostHeld = 1024;

constexpr std::uint64_t kHashStart = 14695981039346656037ull;
constexpr std::uint64_t kHashFactor = 1099511628211ull;

// One byte more of a keyword's hash: extending byte by byte lets a search hash every substring
// starting at one place in a single pass.
inline std::uint64_t HashStep(std::uint64_t h, char c) {
  return (h ^ static_cast<unsigned char>(c)) * kHashFactor;
}

bool IsContextKeyword(std::string_view k) {
  return k.find("_DP_") != std::string_view::npos || k.find("_YP_") != std::string_view::npos;
}

enum class Shape { Never, ContextOnly, Literal };

// Visits the keywords of an entry with their hashes and lengths, telling which are context
// keywords: those of a keyword entry that ask for her previous reply or the user's previous
// phrase, and may pass in a turn without occurring in the phrase. All others must occur in the
// text, in a turn and in auto-teach's probe alike (the probe takes context keywords literally
// too). A line that is no entry, has an empty keyword or nothing to answer never matches anywhere.
// One pass over the bytes does it all: a base of a million entries is read through here whole.
template <typename Visit>
Shape EntryKeywords(std::string_view line, Visit visit) {
  std::string_view part;
  bool keywordEntry;
  const auto separator = line.find("||");
  if (separator != std::string_view::npos) {
    if (separator + 2 == line.size()) return Shape::Never;
    part = line.substr(0, separator);
    keywordEntry = true;
  } else {
    const auto last = line.rfind('|');
    if (last == std::string_view::npos || last + 1 == line.size()) return Shape::Never;
    part = line.substr(0, last);
    keywordEntry = false;
  }
  // The keyword part holds no "||" (it ends at the first one), so an empty keyword can only
  // stand first or last.
  if (part.empty() || part.front() == '|' || part.back() == '|') return Shape::Never;
  bool literal = false;
  std::uint64_t h = kHashStart;
  bool underscore = false;
  std::size_t start = 0;
  for (std::size_t i = 0;; ++i) {
    if (i == part.size() || part[i] == '|') {
      const std::string_view k = part.substr(start, i - start);
      const bool context = keywordEntry && underscore && IsContextKeyword(k);
      visit(h, k.size(), context);
      literal = literal || !context;
      if (i == part.size()) break;
      h = kHashStart;
      underscore = false;
      start = i + 1;
    } else {
      h = HashStep(h, part[i]);
      underscore = underscore || part[i] == '_';
    }
  }
  return literal ? Shape::Literal : Shape::ContextOnly;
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
    if (positionOf_.size() != list.size()) rebuild(list);
  } else {
    rebuild(list);
  }
  seenVersion_ = list.version();
}

void ReactionIndex::rebuild(const ReactionList& list) {
  ++rebuilds_;
  built_ = true;
  const std::size_t n = list.size();
  // What a much longer list needed is given back rather than kept.
  auto fit = [n](auto& v) {
    if (v.capacity() > 2 * n + 4096) std::remove_reference_t<decltype(v)>().swap(v);
  };
  fit(numberAt_);
  fit(positionOf_);
  fit(slotOf_);
  fit(entries_);
  fit(lengths_);
  fit(filed_);
  fit(stamp_);
  fit(filter_);
  numberAt_.clear();
  positionOf_.clear();
  heldAt_.clear();
  heldNumber_.clear();
  slotOf_.clear();
  entries_.clear();
  lengths_.clear();
  filed_.clear();
  stamp_.clear();
  walk_ = 0;
  always_.clear();
  lengthUsed_.clear();
  table_.clear();
  tableBits_ = 0;
  filter_.clear();
  filterBits_ = 0;
  growTable();
  growFilter();

  // Rarity is only known once every entry has been counted, so filing takes a second pass, over
  // the keyword slots the first one noted down (context keywords carry their mark). For a large
  // base these notes are a good share of what start-up needs at its peak, so each is given back
  // as soon as the next step no longer needs it.
  std::vector<std::uint32_t> keys;
  std::vector<std::uint32_t> firstKey(n + 1);
  keys.reserve(n * 3);
  for (std::size_t i = 0; i < n; ++i) {
    firstKey[i] = static_cast<std::uint32_t>(keys.size());
    const Shape shape = EntryKeywords(list[i], [&](std::uint64_t h, std::size_t length, bool context) {
      if (length > kLongestKeyword) {
        keys.push_back(kLong);
        return;
      }
      const std::uint32_t s = slotFor(h, length);
      if (!context) ++entries_[s];
      keys.push_back(context ? s | kContextBit : s);
    });
    if (shape == Shape::Never) keys.resize(firstKey[i]);
  }
  firstKey[n] = static_cast<std::uint32_t>(keys.size());
  std::vector<Filing> filings(n, Filing{kNever, {kEmpty, kEmpty, kEmpty}});
  std::vector<std::uint32_t> sizes(entries_.size());
  for (std::size_t i = 0; i < n; ++i) {
    if (firstKey[i] == firstKey[i + 1]) continue;  // never matches: filed nowhere
    filings[i] = choose(&keys[firstKey[i]], firstKey[i + 1] - firstKey[i]);
    if (filings[i].slot < kAlways) ++sizes[filings[i].slot];
  }
  std::vector<std::uint32_t>().swap(keys);
  std::vector<std::uint32_t>().swap(firstKey);
  // Every bucket at its final size at once, then filled in list order.
  for (std::size_t slot = 0; slot < sizes.size(); ++slot) filed_[slot].reserve(sizes[slot]);
  std::vector<std::uint32_t>().swap(sizes);
  for (std::size_t i = 0; i < n; ++i) {
    if (auto* filed = bucket(filings[i].slot)) filed->push_back({static_cast<std::uint32_t>(i), filings[i].others});
  }
  std::vector<Filing>().swap(filings);
  // What is kept per entry is read off the buckets once the notes are given back.
  slotOf_.assign(n, kNever);
  for (std::size_t slot = 0; slot < filed_.size(); ++slot) {
    for (const Filed& f : filed_[slot]) slotOf_[f.number] = static_cast<std::uint32_t>(slot);
  }
  for (const Filed& f : always_) slotOf_[f.number] = kAlways;
  numberAt_.resize(n);
  positionOf_.resize(n);
  for (std::size_t i = 0; i < n; ++i) numberAt_[i] = positionOf_[i] = static_cast<std::uint32_t>(i);
}

void ReactionIndex::appended(const ReactionList& list, std::size_t position) {
  // Held insertions all lie before the end, so a new last entry is settled at once.
  const auto number = static_cast<std::uint32_t>(positionOf_.size());
  positionOf_.push_back(static_cast<std::uint32_t>(numberAt_.size()));
  numberAt_.push_back(number);
  slotOf_.push_back(kNever);
  file(number, fileOf(list[position], true));
}

void ReactionIndex::inserted(const ReactionList& list, std::size_t position) {
  if (heldAt_.size() >= kMostHeld) settle();
  const auto at = std::lower_bound(heldAt_.begin(), heldAt_.end(), position);
  const auto rank = at - heldAt_.begin();
  // Held entries behind the new one move down by one; settled ones follow by their count.
  for (auto j = static_cast<std::size_t>(rank); j < heldAt_.size(); ++j) {
    ++heldAt_[j];
    ++positionOf_[heldNumber_[j]];
  }
  const auto number = static_cast<std::uint32_t>(positionOf_.size());
  positionOf_.push_back(static_cast<std::uint32_t>(position) | kHeld);
  heldAt_.insert(at, static_cast<std::uint32_t>(position));
  heldNumber_.insert(heldNumber_.begin() + rank, number);
  slotOf_.push_back(kNever);
  file(number, fileOf(list[position], true));
}

void ReactionIndex::replacedAt(const ReactionList& list, std::size_t position) {
  const std::uint32_t number = numberAt(position);
  // The old line is gone, so its keywords cannot be uncounted; new keywords are counted once.
  const Filing filing = fileOf(list[position], false);
  if (auto* old = bucket(slotOf_[number])) {
    const auto at = find(*old, number);
    if (at != old->end() && at->number == number) {
      if (filing.slot == slotOf_[number]) {
        at->others = filing.others;
        return;
      }
      old->erase(at);
    }
  }
  file(number, filing);
}

// Into its bucket at its place in list order.
void ReactionIndex::file(std::uint32_t number, const Filing& filing) {
  slotOf_[number] = filing.slot;
  auto* filed = bucket(filing.slot);
  if (!filed) return;
  const std::uint32_t position = positionOf(number);
  // Appending, the common case, lands at the end without a search.
  if (filed->empty() || positionOf(filed->back().number) < position) {
    filed->push_back({number, filing.others});
    return;
  }
  const auto at = std::lower_bound(filed->begin(), filed->end(), position,
                                   [&](const Filed& f, std::uint32_t p) { return positionOf(f.number) < p; });
  filed->insert(at, {number, filing.others});
}

std::vector<ReactionIndex::Filed>::iterator ReactionIndex::find(std::vector<Filed>& filed, std::uint32_t number) {
  const std::uint32_t position = positionOf(number);
  return std::lower_bound(filed.begin(), filed.end(), position,
                          [&](const Filed& f, std::uint32_t p) { return positionOf(f.number) < p; });
}

std::uint32_t ReactionIndex::positionOf(std::uint32_t number) const {
  const std::uint32_t p = positionOf_[number];
  if (p & kHeld) return p & ~kHeld;
  // Held insertion j has heldAt_[j] - j settled entries in front of it; it lies in front of this
  // entry when that is at most this entry's place among the settled ones.
  std::size_t low = 0;
  std::size_t high = heldAt_.size();
  while (low < high) {
    const std::size_t mid = (low + high) / 2;
    if (heldAt_[mid] - mid <= p) {
      low = mid + 1;
    } else {
      high = mid;
    }
  }
  return p + static_cast<std::uint32_t>(low);
}

std::uint32_t ReactionIndex::numberAt(std::size_t position) const {
  const auto at = std::lower_bound(heldAt_.begin(), heldAt_.end(), position);
  const auto before = static_cast<std::size_t>(at - heldAt_.begin());
  if (at != heldAt_.end() && *at == position) return heldNumber_[before];
  return numberAt_[position - before];
}

void ReactionIndex::settle() {
  std::vector<std::uint32_t> order(numberAt_.size() + heldAt_.size());
  std::size_t settled = 0;
  std::size_t held = 0;
  for (std::size_t p = 0; p < order.size(); ++p) {
    order[p] = held < heldAt_.size() && heldAt_[held] == p ? heldNumber_[held++] : numberAt_[settled++];
    positionOf_[order[p]] = static_cast<std::uint32_t>(p);
  }
  numberAt_ = std::move(order);
  heldAt_.clear();
  heldNumber_.clear();
}

ReactionIndex::Filing ReactionIndex::fileOf(std::string_view line, bool count) {
  std::uint32_t keys[kMostKeys];
  std::size_t found = 0;
  const Shape shape = EntryKeywords(line, [&](std::uint64_t h, std::size_t length, bool context) {
    if (length > kLongestKeyword) return;
    const std::uint32_t s = slotFor(h, length);
    if (!context && (count || entries_[s] == 0)) ++entries_[s];
    if (found < kMostKeys) keys[found++] = context ? s | kContextBit : s;
  });
  if (shape == Shape::Never) return {kNever, {kEmpty, kEmpty, kEmpty}};
  return choose(keys, found);
}

ReactionIndex::Filing ReactionIndex::choose(const std::uint32_t* keys, std::size_t count) const {
  // The rarest keyword makes the shortest bucket; among equals the longest is the least likely
  // to turn up in a phrase. The next rarest are checked before the line itself is read, and
  // context keywords after them, for the probe alone.
  std::array<std::uint32_t, kOthers + 1> best{kEmpty, kEmpty, kEmpty, kEmpty};
  Others context{kEmpty, kEmpty, kEmpty};
  std::size_t contexts = 0;
  auto rarer = [&](std::uint32_t a, std::uint32_t b) {
    if (b == kEmpty) return true;
    return entries_[a] < entries_[b] || (entries_[a] == entries_[b] && lengths_[a] > lengths_[b]);
  };
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint32_t s = keys[k];
    if (s == kLong) continue;
    if (s & kContextBit) {
      if (contexts < kOthers) context[contexts++] = s;
      continue;
    }
    if (std::find(best.begin(), best.end(), s) != best.end()) continue;
    for (std::size_t i = 0; i < best.size(); ++i) {
      if (rarer(s, best[i])) {
        // Shifted along by hand: a library move of so few bytes is a call, and this runs twice
        // for every entry of a rebuilt base.
        std::uint32_t carry = s;
        for (std::size_t j = i; j < best.size(); ++j) std::swap(carry, best[j]);
        break;
      }
    }
  }
  Filing filing{best[0] == kEmpty ? kAlways : best[0], {best[1], best[2], best[3]}};
  for (std::size_t i = 0, c = 0; i < kOthers && c < contexts; ++i) {
    if (filing.others[i] == kEmpty) filing.others[i] = context[c++];
  }
  return filing;
}

std::uint32_t ReactionIndex::findSlot(std::uint64_t hash) const {
  const std::size_t mask = table_.size() - 1;
  std::size_t i = static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - tableBits_));
  for (;; i = (i + 1) & mask) {
    const Cell& c = table_[i];
    if (c.slot == kEmpty || c.hash == hash) return c.slot;
  }
}

std::uint32_t ReactionIndex::slotFor(std::uint64_t hash, std::size_t length) {
  if ((entries_.size() + 1) * 2 > table_.size()) growTable();
  const std::size_t mask = table_.size() - 1;
  std::size_t i = static_cast<std::size_t>((hash * 0x9E3779B97F4A7C15ull) >> (64 - tableBits_));
  for (;; i = (i + 1) & mask) {
    if (table_[i].slot == kEmpty) break;
    if (table_[i].hash == hash) return table_[i].slot;
  }
  const auto s = static_cast<std::uint32_t>(entries_.size());
  entries_.push_back(0);
  lengths_.push_back(static_cast<std::uint32_t>(length));
  filed_.emplace_back();
  stamp_.push_back(0);
  table_[i] = {hash, s};
  if (entries_.size() * 8 > (std::size_t{1} << filterBits_)) {
    growFilter();
  } else {
    const auto bit = (hash * 0xC2B2AE3D27D4EB4Full) >> (64 - filterBits_);
    filter_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
  }
  if (lengthUsed_.size() <= length) lengthUsed_.resize(length + 1, 0);
  lengthUsed_[length] = 1;
  return s;
}

void ReactionIndex::growTable() {
  std::vector<Cell> old = std::move(table_);
  tableBits_ = std::max(tableBits_ + 1, 10);
  table_.assign(std::size_t{1} << tableBits_, Cell{0, kEmpty});
  const std::size_t mask = table_.size() - 1;
  for (const Cell& c : old) {
    if (c.slot == kEmpty) continue;
    std::size_t i = static_cast<std::size_t>((c.hash * 0x9E3779B97F4A7C15ull) >> (64 - tableBits_));
    while (table_[i].slot != kEmpty) i = (i + 1) & mask;
    table_[i] = c;
  }
}

void ReactionIndex::growFilter() {
  filterBits_ = std::max(filterBits_ + 1, 12);
  while ((std::size_t{1} << filterBits_) < entries_.size() * 16) ++filterBits_;
  filter_.assign((std::size_t{1} << filterBits_) / 64, 0);
  for (const Cell& c : table_) {
    if (c.slot == kEmpty) continue;
    const auto bit = (c.hash * 0xC2B2AE3D27D4EB4Full) >> (64 - filterBits_);
    filter_[bit >> 6] |= std::uint64_t{1} << (bit & 63);
  }
}

std::vector<ReactionIndex::Filed>* ReactionIndex::bucket(std::uint32_t slot) {
  if (slot == kNever) return nullptr;
  if (slot == kAlways) return &always_;
  return &filed_[slot];
}

void ReactionIndex::start(std::string_view text, bool literalContext) {
  heap_.clear();
  hits_.clear();
  literalContext_ = literalContext;
  if (++walk_ == 0) {  // the stamps have come round: forget them all
    std::fill(stamp_.begin(), stamp_.end(), 0);
    walk_ = 1;
  }
  const std::size_t longest = lengthUsed_.empty() ? 0 : lengthUsed_.size() - 1;
  const char* p = text.data();
  const std::size_t n = text.size();
  for (std::size_t i = 0; i < n; ++i) {
    std::uint64_t h = kHashStart;
    const std::size_t limit = std::min(n - i, longest);
    for (std::size_t length = 1; length <= limit; ++length) {
      const char c = p[i + length - 1];
      if (c == '|') break;  // no keyword holds one, and a probe's key is made of fields
      h = HashStep(h, c);
      if (!lengthUsed_[length]) continue;
      const auto bit = (h * 0xC2B2AE3D27D4EB4Full) >> (64 - filterBits_);
      if (!((filter_[bit >> 6] >> (bit & 63)) & 1)) continue;
      const std::uint32_t s = findSlot(h);
      // A keyword met twice in the text is one bucket to walk.
      if (s == kEmpty || stamp_[s] == walk_) continue;
      stamp_[s] = walk_;
      if (!filed_[s].empty()) hits_.push_back(s);
    }
  }
  // Only now is every keyword of the text stamped, as the entries' other keywords are checked.
  for (const std::uint32_t s : hits_) push(filed_[s], 0);
  push(always_, 0);
}

bool ReactionIndex::inText(const Others& others) const {
  for (const std::uint32_t o : others) {
    if (o == kEmpty) continue;
    // A context keyword need not occur in a phrase; in a probe's key it must.
    if ((o & kContextBit) && !literalContext_) continue;
    if (stamp_[o & ~kContextBit] != walk_) return false;
  }
  return true;
}

// The heap keeps the cursor with the smallest position on top. Entries whose other keywords are
// not all in the text never enter it.
void ReactionIndex::push(const std::vector<Filed>& filed, std::size_t from) {
  while (from < filed.size() && !inText(filed[from].others)) ++from;
  if (from >= filed.size()) return;
  heap_.push_back({&filed, from, filed[from].number, positionOf(filed[from].number)});
  std::push_heap(heap_.begin(), heap_.end(),
                 [](const Cursor& a, const Cursor& b) { return a.position > b.position; });
}

bool ReactionIndex::next(std::size_t& position) {
  if (heap_.empty()) return false;
  std::pop_heap(heap_.begin(), heap_.end(),
                [](const Cursor& a, const Cursor& b) { return a.position > b.position; });
  const Cursor c = heap_.back();
  heap_.pop_back();
  position = c.position;
  push(*c.filed, c.next + 1);
  return true;
}

std::size_t ReactionIndex::memoryBytes() const {
  std::size_t bytes = sizeof(*this);
  bytes += (numberAt_.capacity() + positionOf_.capacity() + heldAt_.capacity() + heldNumber_.capacity() +
            slotOf_.capacity() + entries_.capacity() + lengths_.capacity() + stamp_.capacity() +
            hits_.capacity()) *
           sizeof(std::uint32_t);
  bytes += filter_.capacity() * sizeof(std::uint64_t) + table_.capacity() * sizeof(Cell) + lengthUsed_.capacity() +
           heap_.capacity() * sizeof(Cursor) + always_.capacity() * sizeof(Filed);
  bytes += filed_.capacity() * sizeof(std::vector<Filed>);
  for (const auto& f : filed_) bytes += f.capacity() * sizeof(Filed);
  return bytes;
}

}  // namespace tav
