// The reaction base: its entries and the search index over them, kept together by one owner.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/reaction_list.h"

namespace tav {

class ReactionIndex;

// The entries are read and changed as a list; the index is derived from them alone and follows
// their changes when it is next used, so the list never knows of it. Only a base that may be
// changed hands out its index: bringing the index up to date is a change of the base's own.
class ReactionBase {
 public:
  ReactionBase();
  ReactionBase(const std::vector<std::string>& lines);  // NOLINT: a list of lines
  // A copy starts without an index of its own; it is built when first searched.
  ReactionBase(const ReactionBase& other);
  ReactionBase(ReactionBase&& other) noexcept;
  ReactionBase& operator=(const ReactionBase& other);
  ReactionBase& operator=(ReactionBase&& other) noexcept;
  ReactionBase& operator=(const std::vector<std::string>& lines);
  ~ReactionBase();

  const ReactionList& entries() const { return entries_; }
  ReactionList& entries() { return entries_; }

  // The list's reading and changing, for the many places that see the base as its lines.
  std::size_t size() const { return entries_.size(); }
  bool empty() const { return entries_.empty(); }
  std::string_view operator[](std::size_t i) const { return entries_[i]; }
  std::string_view back() const { return entries_.back(); }
  std::vector<std::string> lines() const { return entries_.lines(); }
  bool operator==(const std::vector<std::string>& other) const { return entries_ == other; }
  std::uint64_t version() const { return entries_.version(); }
  void push_back(std::string_view line) { entries_.push_back(line); }
  void insert(std::size_t index, std::string_view line) { entries_.insert(index, line); }
  void set(std::size_t index, std::string_view line) { entries_.set(index, line); }
  void clear() { entries_.clear(); }
  bool readLines(const std::function<long(char*, std::size_t)>& read, std::size_t expectedBytes) {
    return entries_.readLines(read, expectedBytes);
  }

  // The search index, brought up to date with the entries first (built on first use).
  ReactionIndex& index();
  // Builds the index ahead of its first use, about `budget` entries' worth at a time; true once
  // it is up to date (see ReactionIndex::buildSlice).
  bool buildIndexSlice(std::size_t budget);

 private:
  ReactionList entries_;
  std::unique_ptr<ReactionIndex> index_;
};

}  // namespace tav
