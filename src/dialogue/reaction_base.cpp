// The reaction base's entries and their index under one owner.
#include "dialogue/reaction_base.h"

#include "dialogue/reaction_index.h"

namespace tav {

ReactionBase::ReactionBase() = default;
ReactionBase::ReactionBase(const std::vector<std::string>& lines) : entries_(lines) {}
ReactionBase::ReactionBase(const ReactionBase& other) : entries_(other.entries_) {}
ReactionBase::ReactionBase(ReactionBase&& other) noexcept = default;
ReactionBase& ReactionBase::operator=(const ReactionBase& other) {
  if (this != &other) entries_ = other.entries_;
  return *this;
}
ReactionBase& ReactionBase::operator=(ReactionBase&& other) noexcept {
  // The moved entries count on from this list's own count, so the index here rebuilds.
  entries_ = std::move(other.entries_);
  return *this;
}
ReactionBase& ReactionBase::operator=(const std::vector<std::string>& lines) {
  entries_ = lines;
  return *this;
}
ReactionBase::~ReactionBase() = default;

ReactionIndex& ReactionBase::index() {
  if (!index_) index_ = std::make_unique<ReactionIndex>();
  index_->follow(entries_);
  return *index_;
}

bool ReactionBase::buildIndexSlice(std::size_t budget) {
  if (!index_) index_ = std::make_unique<ReactionIndex>();
  return index_->buildSlice(entries_, budget);
}

}  // namespace tav
