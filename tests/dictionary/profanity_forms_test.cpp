// The bad-language stems against every word form of a full Russian dictionary: a stem may catch
// only the forms listed for it, so that no ordinary word the user types costs her mood.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "text/embedded.h"
#include "word_forms.h"

namespace tav {
namespace {

using testing::DictionaryKeys;
using testing::EraseDictionaryForms;
using testing::ExpectAFullDictionary;
using testing::KeyIndex;
using testing::KeyOf;
using testing::MeantForms;
using testing::Quoted;
using testing::Words;

// The list of meant forms lies beside this source; the build names it.
constexpr const char* kMeantForms = TAVIOLA_MEANT_FORMS;

MeantForms ReadMeantForms() { return testing::ReadMeantForms(kMeantForms); }

TEST(RussianDictionary, HasOverAMillionFormsAndTheOrdinaryWordsThatOnceTrippedTheFilter) {
  ExpectAFullDictionary();
  if (HasFatalFailure()) return;
  std::vector<std::string> words;
  for (const char* word : {"барсука", "страховка", "употреблять", "колебал", "олеговной",
                           "секретин", "идиотип", "изуродовал", "сука"}) {
    words.push_back(KeyOf(word));
  }
  std::set<std::string_view> missing(words.begin(), words.end());
  EraseDictionaryForms(missing);
  EXPECT_TRUE(missing.empty()) << "not in the dictionary: " << Words(missing);
}

TEST(ProfanityStems, CatchNoDictionaryFormButTheOnesMeantForThem) {
  ExpectAFullDictionary();
  if (HasFatalFailure()) return;
  const MeantForms meant = ReadMeantForms();
  ASSERT_TRUE(meant.faults.empty()) << meant.faults.front();
  const std::vector<std::string> table = EmbeddedLines("tables/Materno.txt");
  for (const std::string& stem : table) ASSERT_GE(stem.size(), 2u) << "too short to index";
  const KeyIndex index(table);
  std::map<std::size_t, std::set<std::string_view>> ordinary;  // stem → forms it must not catch
  for (std::string_view key : DictionaryKeys()) {
    for (std::size_t i : index.in(key)) {
      const auto it = meant.byKey.find(index.key(i));
      if (it == meant.byKey.end() || !it->second.contains(key)) {
        ordinary[i].insert(key);
      }
    }
  }
  for (const auto& [i, keys] : ordinary) {
    ADD_FAILURE() << Quoted({index.key(i)}) << " catches " << keys.size()
                  << " ordinary form(s): " << Words(keys);
  }
}

// Keeps the list honest: a form it names must still be in the dictionary and still be caught, by
// exactly the stems it is listed under (a form that trips two stems is charged twice).
TEST(ProfanityStems, MeantFormsAreDictionaryFormsCaughtByExactlyTheirStems) {
  ExpectAFullDictionary();
  if (HasFatalFailure()) return;
  const MeantForms meant = ReadMeantForms();
  ASSERT_TRUE(meant.faults.empty()) << meant.faults.front();
  const std::vector<std::string> table = EmbeddedLines("tables/Materno.txt");
  const KeyIndex index(table);
  std::map<std::string, std::set<std::string>, std::less<>> stemsOf;  // form → its listed stems
  for (const auto& [stem, keys] : meant.byKey) {
    EXPECT_NE(std::find(table.begin(), table.end(), stem), table.end())
        << Quoted({stem}) << " is not a line of the table";
    for (const std::string& key : keys) stemsOf[key].insert(stem);
  }
  std::set<std::string_view> absent;
  for (const auto& [key, stems] : stemsOf) absent.insert(key);
  EraseDictionaryForms(absent);
  EXPECT_TRUE(absent.empty()) << "not in the dictionary: " << Words(absent);
  for (const auto& [key, listed] : stemsOf) {
    std::set<std::string> caught;
    for (std::size_t i : index.in(key)) caught.insert(index.key(i));
    if (caught == listed) continue;
    ADD_FAILURE() << Words({key}) << " is listed under " << Quoted(listed) << " but caught by "
                  << Quoted(caught);
  }
}

}  // namespace
}  // namespace tav
