// The reaction base's index: entries filed under their rarest keyword, found by hashing substrings.
#include "dialogue/reaction_index.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <memory>
#include <type_traits>
#include <utility>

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
// A rebuild notes every entry's keyword slots one after another, marking the last of each entry;
// a keyword too long to look up is noted as kLongKey. Slot numbers stay far below the mark: each
// slot is a distinct keyword of the base.
constexpr std::uint32_t kLastKey = std::uint32_t{1} << 30;
constexpr std::uint32_t kLongKey = kLastKey - 1;
// Keywords of one entry looked at when it is filed on its own; more are possible but unheard of.
constexpr std::size_t kMostKeys = 64;
// Insertions held before they are settled: each costs a pass over these, settling one over all.
constexpr std::size_t kMostHeld = 1024;

// Above the rank of any keyword (see ReactionIndex::rank).
constexpr std::uint64_t kNoRank = std::numeric_limits<std::uint64_t>::max();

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
    if (count_ != list.size()) rebuild(list);
  } else if (stage_ != Stage::Idle && buildVersion_ == list.version()) {
    // A search that comes while the index is being built in slices finishes it first.
    advance(list, std::numeric_limits<std::size_t>::max());
  } else {
    rebuild(list);
  }
  seenVersion_ = list.version();
}

bool ReactionIndex::buildSlice(const ReactionList& list, std::size_t budget) {
  if (built_ && list.version() == seenVersion_) return true;
  if (stage_ == Stage::Idle || buildVersion_ != list.version()) {
    // One change is followed at once, as a search would; a new list or more changes start a build.
    if (built_ && list.version() == seenVersion_ + 1 && list.lastChange() != ReactionList::Change::Replaced) {
      follow(list);
      return true;
    }
    beginBuild(list);
  }
  advance(list, std::max<std::size_t>(budget, 1));
  if (!built_) return false;
  seenVersion_ = list.version();
  return true;
}

void ReactionIndex::rebuild(const ReactionList& list) {
  beginBuild(list);
  advance(list, std::numeric_limits<std::size_t>::max());
}

void ReactionIndex::beginBuild(const ReactionList& list) {
  ++rebuilds_;
  built_ = false;
  stage_ = Stage::Counting;
  buildVersion_ = list.version();
  next_ = 0;
  const std::size_t n = list.size();
  // What a much longer list needed is given back rather than kept.
  auto fit = [n](auto& v) {
    if (v.capacity() > 2 * n + 4096) std::remove_reference_t<decltype(v)>().swap(v);
  };
  fit(slotOf_);
  fit(entries_);
  fit(lengths_);
  fit(filed_);
  fit(stamp_);
  fit(filter_);
  std::vector<std::uint32_t>().swap(numberAt_);
  std::vector<std::uint32_t>().swap(positionOf_);
  count_ = n;
  identity_ = true;
  heldAt_.clear();
  heldNumber_.clear();
  slotOf_.clear();
  entries_.clear();
  lengths_.clear();
  filed_.clear();
  always_ = Bucket();
  LargeVector<Filed>().swap(laidOut_);
  stamp_.clear();
  walk_ = 0;
  lengthUsed_.clear();
  table_.clear();
  tableBits_ = 0;
  filter_.clear();
  filterBits_ = 0;
  growTable();
  growFilter();
  // Rarity is only known once every entry has been counted, so filing takes a second look, at
  // the keyword slots the first pass noted down. For a large base these notes are a good share of
  // what start-up needs at its peak, so they are kept as small as they go: one number per keyword,
  // and per entry only whether it can match at all (in slotOf_, which later says where it is
  // filed).
  LargeVector<std::uint32_t>().swap(keys_);
  keys_.reserve(n * 3);
  slotOf_.reserve(n);
  std::vector<std::uint32_t>().swap(sizes_);
}

