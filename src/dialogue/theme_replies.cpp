// Themes of the conversation and the replies drawn from the theme bases.
#include "dialogue/theme_replies.h"

#include <cstdint>
#include <initializer_list>
#include <utility>
#include <vector>

#include "platform/host.h"
#include "bases/theme_bases.h"
#include "dialogue/builtin_tables.h"
#include "dialogue/keyword_tables.h"
#include "state/heroine_state.h"
#include "dialogue/turn.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Weighs which themes a text touches and draws her reply from the phrase base of the heaviest one.
// ScoreThemes fills the weights, which ThemeReply reads from the dialogue state together with the
// remembered ones. LikingQuestions catches questions about her tastes and habits by their wording
// alone, and EmptyPhrase supplies a line when nothing else has. The stages share the Turn:
// ReplyFound set by one makes the others step aside. All draws go through PickPhrase, which also
// records the origin of the line.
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

// Settles the turn even when the list was empty: LastReply is then empty and ReplyFound is still
// set.
void Answer(const PhraseSource& source, DialogueState& dlg, Turn& t, int base, const char* stage) {
  const PickedPhrase picked = PickPhrase(source, base);
  dlg.LastReply = picked.phrase;
  t.origin = PhraseOrigin(stage, picked);
  t.ReplyFound = true;
}

bool IsHabitQuestion(std::string_view key) {
  // All the parts must occur, in whatever order. The key is expected in upper case, like the
  // fragments.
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

// A mood equal to the threshold still uses the good lists.
bool BadMood(const HeroineState& h, const DialogueState& dlg) { return h.Nastr < dlg.MoodThreshold; }

PickedPhrase PickPhrase(const PhraseSource& from, int base) {
  const bool bad = from.badMood;
  const auto& b = from.themes[static_cast<std::size_t>(base)];
  const auto& list = bad ? b.MemoBad : b.MemoGood;
  std::string source = ThemeBaseName(base) + (bad ? ".bad" : ".good");
  // Returns before the draw, because there is no valid index to ask for; index stays -1.
  if (list.empty()) return {{}, source + " (empty)", base, bad};
  const int i = from.host.random(static_cast<int>(list.size()));
  return {list[static_cast<std::size_t>(i)], source + " #" + std::to_string(i), base, bad, i};
}

LineOrigin PhraseOrigin(std::string stage, const PickedPhrase& picked) {
  return {std::move(stage), picked.source, picked.base, picked.index, picked.bad};
}

void ScoreThemes(const KeywordTables& slova, const BuiltinTables& tables, std::string_view text,
                 ThemeWeights& score) {
  const auto& themes = slova.Themes;
  const auto& you = tables.YouForms;
  const auto& me = tables.IForms;
  // The tables come with their matchers; a table changed since is searched key by key.
  std::vector<std::uint8_t> themeFound;
  if (slova.ThemeMatcher.size() == themes.size()) {
    slova.ThemeMatcher.scan(text, themeFound);
  } else {
    for (const auto& line : themes) themeFound.push_back(Occurs(text, line.key) ? 1 : 0);
  }
  std::vector<std::uint8_t> formFound;
  // The matcher numbers the you-forms first and the I-forms after them. The fallback must push in
  // the same order, since the last loop finds I-form i at you.size() + i.
  if (tables.FormMatcher.size() == you.size() + me.size()) {
    tables.FormMatcher.scan(text, formFound);
  } else {
    for (const auto& form : you) formFound.push_back(Occurs(text, form) ? 1 : 0);
    for (const auto& form : me) formFound.push_back(Occurs(text, form) ? 1 : 0);
  }
  for (std::size_t i = 0; i < themes.size(); ++i) {
    const auto value = themes[i].value;
    // The range test guards the index into score. Each matching key adds 5, so two keys of one
    // theme give 10, and a single key outweighs two address forms at 2 each. Weights are added to
    // what score already holds.
    if (value >= 1 && value <= kThemeCount && themeFound[i]) Shift(score[static_cast<std::size_t>(value)], 5);
  }
  for (std::size_t i = 0; i < you.size(); ++i) {
    if (formFound[i]) Shift(score[kAboutHerTheme], 2);
  }
  for (std::size_t i = 0; i < me.size(); ++i) {
    if (formFound[you.size() + i]) Shift(score[kAboutUserTheme], 2);
  }
}

void LikingQuestions(const PhraseSource& source, DialogueState& dlg, Turn& t) {
  if (t.ReplyFound || t.CommandDone) return;
  const std::string& key = dlg.PhraseKey;
  if (IsHabitQuestion(key) || IsLikeQuestion(key)) Answer(source, dlg, t, kLanswerBase, "like question");
}

void ThemeReply(const PhraseSource& source, DialogueState& dlg, Turn& t) {
  if (t.ReplyFound) return;
  int theme = Heaviest(dlg.ThemeScore);
  if (theme == 0) {
    // A question on no known theme gets a universal answer instead of falling back on an old
    // topic; only statements use the memory.
    if (Has(dlg.PhraseKey, "?")) return Answer(source, dlg, t, kAnswerBase, "universal answer");
    theme = Heaviest(dlg.ThemeMemory);
  }
  // With no theme remembered either, ReplyFound stays false and EmptyPhrase can still speak.
  if (theme != 0) Answer(source, dlg, t, BaseOfTheme(theme), "theme reply");
}

void EmptyPhrase(const PhraseSource& source, DialogueState& dlg, Turn& t) {
  if (t.ReplyFound || t.CommandDone) return;
  const PickedPhrase picked = PickPhrase(source, kEmptyBase);
  // ReplyFound is not set here, unlike in Answer.
  dlg.LastReply = picked.phrase;
  t.origin = PhraseOrigin("empty phrase", picked);
}

void UpdateThemeMemory(DialogueState& dlg) {
  for (int i = 1; i <= kThemeCount; ++i) {
    // A theme scored 5 in this phrase moves by 4, an untouched one by -1. ThemeScore must still
    // hold the current phrase at this point.
    Shift(dlg.ThemeMemory[static_cast<std::size_t>(i)],
          static_cast<std::int64_t>(dlg.ThemeScore[static_cast<std::size_t>(i)]) - 1);
  }
}

}  // namespace tav
