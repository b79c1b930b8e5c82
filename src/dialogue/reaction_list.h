// The reaction base in memory: its entries in order, with every change counted.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/large_pages.h"

namespace tav {

// Reading is line by line; every change goes through the few operations below and is counted, so
// that whatever is derived from the entries (the search index of ReactionBase) knows when to follow.
//
// A base of a million entries is most of what the program holds, so the lines are kept compactly:
// their bytes one after another in large blocks, and per line only where its bytes are. A line
// read stays valid until the list is next changed.
class ReactionList {
 public:
  ReactionList();
  ReactionList(const std::vector<std::string>& lines);  // NOLINT: a list of lines
  // A copy starts without an index of its own; it is built when first searched.
  ReactionList(const ReactionList& other);
  ReactionList(ReactionList&& other) noexcept;
  ReactionList& operator=(const ReactionList& other);
  ReactionList& operator=(ReactionList&& other) noexcept;
  ReactionList& operator=(const std::vector<std::string>& lines);
  ~ReactionList();

  std::size_t size() const { return spans_.size() + pendingAt_.size(); }
  bool empty() const { return size() == 0; }
  std::string_view operator[](std::size_t i) const { return text(pendingAt_.empty() ? spans_[i] : spanAt(i)); }
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size() - 1]; }
  // The whole list as a vector of its own, made anew on every call: for showing and comparing it.
  std::vector<std::string> lines() const;
  bool operator==(const std::vector<std::string>& other) const;

  void push_back(std::string_view line);
  // In front of the entry at `index` (at the end when index == size()).
  void insert(std::size_t index, std::string_view line);
  void set(std::size_t index, std::string_view line);
  void clear();

  // Replaces the list with the lines of a text, cut as SplitLines cuts them. The text comes from
  // read(into, room): up to `room` bytes put into `into`, how many were put (0 at its end, -1
  // when reading failed). The bytes land straight in the list's own blocks, so a line is never
  // copied on its way in. `expectedBytes` (the file's size, say) only helps to size the list
  // up front. False when a read failed: the list is then left as it was.
  bool readLines(const std::function<long(char*, std::size_t)>& read, std::size_t expectedBytes);

  // Counts every change; equal counts mean equal contents.
  std::uint64_t version() const { return version_; }
  // What the last change was, for an index that follows changes one by one.
  enum class Change { Replaced, Appended, Inserted, Set };
  Change lastChange() const { return lastChange_; }
  std::size_t lastIndex() const { return lastIndex_; }

  // Bytes held for the lines, for tests and benchmarks.
  std::size_t memoryBytes() const;

 private:
  // Where a line's bytes are: a block and the place in it.
  struct Span {
    std::uint32_t block;
    std::uint32_t offset;
    std::uint32_t size;
  };

  // Bytes of lines, filled up to `size` and never moved while the list uses them.
  struct Block {
    char* bytes = nullptr;
    std::size_t size = 0;
    std::size_t capacity = 0;
    Block() = default;
    explicit Block(std::size_t room);
    Block(Block&& other) noexcept;
    Block& operator=(Block&& other) noexcept;
    ~Block();
  };
  class LineCutter;

  std::string_view text(const Span& s) const { return {blocks_[s.block].bytes + s.offset, s.size}; }
  Span store(std::string_view line);
  void assign(const std::vector<std::string>& lines);
  void compact();
  void changed(Change change, std::size_t index);
  const Span& spanAt(std::size_t i) const;
  void merge() const;

  std::uint64_t version_ = 0;
  Change lastChange_ = Change::Replaced;
  std::size_t lastIndex_ = 0;

  // The bytes of the lines. A block is filled up to its reserved size and never grows past it,
  // so the bytes of a line never move while it is in use. A line that is set anew leaves its old
  // bytes behind; once they are a large share of the whole, the live lines are copied into fresh
  // blocks.
  std::vector<Block> blocks_;
  std::size_t stored_ = 0;  // bytes in the blocks
  std::size_t garbage_ = 0;  // of them, bytes no line uses any more

  // Inserting into the middle of a long array moves everything behind the new entry, which
  // teaching a large base does thousands of times. Insertions are therefore held apart, in order
  // of their position, and moved into spans_ in one pass once there are many of them.
  // spans_ holds the rest of the list in order.
  mutable LargeVector<Span> spans_;
  mutable std::vector<std::size_t> pendingAt_;  // positions in the list, ascending
  mutable std::vector<Span> pendingSpan_;       // in the same order
};

}  // namespace tav
