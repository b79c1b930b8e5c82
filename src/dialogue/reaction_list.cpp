// The reaction base in memory: its entries in order, with every change counted.
#include "dialogue/reaction_list.h"

namespace tav {

ReactionList& ReactionList::operator=(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  changed(Change::Replaced, 0);
  return *this;
}

void ReactionList::push_back(std::string line) {
  lines_.push_back(std::move(line));
  changed(Change::Appended, lines_.size() - 1);
}

void ReactionList::insert(std::size_t index, std::string line) {
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
  changed(Change::Inserted, index);
}

void ReactionList::set(std::size_t index, std::string line) {
  lines_[index] = std::move(line);
  changed(Change::Set, index);
}

void ReactionList::clear() {
  lines_.clear();
  changed(Change::Replaced, 0);
}

void ReactionList::changed(Change change, std::size_t index) {
  ++version_;
  lastChange_ = change;
  lastIndex_ = index;
}

}  // namespace tav