// Up to `budget` entries further through the build's three passes: counting the keywords,
// choosing each entry's bucket (so that every bucket gets its final room at once), filing.
void ReactionIndex::advance(const ReactionList& list, std::size_t budget) {
  const std::size_t n = count_;
  auto keysOf = [this](std::size_t& at) {
    std::size_t count = 1;
    while (!(keys_[at + count - 1] & kLastKey)) ++count;
    at += count;
    return count;
  };
  while (budget > 0 && stage_ != Stage::Idle) {
    const std::size_t end = n - next_ > budget ? next_ + budget : n;
    budget -= end - next_;
    if (stage_ == Stage::Counting) {
      for (std::size_t i = next_; i < end; ++i) {
        const std::size_t first = keys_.size();
        const Shape shape = EntryKeywords(list[i], [&](std::uint64_t h, std::size_t length, bool context) {
          if (length > kLongestKeyword) {
            keys_.push_back(kLongKey);
            return;
          }
          const std::uint32_t s = slotFor(h, length);
          if (!context) ++entries_[s];
          keys_.push_back(context ? s | kContextBit : s);
        });
        if (shape == Shape::Never) {
          keys_.resize(first);  // never matches: filed nowhere
          slotOf_.push_back(kNever);
        } else {
          keys_.back() |= kLastKey;
          slotOf_.push_back(kAlways);
        }
      }
      next_ = end;
      if (next_ == n) {
        stage_ = Stage::Choosing;
        next_ = keyAt_ = 0;
        sizes_.assign(entries_.size() + 1, 0);  // the last for the entries tried always
      }
    } else if (stage_ == Stage::Choosing) {
      for (std::size_t i = next_; i < end; ++i) {
        if (slotOf_[i] == kNever) continue;
        const std::size_t first = keyAt_;
        slotOf_[i] = rarest(&keys_[first], keysOf(keyAt_));
        ++sizes_[slotOf_[i] == kAlways ? entries_.size() : slotOf_[i]];
      }
      next_ = end;
      if (next_ == n) {
        std::size_t total = 0;
        for (const std::uint32_t size : sizes_) total += size;
        laidOut_.resize(total);
        total = 0;
        for (std::size_t slot = 0; slot < filed_.size(); ++slot) {
          filed_[slot].lend(laidOut_.data() + total, sizes_[slot]);
          total += sizes_[slot];
        }
        always_.lend(laidOut_.data() + total, sizes_.back());
        std::vector<std::uint32_t>().swap(sizes_);
        stage_ = Stage::Filing;
        next_ = keyAt_ = 0;
      }
    } else {
      for (std::size_t i = next_; i < end; ++i) {
        if (slotOf_[i] == kNever) continue;
        const std::size_t first = keyAt_;
        const Filing filing = choose(&keys_[first], keysOf(keyAt_));
        slotOf_[i] = filing.slot;
        bucket(filing.slot)->push_back({static_cast<std::uint32_t>(i), filing.others});
      }
      next_ = end;
      if (next_ == n) {
        LargeVector<std::uint32_t>().swap(keys_);
        stage_ = Stage::Idle;
        built_ = true;
      }
    }
  }
}

void ReactionIndex::leaveIdentity() {
  if (!identity_) return;
  identity_ = false;
  numberAt_.resize(count_);
  positionOf_.resize(count_);
  for (std::size_t i = 0; i < count_; ++i) numberAt_[i] = positionOf_[i] = static_cast<std::uint32_t>(i);
}

void ReactionIndex::appended(const ReactionList& list, std::size_t position) {
  // Held insertions all lie before the end, so a new last entry is settled at once.
  const auto number = static_cast<std::uint32_t>(count_++);
  if (!identity_) {
    positionOf_.push_back(static_cast<std::uint32_t>(numberAt_.size()));
    numberAt_.push_back(number);
  }
  slotOf_.push_back(kNever);
  file(number, fileOf(list[position], true));
}

