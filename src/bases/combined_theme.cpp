// Tags of the combined theme file, and building and distributing its text.
#include "bases/combined_theme.h"

#include <string>
#include <vector>

#include "app/model.h"

namespace tav {
namespace {

struct TaggedList {
  std::string tag;  // exactly eight characters
  std::vector<std::string>* list;
};

// The lists in the order their lines are written.
std::vector<TaggedList> TaggedLists(Model& m) {
  std::vector<TaggedList> out;
  auto add = [&](std::string stem, int base) {
    auto& b = m.themes[static_cast<std::size_t>(base)];
    out.push_back({stem + "g", &b.MemoGood});
    out.push_back({stem + "b", &b.MemoBad});
  };
  for (int s = 1; s <= 27; ++s) {
    add((s < 10 ? "subj0" : "subj") + std::to_string(s) + "_", SubjectBase(s));
  }
  add("youwrd_", kYouBase);
  add("talkwd_", kTalkBase);
  add("empty _", kEmptyBase);
  add("about _", kAboutBase);
  add("answer_", kAnswerBase);
  add("lanswer", kLanswerBase);
  for (int i = 0; i < kSituationCount; ++i) {
    out.push_back({(i < 9 ? "situat0" : "situat") + std::to_string(i + 1),
                   &m.situations[static_cast<std::size_t>(i)]});
  }
  return out;
}

}  // namespace

std::vector<std::string> CombinedThemeText(Model& m) {
  std::vector<std::string> text;
  for (const auto& [tag, list] : TaggedLists(m)) {
    for (const auto& phrase : *list) text.push_back(tag + "||" + phrase);
  }
  return text;
}

void MakeSubjClick(Model& m) { m.MemoSubj = CombinedThemeText(m); }

void FromSubjClick(Model& m) {
  auto lists = TaggedLists(m);
  for (auto& entry : lists) entry.list->clear();
  for (const auto& line : m.MemoSubj) {
    // The two characters after the tag are not looked at.
    const std::string tag = line.substr(0, 8);
    for (auto& entry : lists) {
      if (entry.tag == tag) {
        entry.list->push_back(line.size() > 10 ? line.substr(10) : std::string());
        break;
      }
    }
  }
}

}  // namespace tav
