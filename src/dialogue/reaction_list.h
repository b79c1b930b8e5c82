// The reaction base in memory: its entries in order, with every change counted.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tav {

// Reading is as a list of lines; every change goes through the few operations below, so that
// whatever is derived from the entries (a search index) knows when to follow.
class ReactionList {
 public:
  ReactionList() = default;
  ReactionList(std::vector<std::string> lines) : lines_(std::move(lines)) {}  // NOLINT: a list of lines
  ReactionList& operator=(std::vector<std::string> lines);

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

 private:
  void changed(Change change, std::size_t index);

  std::vector<std::string> lines_;
  std::uint64_t version_ = 0;
  Change lastChange_ = Change::Replaced;
  std::size_t lastIndex_ = 0;
};

}  // namespace tav
