// The three word tables filled at start-up and read by the dialogue engine.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "dialogue/keyword_matcher.h"

namespace tav {

struct EmotionMark {
  std::string fragment;  // code page 1251
  std::int32_t nastr = 0;
  std::int32_t hisNastr = 0;
};

struct BuiltinTables {
  std::vector<std::string> IForms;
  std::vector<std::string> YouForms;
  std::vector<EmotionMark> EmotionMarks;
  // Over YouForms and then IForms, made with them: the forms are searched in every phrase.
  KeywordMatcher FormMatcher;
};

// The tables as start-up fills them: 5 forms of "I", 8 of "you", 45 emotion marks.
BuiltinTables MakeBuiltinTables();

}  // namespace tav
