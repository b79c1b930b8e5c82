// The reaction base in memory: its entries in order, with every change counted.
#include "dialogue/reaction_list.h"

#include <algorithm>

#include "dialogue/reaction_index.h"

namespace tav {
namespace {

// Enough to make an insertion cheap on average, few enough to keep reading a line quick.
constexpr std::size_t kMostPending = 1024;

}  // namespace

ReactionList::ReactionList() = default;
ReactionList::ReactionList(std::vector<std::string> lines) : lines_(std::move(lines)) {}
ReactionList::ReactionList(const ReactionList& other)
    : version_(other.version_), lastChange_(other.lastChange_), lastIndex_(other.lastIndex_),
      lines_(other.lines()) {}
ReactionList::ReactionList(ReactionList&& other) noexcept
    : version_(other.version_), lastChange_(other.lastChange_), lastIndex_(other.lastIndex_),
      lines_(std::move(other.lines_)), pendingAt_(std::move(other.pendingAt_)),
      pendingLine_(std::move(other.pendingLine_)), pool_(std::move(other.pool_)),
      index_(std::move(other.index_)) {
  other.clear();
}
ReactionList::~ReactionList() = default;

ReactionList& ReactionList::operator=(const ReactionList& other) {
  if (this != &other) *this = other.lines();
  return *this;
}

ReactionList& ReactionList::operator=(ReactionList&& other) noexcept {
  if (this == &other) return *this;
  lines_ = std::move(other.lines_);
  pendingAt_ = std::move(other.pendingAt_);
  pendingLine_ = std::move(other.pendingLine_);
  pool_ = std::move(other.pool_);
  other.clear();
  // Counting on from our own count keeps "equal counts, equal contents" true for this list.
  changed(Change::Replaced, 0);
  return *this;
}

ReactionList& ReactionList::operator=(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  pendingAt_.clear();
  pendingLine_.clear();
  pool_.clear();
  changed(Change::Replaced, 0);
  return *this;
}

const std::vector<std::string>& ReactionList::lines() const {
  merge();
  return lines_;
}

void ReactionList::push_back(std::string line) {
  // Whatever is held apart lies before the end, so a new last line goes straight into lines_.
  lines_.push_back(std::move(line));
  changed(Change::Appended, size() - 1);
}

void ReactionList::insert(std::size_t index, std::string line) {
  if (index == size()) {
    lines_.push_back(std::move(line));
  } else {
    if (pendingAt_.size() >= kMostPending) merge();
    const auto at = std::lower_bound(pendingAt_.begin(), pendingAt_.end(), index);
    for (auto it = at; it != pendingAt_.end(); ++it) ++*it;
    const auto rank = at - pendingAt_.begin();
    pendingAt_.insert(at, index);
    pendingLine_.insert(pendingLine_.begin() + rank, static_cast<std::uint32_t>(pool_.size()));
    pool_.push_back(std::move(line));
  }
  changed(Change::Inserted, index);
}

void ReactionList::set(std::size_t index, std::string line) {
  const auto at = std::lower_bound(pendingAt_.begin(), pendingAt_.end(), index);
  if (at != pendingAt_.end() && *at == index) {
    pool_[pendingLine_[static_cast<std::size_t>(at - pendingAt_.begin())]] = std::move(line);
  } else {
    lines_[index - static_cast<std::size_t>(at - pendingAt_.begin())] = std::move(line);
  }
  changed(Change::Set, index);
}

void ReactionList::clear() {
  lines_.clear();
  pendingAt_.clear();
  pendingLine_.clear();
  pool_.clear();
  changed(Change::Replaced, 0);
}

const std::string& ReactionList::withPending(std::size_t i) const {
  const auto at = std::lower_bound(pendingAt_.begin(), pendingAt_.end(), i);
  const auto before = static_cast<std::size_t>(at - pendingAt_.begin());
  if (at != pendingAt_.end() && *at == i) return pool_[pendingLine_[before]];
  return lines_[i - before];
}

void ReactionList::merge() const {
  if (pendingAt_.empty()) return;
  // From the back: every line moves once, straight to its final place.
  std::size_t from = lines_.size();
  lines_.resize(lines_.size() + pendingAt_.size());
  for (std::size_t j = pendingAt_.size(); j-- > 0;) {
    const std::size_t before = pendingAt_[j] - j;  // lines of lines_ in front of this insertion
    for (std::size_t b = from; b-- > before;) lines_[b + j + 1] = std::move(lines_[b]);
    lines_[pendingAt_[j]] = std::move(pool_[pendingLine_[j]]);
    from = before;
  }
  pendingAt_.clear();
  pendingLine_.clear();
  pool_.clear();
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
