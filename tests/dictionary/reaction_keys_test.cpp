// The keys of her starter reaction base against every word form of a full Russian dictionary: a
// key that sits inside a word it was not written for answers a phrase about something else
// («Я живу на Урале» is no cheer), so a key may catch only the forms listed for it.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "dialogue/normalize.h"
#include "dialogue/reaction_search.h"
#include "text/cp1251.h"
#include "text/embedded.h"
#include "text/lines.h"
#include "word_forms.h"

namespace tav {
namespace {

using testing::DictionaryKeys;
using testing::ExpectAFullDictionary;
using testing::KeyIndex;
using testing::MeantForms;
using testing::Quoted;
using testing::Words;

constexpr const char* kMeantForms = TAVIOLA_REACTION_KEY_FORMS;

std::string_view StarterBase() {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path == "starter/reacword.wrd") return file.bytes;
  }
  return {};
}

// Every key the base tests against the user's words: the keywords of its entries, and the user's
// previous phrase's words behind "_YP_". Her own previous reply ("_DP_") is her words, not his.
std::vector<std::string> KeysOfTheBase() {
  std::set<std::string> keys;
  for (const std::string& line : SplitLines(StarterBase())) {
    const ReactionEntry entry = ParseEntry(line);
    for (std::string_view key : entry.keywords) {
      if (key.starts_with("_DP_")) continue;
      if (key.starts_with("_YP_")) key.remove_prefix(4);
      // A key of one character cannot sit inside a word, and the index needs two.
      if (key.size() >= 2) keys.insert(std::string(key));
    }
  }
  return {keys.begin(), keys.end()};
}

// A key that is the whole word, framed or not (" ДА ", "ПРИВЕТ"), is meant for it: only the forms
// around it need a say.
bool IsTheWholeWord(std::string_view key, std::string_view form) {
  while (!key.empty() && key.front() == ' ') key.remove_prefix(1);
  while (!key.empty() && key.back() == ' ') key.remove_suffix(1);
  return form.substr(1, form.size() - 2) == key;
}

TEST(ReactionKeys, TheStarterBaseIsCarried) {
  EXPECT_GT(KeysOfTheBase().size(), 500u);
}

TEST(ReactionKeys, CatchNoDictionaryFormButTheOnesMeantForThem) {
  ExpectAFullDictionary();
  if (HasFatalFailure()) return;
  const MeantForms meant = testing::ReadMeantForms(kMeantForms);
  ASSERT_TRUE(meant.faults.empty()) << meant.faults.front();
  const KeyIndex index(KeysOfTheBase());
  std::map<std::size_t, std::set<std::string_view>> unmeant;  // key → forms it must not catch
  for (std::string_view form : DictionaryKeys()) {
    for (std::size_t i : index.in(form)) {
      if (IsTheWholeWord(index.key(i), form)) continue;
      const auto it = meant.byKey.find(index.key(i));
      if (it == meant.byKey.end() || !it->second.contains(form)) unmeant[i].insert(form);
    }
  }
  for (const auto& [i, forms] : unmeant) {
    ADD_FAILURE() << Quoted({index.key(i)}) << " sits inside " << forms.size()
                  << " form(s) it is not meant for: " << Words(forms);
  }
}

// Keeps the list honest: a key it names must be a key of the base, and a form listed for a key
// must still be caught by it.
TEST(ReactionKeys, MeantFormsAreCaughtByTheKeysTheyAreListedFor) {
  const MeantForms meant = testing::ReadMeantForms(kMeantForms);
  ASSERT_TRUE(meant.faults.empty()) << meant.faults.front();
  const std::vector<std::string> keys = KeysOfTheBase();
  const std::set<std::string> known(keys.begin(), keys.end());
  for (const auto& [key, forms] : meant.byKey) {
    EXPECT_TRUE(known.contains(key)) << Quoted({key}) << " is no key of the starter base";
    for (const std::string& form : forms) {
      EXPECT_NE(form.find(key), std::string::npos)
          << Words({form}) << " is listed under " << Quoted({key}) << " but not caught by it";
    }
  }
}

}  // namespace
}  // namespace tav
