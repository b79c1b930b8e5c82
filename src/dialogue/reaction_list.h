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

  const std::vector<std::string>& lines() const { return lines_; }
  operator const std::vector<std::string>&() const { return lines_; }  // NOLINT: reads as its lines
  std::size_t size() const { return lines_.size(); }
  bool empty() const { return lines_.empty(); }
  const std::string& operator[](std::size_t i) const { return lines_[i]; }
  const std::string& front() const { return lines_.front(); }
  const std::string& back() const { return lines_.back(); }
  std::vector<std::string>::const_iterator begin() const { return lines_.begin(); }
  std::vector<std::string>::const_iterator end() const { return lines_.end(); }
  bool operator==(const std::vector<std::string>& other) const { return lines_ == other; }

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

  std::vector<std::string> lines_;
  std::uint64_t version_ = 0;
  Change lastChange_ = Change::Replaced;
  std::size_t lastIndex_ = 0;
  // Derived from lines_ alone, so reading the list may bring it up to date.
  mutable std::unique_ptr<ReactionIndex> index_;
};

}  // namespace tav
