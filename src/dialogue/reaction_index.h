// An index over the reaction base: which entries a phrase may match, found without a full scan.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "dialogue/large_pages.h"

namespace tav {

class ReactionList;

// Every entry that can ever match is filed under one keyword that must occur in the text for it
// to match (the rarest one in the base), or, when all its keywords ask only for context, on a list
// tried for every text. A search hashes the text's substrings, looks them up, and walks the
// entries filed under those found in list order; an entry whose other rare keywords were not
// found is passed over without reading it. The caller tests each candidate exactly. Hash
// collisions only add candidates, so they cannot lose a match.
//
// Entries are known by a stable number, so an insertion in the middle refiles nothing; the
// index holds numbers and hashes, never the lines themselves.
class ReactionIndex {
 public:
  // Brings the index up to date with the list: one change since it last looked is followed,
  // anything more (or a replaced list) rebuilds it.
  void follow(const ReactionList& list);
  // Builds the index ahead of its first use, about `budget` entries' worth of work at a time, for
  // a program's idle moments; true once it is up to date with the list. A search before then
  // (follow) finishes what is left, and a list changed meanwhile starts the build afresh.
  bool buildSlice(const ReactionList& list, std::size_t budget);

  // Starts a walk over the entries that may match `text`: a phrase key, where context keywords
  // need not occur, or an auto-teach key, where every keyword must (`literalContext`). Every
  // entry that could match is among them; they come in list order.
  void start(std::string_view text, bool literalContext);
  // The position of the next candidate; false when there is none left.
  bool next(std::size_t& position);

  // How often the index was built from scratch, and roughly what it holds: for tests and
  // benchmarks.
  std::size_t rebuilds() const { return rebuilds_; }
  std::size_t memoryBytes() const;

 private:
  static constexpr std::size_t kOthers = 3;
  using Others = std::array<std::uint32_t, kOthers>;

  // An entry in a bucket, with its next rarest keywords beside it: a walk passes over entries
  // whose keywords are not all in the text without reading anything else.
  struct Filed {
    std::uint32_t number;
    Others others;  // slot numbers; context keywords carry a mark
  };
  // The entries filed under one keyword, in list order. A rebuild lays all buckets out in one
  // array, each with exactly the room it needs, so a base of a million entries is filed without a
  // million small allocations; a bucket that outgrows its room moves into memory of its own.
  class Bucket {
   public:
    Bucket() = default;
    Bucket(const Bucket&) = delete;
    Bucket& operator=(const Bucket&) = delete;
    Bucket(Bucket&& other) noexcept;
    Bucket& operator=(Bucket&& other) noexcept;
    ~Bucket();

    // Room in an array the bucket does not own.
    void lend(Filed* room, std::size_t capacity);
    const Filed* begin() const { return data_; }
    const Filed* end() const { return data_ + size_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const Filed& operator[](std::size_t i) const { return data_[i]; }
    const Filed& back() const { return data_[size_ - 1]; }
    Filed& at(std::size_t i) { return data_[i]; }
    void insert(std::size_t at, const Filed& filed);
    void push_back(const Filed& filed) {
      if (size_ < capacity_) {
        data_[size_++] = filed;  // a rebuild fills every bucket this way
      } else {
        insert(size_, filed);
      }
    }
    void erase(std::size_t at);
    // Bytes of memory of its own.
    std::size_t ownBytes() const { return owned_ ? capacity_ * sizeof(Filed) : 0; }

   private:
    void own(std::size_t capacity);

    Filed* data_ = nullptr;
    std::uint32_t size_ = 0;
    std::uint32_t capacity_ = 0;
    bool owned_ = false;
  };
  struct Cursor {
    const Bucket* filed;
    std::size_t next;
    std::uint32_t number;    // filed[next]
    std::uint32_t position;  // its position in the list
  };
  struct Filing {
    std::uint32_t slot;  // a keyword slot, or one of the two markers
    Others others;
  };

  void rebuild(const ReactionList& list);
  void beginBuild(const ReactionList& list);
  void advance(const ReactionList& list, std::size_t budget);
  void appended(const ReactionList& list, std::size_t position);
  void inserted(const ReactionList& list, std::size_t position);
  void replacedAt(const ReactionList& list, std::size_t position);

