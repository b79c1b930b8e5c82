// The Russian dictionary's word forms and the lists of meant forms, read once per test process.
#include "word_forms.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <unordered_set>
#include <utility>

#include "dialogue/normalize.h"
#include "text/cp1251.h"

namespace tav::testing {
namespace {

// The expanded dictionary lies in the build tree; the build names it.
constexpr const char* kDictionaryForms = TAVIOLA_RUSSIAN_FORMS;

std::string ReadFile(const char* path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return std::move(text).str();
}

std::size_t Bucket(char first, char second) {
  return static_cast<std::size_t>(static_cast<unsigned char>(first)) << 8 |
         static_cast<unsigned char>(second);
}

// The keys of every form, one after the other in a single text. The expansion is in code page
// 1251 already, so a run stays within seconds even in a build without optimisation.
struct Dictionary {
  std::string text;
  std::vector<std::string_view> keys;
};

const Dictionary& TheDictionary() {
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

}  // namespace

std::string KeyOf(std::string_view utf8Word) { return PhraseKeyOf(ToCp1251(utf8Word)); }

const std::vector<std::string_view>& DictionaryKeys() { return TheDictionary().keys; }

// Hashing each form, in the standard library's optimised code, is what keeps a pass over a million
// of them quick.
void EraseDictionaryForms(std::set<std::string_view>& keys) {
  std::unordered_set<std::string_view> left(keys.begin(), keys.end());
  for (std::string_view key : DictionaryKeys()) {
    if (left.erase(key) != 0 && left.empty()) break;
  }
  std::erase_if(keys, [&left](std::string_view key) { return !left.contains(key); });
}

void ExpectAFullDictionary() {
  ASSERT_GT(DictionaryKeys().size(), 1'000'000u)
      << kDictionaryForms << " is missing or short: the test dictionary.expand-russian writes it "
      << "with the packages hunspell-ru and hunspell-tools, which scripts/install-deps.sh installs";
}

KeyIndex::KeyIndex(std::vector<std::string> keys) : keys_(std::move(keys)), buckets_(1 << 16) {
  for (std::size_t i = 0; i < keys_.size(); ++i) {
    if (keys_[i].size() >= 2) buckets_[Bucket(keys_[i][0], keys_[i][1])].push_back(i);
  }
}

std::vector<std::size_t> KeyIndex::in(std::string_view text) const {
  std::vector<std::size_t> found;
  for (std::size_t at = 0; at + 1 < text.size(); ++at) {
    const std::vector<std::size_t>& bucket = buckets_[Bucket(text[at], text[at + 1])];
    for (std::size_t i : bucket) {
      if (text.compare(at, keys_[i].size(), keys_[i]) == 0) found.push_back(i);
    }
  }
  std::sort(found.begin(), found.end());
  found.erase(std::unique(found.begin(), found.end()), found.end());
  return found;
}

MeantForms ReadMeantForms(const char* path) {
  MeantForms meant;
  std::istringstream in(ReadFile(path));
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string::npos || eq == 0) {
      meant.faults.push_back(std::string(path) + ":" + std::to_string(number) +
                             ": no KEY= at its start");
      continue;
    }
    auto& forms = meant.byKey[ToCp1251(line.substr(0, eq))];
    std::string_view rest = std::string_view(line).substr(eq + 1);
    while (!rest.empty()) {
      const std::size_t blank = rest.find(' ');
      const std::string_view form = rest.substr(0, blank);
      if (!form.empty()) forms.insert(KeyOf(form));
      rest = blank == std::string_view::npos ? std::string_view() : rest.substr(blank + 1);
    }
  }
  if (number == 0) meant.faults.push_back(std::string(path) + " is missing or empty");
  return meant;
}

std::string Words(const std::set<std::string_view>& keys, std::size_t limit) {
  std::string out;
  std::size_t shown = 0;
  for (std::string_view key : keys) {
    if (shown++ == limit) break;
    out += (out.empty() ? "" : ", ") + ToUtf8(key.substr(1, key.size() - 2));
  }
  if (keys.size() > limit) out += " … and " + std::to_string(keys.size() - limit) + " more";
  return out;
}

std::string Quoted(const std::set<std::string>& keys) {
  std::string out;
  for (const std::string& key : keys) out += (out.empty() ? "«" : " «") + ToUtf8(key) + "»";
  return keys.empty() ? "none" : out;
}

}  // namespace tav::testing
