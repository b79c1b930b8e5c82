// An index over the reaction base: which entries a phrase may match, found without a full scan.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace tav {

class ReactionList;

// Every entry that can ever match is filed under one keyword that must occur in the text for it
// to match (the rarest one in the base), or, when all its keywords ask only for context, on a list
// tried for every text. A search enumerates the text's substrings, looks them up by hash, and
// walks the entries filed under those found in list order; the caller tests each candidate
// exactly. Hash collisions only add candidates, so they cannot lose a match.
//
// Entries are known by a stable number so that an insertion in the middle shifts positions
// without refiling anything; the index stores numbers and hashes, never the lines themselves.
class ReactionIndex {
 public:
  // Brings the index up to date with the list: one change since it last looked is followed,
  // anything more (or a replaced list) rebuilds it.
  void follow(const ReactionList& list);

  // Starts a walk over the entries that may match `text` (a phrase key or an auto-teach key).
  // Every entry that could match is among them; they come in list order.
  void start(std::string_view text);
  // The position of the next candidate; false when there is none left.
  bool next(std::size_t& position);

  // How often the index was built from scratch, and roughly what it holds: for tests and
  // benchmarks.
  std::size_t rebuilds() const { return rebuilds_; }
  std::size_t memoryBytes() const;

 private:
  struct Slot {
    std::uint32_t entries = 0;  // entries of the base that hold the keyword (a rarity estimate)
    std::uint32_t length = 0;
    std::vector<std::uint32_t> filed;  // numbers of the entries filed here, in list order
  };
  struct Cursor {
    const std::vector<std::uint32_t>* numbers;
    std::size_t next;
    std::uint32_t position;  // of numbers[next]
  };

  void rebuild(const ReactionList& list);
  void appended(const ReactionList& list, std::size_t position);
  void inserted(const ReactionList& list, std::size_t position);
  void replacedAt(const ReactionList& list, std::size_t position);

  // The slot an entry is to be filed in: a keyword slot, kAlways or kNever. Counts the line's
  // keywords first when `count` is set.
  std::uint32_t fileOf(std::string_view line, bool count);
  std::uint32_t findSlot(std::uint64_t hash) const;
  std::uint32_t slotFor(std::uint64_t hash, std::size_t length);
  void growTable();
  std::vector<std::uint32_t>* bucket(std::uint32_t slot);
  void addToBucket(std::uint32_t slot, std::uint32_t number);
  void removeFromBucket(std::uint32_t slot, std::uint32_t number);
  void push(const std::vector<std::uint32_t>& numbers, std::size_t from);

  bool built_ = false;
  std::uint64_t seenVersion_ = 0;
  std::size_t rebuilds_ = 0;

  // Positions and numbers: numberAt_[position] and positionOf_[number] are inverse.
  std::vector<std::uint32_t> numberAt_;
  std::vector<std::uint32_t> positionOf_;
  std::vector<std::uint32_t> slotOf_;  // per number: where it is filed

  std::vector<Slot> slots_;
  // Open addressing by hash: the slot number (or none) and its hash side by side, so that a
  // probe that misses touches nothing else.
  std::vector<std::uint32_t> table_;
  std::vector<std::uint64_t> tableHashes_;
  int tableBits_ = 0;
  std::vector<std::uint32_t> always_;  // entries tried for every text, in list order
  std::vector<std::uint8_t> lengthFiled_;  // per keyword length: whether a slot of it has entries

  // The walk in progress.
  std::vector<std::uint32_t> hits_;
  std::vector<Cursor> heap_;
};

}  // namespace tav
