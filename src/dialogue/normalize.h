// Normalisation of phrases and the two word splitters every keyword test is built on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace tav {

// Upper-cases a..z and а..я (code page 1251) only; ё and everything else stay as they are.
std::string UpperCyr(std::string_view text);

// Blank + UpperCyr(phrase) + blank: the form every keyword is tested against.
std::string PhraseKeyOf(std::string_view phrase);

// Replaces SlovaRepliki by the words of text (the say operation passes PhraseKeyOf of the phrase).
// A free-standing НЕ stays with the next word; a word of up to three characters is stored as
// blank + word + the first character of the separator that ended it; a trailing ".." is dropped.
void RazbitNaSlovaClick(std::string_view text, std::vector<std::string>& SlovaRepliki);

// Replaces SlovaTmp by the words of text for auto-teach: words are kept as cut, and any word
// shorter than four characters is then framed in blanks.
void NaSlovaClick(std::string_view text, std::vector<std::string>& SlovaTmp);

// Whether the word, exactly as stored by a splitter, occurs in one of the common-word lists.
bool IsCommonWord(std::string_view word);

}  // namespace tav

namespace tav {

// Whether two texts are the same but for letter case (Latin and Cyrillic letters, ё and Ё).
bool SameTextIgnoringCase(std::string_view a, std::string_view b);

}  // namespace tav
