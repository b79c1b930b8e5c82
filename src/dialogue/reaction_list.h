// The reaction base in memory: its entries in order, with every change counted.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace tav {

class ReactionIndex;

// Reading is as a list of lines; every change goes through the few operations below, so that
// whatever is derived from the entries (a search index) knows when to follow.
class ReactionList {
 public:
  ReactionList();
  ReactionList(std::vector<std::string> lines);  // NOLINT: a list of lines
  // A copy starts without an index of its own; it is built when first searched.
  ReactionList(const ReactionList& other);
  ReactionList(ReactionList&& other) noexcept;
  ReactionList& operator=(const ReactionList& other);
  ReactionList& operator=(ReactionList&& other) noexcept;
  ReactionList& operator=(std::vector<std::string> lines);
  ~ReactionList();

  // The whole list as one vector. Insertions still held apart are moved into place first, so a
  // reference to a line taken before does not outlive this (nor iterating, which calls it).
  const std::vector<std::string>& lines() const;
  operator const std::vector<std::string>&() const { return lines(); }  // NOLINT: reads as its lines
  std::size_t size() const { return lines_.size() + pendingAt_.size(); }
  bool empty() const { return size() == 0; }
  const std::string& operator[](std::size_t i) const {
    return pendingAt_.empty() ? lines_[i] : withPending(i);
  }
  const std::string& front() const { return (*this)[0]; }
  const std::string& back() const { return (*this)[size() - 1]; }
  std::vector<std::string>::const_iterator begin() const { return lines().begin(); }
  std::vector<std::string>::const_iterator end() const { return lines().end(); }
  bool operator==(const std::vector<std::string>& other) const { return lines() == other; }

  void push_back(std::string line);
  // In front of the entry at `index` (at the end when index == size()).
  void insert(std::size_t index, std::string line);
  void set(std::size_t index, std::string line);
  void clear();

  // Counts every change; equal counts mean equal contents.
  std::uint64_t version() const { return version_; }
  // What the last change was, for an index that follows changes one by one.
  enum class Change { Replaced, Appended, Inserted, Set };
  Change lastChange() const { return lastChange_; }
  std::size_t lastIndex() const { return lastIndex_; }

  // The search index over the entries, brought up to date with them first (built on first use).
  ReactionIndex& index() const;

 private:
  void changed(Change change, std::size_t index);
  const std::string& withPending(std::size_t i) const;
  void merge() const;

  std::uint64_t version_ = 0;
  Change lastChange_ = Change::Replaced;
  std::size_t lastIndex_ = 0;

  // Inserting into a vector of strings moves every string behind the new one, which teaching a
  // large base does thousands of times. Insertions are therefore held apart, in order of their
  // position, and moved into lines_ in one pass once there are many of them or the whole vector
  // is asked for. lines_ holds the rest of the list in order.
  mutable std::vector<std::string> lines_;
  mutable std::vector<std::size_t> pendingAt_;      // positions in the list, ascending
  mutable std::vector<std::uint32_t> pendingLine_;  // where each one's text is in pool_
  mutable std::vector<std::string> pool_;
  // Derived from the lines alone, so reading the list may bring it up to date.
  mutable std::unique_ptr<ReactionIndex> index_;
};

}  // namespace tav
