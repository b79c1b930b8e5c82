// The bad-language stems against every word form of a full Russian dictionary: a stem may catch
// only the forms listed for it, so that no ordinary word the user types costs her mood.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <unordered_set>
#include <utility>
#include <vector>

#include "dialogue/normalize.h"
#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {
namespace {

// Both files are named by the build: the expanded dictionary lies in the build tree, the list of
// meant forms beside this source.
constexpr const char* kDictionaryForms = TAVIOLA_RUSSIAN_FORMS;
constexpr const char* kMeantForms = TAVIOLA_MEANT_FORMS;

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::vector<std::string> ReadLines(const char* path) {
  std::istringstream in(ReadFile(path));
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// A word as the filter sees it when the user types it alone.
std::string KeyOf(std::string_view utf8Word) { return PhraseKeyOf(ToCp1251(utf8Word)); }

// The phrase keys of every dictionary form, one after the other in a single text, upper-cased and
// framed the way KeyOf does it; the same spelling may come more than once. The expansion is in
// code page 1251 already, so a run stays within seconds even in a build without optimisation.
struct Dictionary {
  std::string text;
  std::vector<std::string_view> keys;
};

const Dictionary& DictionaryForms() {
  static const Dictionary dictionary = [] {
    const std::string forms = UpperCyr(ReadFile(kDictionaryForms));
    const auto lines = static_cast<std::size_t>(std::count(forms.begin(), forms.end(), '\n')) + 1;
    Dictionary d;
    d.text.reserve(forms.size() + 2 * lines);
    std::vector<std::pair<std::size_t, std::size_t>> spans;  // start and length in d.text
    spans.reserve(lines);
    for (std::size_t at = 0; at < forms.size();) {
      std::size_t end = forms.find('\n', at);
      if (end == std::string::npos) end = forms.size();
      if (end > at) {
        spans.emplace_back(d.text.size(), end - at + 2);
        d.text += ' ';
        d.text.append(forms, at, end - at);
        d.text += ' ';
      }
      at = end + 1;
    }
    d.keys.reserve(spans.size());
    // Views are taken only now that the text has stopped growing.
    for (const auto& [start, length] : spans) {
      d.keys.push_back(std::string_view(d.text).substr(start, length));
    }
    return d;
  }();
  return dictionary;
}

// Finds the stems inside a key without trying every stem at every place: the stems are filed under
// their first two bytes, so most places cost one look into the index.
class StemIndex {
 public:
  explicit StemIndex(std::vector<std::string> stems) : stems_(std::move(stems)), buckets_(1 << 16) {
    for (std::size_t i = 0; i < stems_.size(); ++i) {
      if (stems_[i].size() >= 2) buckets_[Bucket(stems_[i][0], stems_[i][1])].push_back(i);
    }
  }

  const std::string& stem(std::size_t i) const { return stems_[i]; }

  // The stems that occur in the key, each once, in table order.
  std::vector<std::size_t> in(std::string_view key) const {
    std::vector<std::size_t> found;
    for (std::size_t at = 0; at + 1 < key.size(); ++at) {
      const std::vector<std::size_t>& bucket = buckets_[Bucket(key[at], key[at + 1])];
      if (bucket.empty()) continue;
      for (std::size_t i : bucket) {
        if (key.compare(at, stems_[i].size(), stems_[i]) == 0) found.push_back(i);
      }
    }
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
  }

 private:
  static std::size_t Bucket(char first, char second) {
    return static_cast<std::size_t>(static_cast<unsigned char>(first)) << 8 |
           static_cast<unsigned char>(second);
  }

  std::vector<std::string> stems_;
  std::vector<std::vector<std::size_t>> buckets_;
};

// The list of meant forms: for each stem (code page 1251, as in the table) the keys of its forms.
struct MeantForms {
  std::map<std::string, std::set<std::string, std::less<>>> byStem;
  std::vector<std::string> faults;  // lines that could not be read
};

MeantForms ReadMeantForms() {
  MeantForms meant;
  const std::vector<std::string> lines = ReadLines(kMeantForms);
  if (lines.empty()) meant.faults.push_back(std::string(kMeantForms) + " is missing or empty");
  int number = 0;
  for (const std::string& line : lines) {
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) {
      meant.faults.push_back("line " + std::to_string(number) + ": no STEM= at its start");
      continue;
    }
    auto& forms = meant.byStem[ToCp1251(line.substr(0, eq))];
    std::string_view rest = std::string_view(line).substr(eq + 1);
    while (!rest.empty()) {
      const std::size_t blank = rest.find(' ');
      const std::string_view form = rest.substr(0, blank);
      if (!form.empty()) forms.insert(KeyOf(form));
      rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
  }
  return meant;
}

// The words of keys, at most `limit` of them and then how many more: a stem gone wrong may catch
// thousands.
std::string Words(const std::set<std::string_view>& keys, std::size_t limit = 40) {
  std::string out;
  std::size_t shown = 0;
  for (std::string_view key : keys) {
    if (shown++ == limit) break;
    out += (out.empty() ? "" : ", ") + ToUtf8(key.substr(1, key.size() - 2));
  }
  if (keys.size() > limit) out += " … and " + std::to_string(keys.size() - limit) + " more";
  return out;
}

// Stems in guillemets, so that their blanks show.
std::string Quoted(const std::set<std::string>& stems) {
  std::string out;
  for (const std::string& stem : stems) out += (out.empty() ? "«" : " «") + ToUtf8(stem) + "»";
  return stems.empty() ? "none" : out;
}

// Leaves in keys those that are no dictionary form. Hashing each form, in the standard library's
// optimised code, is what keeps a pass over a million of them quick.
void EraseDictionaryForms(std::set<std::string_view>& keys) {
  std::unordered_set<std::string_view> left(keys.begin(), keys.end());
  for (std::string_view key : DictionaryForms().keys) {
    if (left.erase(key) != 0 && left.empty()) break;
  }
  std::erase_if(keys, [&left](std::string_view key) { return !left.contains(key); });
}

// Without a full dictionary every test here would pass on nothing.
void ExpectAFullDictionary() {
  ASSERT_GT(DictionaryForms().keys.size(), 1'000'000u)
      << kDictionaryForms << " is missing or short: the test dictionary.expand-russian writes it "
      << "with the packages hunspell-ru and hunspell-tools, which scripts/install-deps.sh installs";
}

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
  const StemIndex index(table);
  std::map<std::size_t, std::set<std::string_view>> ordinary;  // stem → forms it must not catch
  for (std::string_view key : DictionaryForms().keys) {
    for (std::size_t i : index.in(key)) {
      const auto it = meant.byStem.find(index.stem(i));
      if (it == meant.byStem.end() || !it->second.contains(key)) {
        ordinary[i].insert(key);
      }
    }
  }
  for (const auto& [i, keys] : ordinary) {
    ADD_FAILURE() << Quoted({index.stem(i)}) << " catches " << keys.size()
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
  const StemIndex index(table);
  std::map<std::string, std::set<std::string>, std::less<>> stemsOf;  // form → its listed stems
  for (const auto& [stem, keys] : meant.byStem) {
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
    for (std::size_t i : index.in(key)) caught.insert(index.stem(i));
    if (caught == listed) continue;
    ADD_FAILURE() << Words({key}) << " is listed under " << Quoted(listed) << " but caught by "
                  << Quoted(caught);
  }
}

}  // namespace
}  // namespace tav
