// Every word form of a full Russian dictionary, and the lists of forms a key is meant to catch:
// what the key checks of the bad-language stems and of the reaction base share.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace tav::testing {

// A word as the engine sees it when the user types it alone: upper-cased and framed in blanks.
std::string KeyOf(std::string_view utf8Word);

// The keys of every dictionary form (code page 1251); the same spelling may come more than once.
const std::vector<std::string_view>& DictionaryKeys();

// Leaves in keys those that are no dictionary form.
void EraseDictionaryForms(std::set<std::string_view>& keys);

// Fails the test when the dictionary is missing or short: every check would pass on nothing.
void ExpectAFullDictionary();

// Finds the keys inside a text without trying every key at every place: the keys are filed under
// their first two bytes, so most places cost one look into the index.
class KeyIndex {
 public:
  explicit KeyIndex(std::vector<std::string> keys);
  const std::string& key(std::size_t i) const { return keys_[i]; }
  std::size_t size() const { return keys_.size(); }
  // The keys that occur in the text, each once, in the order given.
  std::vector<std::size_t> in(std::string_view text) const;

 private:
  std::vector<std::string> keys_;
  std::vector<std::vector<std::size_t>> buckets_;
};

// A list of meant forms: lines KEY=FORMS, the key everything before the first "=" (blanks
// included, code page 1251 once read), the forms separated by blanks, in UTF-8.
struct MeantForms {
  std::map<std::string, std::set<std::string, std::less<>>> byKey;  // key → keys of its forms
  std::vector<std::string> faults;  // lines that could not be read
};
MeantForms ReadMeantForms(const char* path);

// The words of keys, at most `limit` of them and then how many more.
std::string Words(const std::set<std::string_view>& keys, std::size_t limit = 40);
// Keys in guillemets, so that their blanks show.
std::string Quoted(const std::set<std::string>& keys);

}  // namespace tav::testing
