// Themes of the conversation and the replies drawn from the theme bases.
#include "dialogue/theme_replies.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "app/model.h"
#include "dialogue/turn.h"
#include "text/cp1251.h"

namespace tav {
namespace {

constexpr int kAboutUserTheme = 28;  // the user speaks of himself: she answers about him
constexpr int kAboutHerTheme = 29;   // the user speaks to her: she answers about herself

bool Has(std::string_view key, const char* utf8) { return Occurs(key, ToCp1251(utf8)); }

bool HasAny(std::string_view key, std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    if (Has(key, part)) return true;
  }
  return false;
}

// The heaviest theme above zero; the smaller number wins a tie. 0 when there is none.
int Heaviest(const ThemeWeights& weights) {
  int best = 0;
  for (int i = 1; i <= kThemeCount; ++i) {
    const auto w = weights[static_cast<std::size_t>(i)];
    if (w > 0 && (best == 0 || w > weights[static_cast<std::size_t>(best)])) best = i;
  }
  return best;
}

int BaseOfTheme(int theme) {
  if (theme == kAboutUserTheme) return kYouBase;
  if (theme == kAboutHerTheme) return kAboutBase;
  return SubjectBase(theme);
}

void Answer(Model& m, Turn& t, int base, const char* stage) {
  const PickedPhrase picked = PickPhrase(m, base);
  m.dlg.LastReply = picked.phrase;
  t.origin = PhraseOrigin(stage, picked);
  t.ReplyFound = true;
}

bool IsHabitQuestion(std::string_view key) {
  return Has(key, "?") && Has(key, "У ТЕБЯ") && Has(key, "ЕСТЬ") &&
         HasAny(key, {"ПРИВЫЧКА", "СКЛОННОСТЬ"});
}

bool IsLikeQuestion(std::string_view key) {
  if (!Has(key, "?")) return false;
  return HasAny(key, {"ЛЮБИШЬ", "УВЛЕКАЕШЬСЯ", "МОЖЕШЬ ЛИ ", "ЗАНИМАЕШЬСЯ", "ПОДДАЕШЬСЯ",
                      "ТЫ СМОГЛА БЫ"}) ||
         (Has(key, " ТЕБЕ ") && HasAny(key, {"ХОТЕЛОСЬ БЫ ", "НРАВИТСЯ"})) ||
         (Has(key, " ТЫ ") && HasAny(key, {"ДЕЛАЕШЬ", "ПРИНИМАЕШЬ", "ПРИЕМЛЕШЬ", "ХОТЕЛА БЫ"}));
}

}  // namespace

PickedPhrase PickPhrase(Model& m, int base) {
  const bool bad = m.hero.Nastr < m.dlg.MoodThreshold;
  const auto& b = m.themes[static_cast<std::size_t>(base)];
  const auto& list = bad ? b.MemoBad : b.MemoGood;
  std::string source = ThemeBaseName(base) + (bad ? ".bad" : ".good");
  if (list.empty()) return {{}, source + " (empty)", base, bad};
  const int i = m.host.random(static_cast<int>(list.size()));
  return {list[static_cast<std::size_t>(i)], source + " #" + std::to_string(i), base, bad, i};
}

LineOrigin PhraseOrigin(std::string stage, const PickedPhrase& picked) {
  return {std::move(stage), picked.source, picked.base, picked.index, picked.bad};
}

void DetectThemes(Model& m, Turn&) { ScoreThemes(m, m.dlg.PhraseKey); }

void ScoreThemes(Model& m, std::string_view text) {
  auto& score = m.dlg.ThemeScore;
  const auto& themes = m.slova.Themes;
  const auto& you = m.tables.YouForms;
  const auto& me = m.tables.IForms;
  // The tables come with their matchers; a table changed since is searched key by key.
  std::vector<std::uint8_t> themeFound;
  if (m.slova.ThemeMatcher.size() == themes.size()) {
    m.slova.ThemeMatcher.scan(text, themeFound);
  } else {
    for (const auto& line : themes) themeFound.push_back(Occurs(text, line.key) ? 1 : 0);
  }
  std::vector<std::uint8_t> formFound;
  if (m.tables.FormMatcher.size() == you.size() + me.size()) {
    m.tables.FormMatcher.scan(text, formFound);
  } else {
    for (const auto& form : you) formFound.push_back(Occurs(text, form) ? 1 : 0);
    for (const auto& form : me) formFound.push_back(Occurs(text, form) ? 1 : 0);
  }
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const auto value = themes[i].value;
    if (value >= 1 && value <= kThemeCount && themeFound[i]) Shift(score[static_cast<std::size_t>(value)], 5);
  }
  for (std::size_t i = 0; i < you.size(); ++i) {
    if (formFound[i]) Shift(score[kAboutHerTheme], 2);
  }
  for (std::size_t i = 0; i < me.size(); ++i) {
    if (formFound[you.size() + i]) Shift(score[kAboutUserTheme], 2);
  }
}

void LikingQuestions(Model& m, Turn& t) {
  if (t.ReplyFound || t.CommandDone) return;
  const std::string& key = m.dlg.PhraseKey;
  if (IsHabitQuestion(key) || IsLikeQuestion(key)) Answer(m, t, kLanswerBase, "like question");
}

void ThemeReply(Model& m, Turn& t) {
  if (t.ReplyFound) return;
  int theme = Heaviest(m.dlg.ThemeScore);
  if (theme == 0) {
    if (Has(m.dlg.PhraseKey, "?")) return Answer(m, t, kAnswerBase, "universal answer");
    theme = Heaviest(m.dlg.ThemeMemory);
  }
  if (theme != 0) Answer(m, t, BaseOfTheme(theme), "theme reply");
}

void EmptyPhrase(Model& m, Turn& t) {
  if (t.ReplyFound || t.CommandDone) return;
  const PickedPhrase picked = PickPhrase(m, kEmptyBase);
  m.dlg.LastReply = picked.phrase;
  t.origin = PhraseOrigin("empty phrase", picked);
}

void UpdateThemeMemory(Model& m, const Turn&) {
  for (int i = 1; i <= kThemeCount; ++i) {
    Shift(m.dlg.ThemeMemory[static_cast<std::size_t>(i)],
          static_cast<std::int64_t>(m.dlg.ThemeScore[static_cast<std::size_t>(i)]) - 1);
  }
}

}  // namespace tav