  // Where a line is filed. Counts the line's keywords first when `count` is set.
  Filing fileOf(std::string_view line, bool count);
  // Where an entry with these keyword slots is filed (context keywords carry their mark).
  Filing choose(const std::uint32_t* keys, std::size_t count) const;
  std::uint32_t rarest(const std::uint32_t* keys, std::size_t count) const;
  // Smaller for a rarer keyword: fewer entries hold it, or as many and it is longer.
  std::uint64_t rank(std::uint32_t slot) const {
    return std::uint64_t{entries_[slot]} << 32 | (~lengths_[slot] & 0xFFFFFFFFu);
  }
  std::uint32_t findSlot(std::uint64_t hash) const;
  std::uint32_t slotFor(std::uint64_t hash, std::size_t length);
  void growTable();
  void growFilter();
  Bucket* bucket(std::uint32_t slot);
  std::size_t find(const Bucket& filed, std::uint32_t number) const;
  void file(std::uint32_t number, const Filing& filing);
  void push(const Bucket& filed, std::size_t from);
  bool inText(const Others& others) const;

  std::uint32_t positionOf(std::uint32_t number) const;
  std::uint32_t numberAt(std::size_t position) const;
  void settle();
  void leaveIdentity();

  bool built_ = false;
  std::uint64_t seenVersion_ = 0;
  std::size_t rebuilds_ = 0;

  // A build in progress: which pass, from which version of the list, how far, and the notes the
  // later passes read.
  enum class Stage { Idle, Counting, Choosing, Filing };
  Stage stage_ = Stage::Idle;
  std::uint64_t buildVersion_ = 0;
  std::size_t next_ = 0;   // the next entry of the pass
  std::size_t keyAt_ = 0;  // the next entry's first noted keyword
  LargeVector<std::uint32_t> keys_;    // every entry's keyword slots, the last of each marked
  std::vector<std::uint32_t> sizes_;   // per slot: entries to be filed under it

  // Positions and numbers. numberAt_ lists the settled entries in list order; positionOf_ gives a
  // settled entry's place among them, or the position itself for an entry inserted since (marked
  // by a high bit). Those are held in heldAt_ and heldNumber_ by position until they are settled
  // in one pass, so an insertion costs little however long the list is. Until the first
  // insertion after a rebuild every entry's number is its position, and neither array is made.
  std::size_t count_ = 0;  // entries numbered
  bool identity_ = true;
  std::vector<std::uint32_t> numberAt_;
  std::vector<std::uint32_t> positionOf_;
  std::vector<std::uint32_t> heldAt_;
  std::vector<std::uint32_t> heldNumber_;
  LargeVector<std::uint32_t> slotOf_;  // per number: where it is filed

  // Per keyword slot, each in an array of its own, so that counting and choosing touch little
  // memory: how many entries of the base hold the keyword (a rarity estimate), its length, and
  // the entries filed under it in list order.
  std::vector<std::uint32_t> entries_;
  std::vector<std::uint32_t> lengths_;
  std::vector<Bucket> filed_;
  LargeVector<Filed> laidOut_;  // the room the buckets were given at the last rebuild
  // Open addressing by hash: a cell holds the hash and its slot number (or none) together, so a
  // look-up touches one place.
  struct Cell {
    std::uint64_t hash;
    std::uint32_t slot;
  };
  LargeVector<Cell> table_;
  int tableBits_ = 0;
  // One bit per hash, a few per keyword: most substrings of a text are no keyword, and this
  // says so from far less memory than the table.
  std::vector<std::uint64_t> filter_;
  int filterBits_ = 0;
  Bucket always_;                          // entries tried for every text, in list order
  std::vector<std::uint8_t> lengthUsed_;   // per keyword length: whether some keyword has it

  // The walk in progress: which slots the text holds (stamped with the walk's number).
  std::vector<std::uint32_t> stamp_;
  std::uint32_t walk_ = 0;
  bool literalContext_ = false;
  std::vector<std::uint32_t> hits_;  // slots found in the text that have entries filed
  std::vector<Cursor> heap_;
};

}  // namespace tav
