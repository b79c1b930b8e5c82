// The reaction base in memory: its entries in order, with every change counted.
#include "dialogue/reaction_list.h"

#include "dialogue/reaction_index.h"

namespace tav {

ReactionList::ReactionList() = default;
ReactionList::ReactionList(std::vector<std::string> lines) : lines_(std::move(lines)) {}
ReactionList::ReactionList(const ReactionList& other)
    : lines_(other.lines_), version_(other.version_), lastChange_(other.lastChange_),
      lastIndex_(other.lastIndex_) {}
ReactionList::ReactionList(ReactionList&& other) noexcept
    : lines_(std::move(other.lines_)), version_(other.version_), lastChange_(other.lastChange_),
      lastIndex_(other.lastIndex_), index_(std::move(other.index_)) {
  other.lines_.clear();
  other.changed(Change::Replaced, 0);
}
ReactionList::~ReactionList() = default;

ReactionList& ReactionList::operator=(const ReactionList& other) {
  if (this != &other) *this = other.lines_;
  return *this;
}

ReactionList& ReactionList::operator=(ReactionList&& other) noexcept {
  if (this == &other) return *this;
  lines_ = std::move(other.lines_);
  other.lines_.clear();
  other.changed(Change::Replaced, 0);
  // Counting on from our own count keeps "equal counts, equal contents" true for this list.
  changed(Change::Replaced, 0);
  return *this;
}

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

ReactionIndex& ReactionList::index() const {
  if (!index_) index_ = std::make_unique<ReactionIndex>();
  index_->follow(*this);
  return *index_;
}

}  // namespace tav
