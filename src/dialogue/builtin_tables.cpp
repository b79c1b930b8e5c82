// Forms of "I" and "you" and the emotion marks, exactly as the dialogue engine expects them.
#include "dialogue/builtin_tables.h"

#include <array>
#include <string_view>

#include "text/cp1251.h"

namespace tav {
namespace {

struct MarkRow {
  const char* fragment;
  std::int32_t nastr;
  std::int32_t hisNastr;
};

constexpr std::array<MarkRow, 24> kMarks = {{
    {":)", 10, 20},           {":))", 10, 30},         {":(", -5, -20},
    {":((", -10, -20},        {":0)", 10, 20},         {":-)", 10, 20},
    {":-(", -5, -20},         {"КРУТО", 10, 20},       {"КЛАССН", 10, 20},
    {"ЗАМЕЧАТЕЛЬН", 10, 20},  {"НЕПЛОХ", 3, 3},        {"ЗДОРОВО", 10, 20},
    {" ПЛОХ", -10, -20},      {"СКУЧН", -10, -20},     {"ЗАНУД", -100, -30},
    {"КОНЕЧНО", 0, -3},       {"ЕСТЕСТВЕННО", 0, -5},  {"РАЗУМЕЕТСЯ", 0, -5},
    {"НЕГЛУП", 5, 20},        {"ГЛУП", -10, -10},      {"ПРИКОЛ", 70, 50},
    {"ГРУСТН", 0, -20},       {"НЕ УМЕЕШЬ", -20, 0},   {"НЕ ЗНАЮ", 0, -5},
}};

// The table always has 45 rows; the rest are smiles with no effect.
constexpr std::size_t kMarkCount = 45;

}  // namespace

BuiltinTables MakeBuiltinTables() {
  BuiltinTables t;
  for (const char* form : {" Я ", " МЕНЯ ", " МНОЙ ", " МОЕ ", " МНЕ "}) {
    t.IForms.push_back(ToCp1251(form));
  }
  // " ТЕБЕ" and " ТЕБЯ" have no trailing blank, so they also match longer words.
  for (const char* form : {" ТЫ ", " ТЕБЕ", " ТЕБЯ", " ТОБОЙ ", " ТВОЙ ", " ТВОЯ ", " ТВОИ ", " ТВОЕ "}) {
    t.YouForms.push_back(ToCp1251(form));
  }
  for (const MarkRow& row : kMarks) {
    t.EmotionMarks.push_back({ToCp1251(row.fragment), row.nastr, row.hisNastr});
  }
  while (t.EmotionMarks.size() < kMarkCount) t.EmotionMarks.push_back({":)", 0, 0});
  std::vector<std::string_view> forms(t.YouForms.begin(), t.YouForms.end());
  forms.insert(forms.end(), t.IForms.begin(), t.IForms.end());
  t.FormMatcher = KeywordMatcher(forms);
  return t;
}

}  // namespace tav