void ReactionIndex::inserted(const ReactionList& list, std::size_t position) {
  leaveIdentity();
  if (heldAt_.size() >= kMostHeld) settle();
  const auto at = std::lower_bound(heldAt_.begin(), heldAt_.end(), position);
  const auto rank = at - heldAt_.begin();
  // Held entries behind the new one move down by one; settled ones follow by their count.
  for (auto j = static_cast<std::size_t>(rank); j < heldAt_.size(); ++j) {
    ++heldAt_[j];
    ++positionOf_[heldNumber_[j]];
  }
  const auto number = static_cast<std::uint32_t>(count_++);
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
    const std::size_t at = find(*old, number);
    if (at < old->size() && (*old)[at].number == number) {
      if (filing.slot == slotOf_[number]) {
        old->at(at).others = filing.others;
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
  filed->insert(find(*filed, number), {number, filing.others});
}

// Where the entry of this number is in the bucket, or would be.
std::size_t ReactionIndex::find(const Bucket& filed, std::uint32_t number) const {
  const std::uint32_t position = positionOf(number);
  const Filed* at = std::lower_bound(filed.begin(), filed.end(), position,
                                     [&](const Filed& f, std::uint32_t p) { return positionOf(f.number) < p; });
  return static_cast<std::size_t>(at - filed.begin());
}

std::uint32_t ReactionIndex::positionOf(std::uint32_t number) const {
  if (identity_) return number;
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
  if (identity_) return static_cast<std::uint32_t>(position);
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
  std::array<std::uint64_t, kOthers + 1> ranks;
  ranks.fill(kNoRank);
  Others context{kEmpty, kEmpty, kEmpty};
  std::size_t contexts = 0;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint32_t s = keys[k] & ~kLastKey;
    if (s == kLongKey) continue;
    if (s & kContextBit) {
      if (contexts < kOthers) context[contexts++] = s;
      continue;
    }
    if (s == best[0] || s == best[1] || s == best[2] || s == best[3]) continue;
    // Kept in order by hand: a library move of so few bytes is a call, and this runs for every
    // entry of a rebuilt base. An equal rank goes behind: the first keyword wins a tie.
    const std::uint64_t r = rank(s);
    std::size_t i = best.size();
    for (; i > 0 && r < ranks[i - 1]; --i) {
      if (i < best.size()) {
        ranks[i] = ranks[i - 1];
        best[i] = best[i - 1];
      }
    }
    if (i < best.size()) {
      ranks[i] = r;
      best[i] = s;
    }
  }
  Filing filing{best[0] == kEmpty ? kAlways : best[0], {best[1], best[2], best[3]}};
  for (std::size_t i = 0, c = 0; i < kOthers && c < contexts; ++i) {
    if (filing.others[i] == kEmpty) filing.others[i] = context[c++];
  }
  return filing;
}

// The slot choose() files these keywords under, found without choosing the others.
std::uint32_t ReactionIndex::rarest(const std::uint32_t* keys, std::size_t count) const {
  std::uint32_t best = kEmpty;
  std::uint64_t bestRank = kNoRank;
  for (std::size_t k = 0; k < count; ++k) {
    const std::uint32_t s = keys[k] & ~kLastKey;
    if (s == kLongKey || (s & kContextBit)) continue;
    const std::uint64_t r = rank(s);
    if (r < bestRank) {
      bestRank = r;
      best = s;
    }
  }
  return best == kEmpty ? kAlways : best;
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
  LargeVector<Cell> old = std::move(table_);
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

ReactionIndex::Bucket* ReactionIndex::bucket(std::uint32_t slot) {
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
void ReactionIndex::push(const Bucket& filed, std::size_t from) {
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
           heap_.capacity() * sizeof(Cursor) + always_.ownBytes() + laidOut_.capacity() * sizeof(Filed);
  bytes += filed_.capacity() * sizeof(Bucket);
  for (const auto& f : filed_) bytes += f.ownBytes();
  return bytes;
}

ReactionIndex::Bucket::Bucket(Bucket&& other) noexcept
    : data_(std::exchange(other.data_, nullptr)), size_(std::exchange(other.size_, 0)),
      capacity_(std::exchange(other.capacity_, 0)), owned_(std::exchange(other.owned_, false)) {}

ReactionIndex::Bucket& ReactionIndex::Bucket::operator=(Bucket&& other) noexcept {
  if (this != &other) {
    if (owned_) std::allocator<Filed>().deallocate(data_, capacity_);
    data_ = std::exchange(other.data_, nullptr);
    size_ = std::exchange(other.size_, 0);
    capacity_ = std::exchange(other.capacity_, 0);
    owned_ = std::exchange(other.owned_, false);
  }
  return *this;
}

ReactionIndex::Bucket::~Bucket() {
  if (owned_) std::allocator<Filed>().deallocate(data_, capacity_);
}

void ReactionIndex::Bucket::lend(Filed* room, std::size_t capacity) {
  *this = Bucket();
  data_ = room;
  capacity_ = static_cast<std::uint32_t>(capacity);
}

void ReactionIndex::Bucket::own(std::size_t capacity) {
  Filed* fresh = std::allocator<Filed>().allocate(capacity);
  if (size_ > 0) std::memcpy(fresh, data_, size_ * sizeof(Filed));
  if (owned_) std::allocator<Filed>().deallocate(data_, capacity_);
  data_ = fresh;
  capacity_ = static_cast<std::uint32_t>(capacity);
  owned_ = true;
}

void ReactionIndex::Bucket::insert(std::size_t at, const Filed& filed) {
  if (size_ == capacity_) own(std::max<std::size_t>(4, 2 * std::size_t{capacity_}));
  std::memmove(data_ + at + 1, data_ + at, (size_ - at) * sizeof(Filed));
  data_[at] = filed;
  ++size_;
}

void ReactionIndex::Bucket::erase(std::size_t at) {
  std::memmove(data_ + at, data_ + at + 1, (size_ - at - 1) * sizeof(Filed));
  --size_;
}

}  // namespace tav
