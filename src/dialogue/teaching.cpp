// How she learns: teaching commands, auto-teach, teaching dialogs and theme phrases.
#include "dialogue/teaching.h"

#include <algorithm>
#include <initializer_list>

#include "dialogue/keyword_tables.h"
#include "dialogue/normalize.h"
#include "dialogue/reaction_base.h"
#include "dialogue/reaction_search.h"
#include "text/cp1251.h"
#include "text/decimal.h"

namespace tav {
namespace {

// Turns what the user types into entries of the reaction base and phrases of the theme bases. An
// entry is keywords joined by "|", then "||", then answer variants joined by "|". TeachingCommand
// handles phrases that open with dots and AutoTeachStep takes the ordinary ones; both place new
// entries by dlg.LastMatchIndex, so the search for her last answer must have run before them.
// LearnThemePhrases works apart from the base and reads the theme scores of the current phrase.
// The remaining functions keep the menu switches and the dialog context in step.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool HasAny(std::string_view text, std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    if (Occurs(text, ToCp1251(part))) return true;
  }
  return false;
}

std::string FirstVariant(const std::string& answers) { return answers.substr(0, answers.find('|')); }

// In front of the entry that gave her last answer, so the new entry wins from now on;
// at the end when no entry answered.
void InsertAtLastMatch(ReactionBase& base, const DialogueState& dlg, std::string entry) {
  const auto index = dlg.LastMatchIndex;
  // An index equal to the size is accepted, since inserting there still appends. With index 3 the
  // new entry takes place 3 and the one that answered moves to 4.
  if (index < 0 || static_cast<std::size_t>(index) > base.size()) {
    base.push_back(std::move(entry));
  } else {
    base.insert(static_cast<std::size_t>(index), std::move(entry));
  }
}

}  // namespace

bool TeachingCommand(ReactionBase& base, DialogueState& dlg, DialogLog& log, bool reacTeach,
                     const std::string& P) {
  // Tested first because "..+" also starts with "..", and ahead of the reacTeach test because it
  // works without that switch.
  if (StartsWith(P, "..+")) {
    const std::string T = P.substr(3);
    const auto index = dlg.LastMatchIndex;
    // Strictly below the size, unlike InsertAtLastMatch: this branch rewrites an existing entry,
    // so the index must point at one.
    if (index >= 0 && static_cast<std::size_t>(index) < base.size()) {
      const auto i = static_cast<std::size_t>(index);
      base.set(i, std::string(base[i]) + "|" + T);
    } else {
      base.push_back(T);
    }
    log.append(ToCp1251("Я запомнила этот вариант ответа!"));
    return true;
  }
  // Three dots are an ellipsis in ordinary talk, so such a phrase is left to the later stages.
  if (StartsWith(P, "...") || !StartsWith(P, ".") || !reacTeach) return false;

  // "..привет||Здравствуй|Хай" gives the keys "ПРИВЕТ" and the answers "Здравствуй|Хай"; LastReply
  // becomes "Здравствуй".
  if (StartsWith(P, "..")) {
    const std::string T = P.substr(2);
    const auto split = T.find("||");
    // Without "||" the first character is dropped and the entry has no keywords: it never matches.
    const std::string keys = split == std::string::npos ? std::string() : UpperCyr(T.substr(0, split));
    // A bare ".." leaves T empty, and substr(1) would throw on it.
    const std::string answers = split == std::string::npos ? T.substr(T.empty() ? 0 : 1)
                                                           : T.substr(split + 2);
    const std::string entry = keys + "||" + answers;
    InsertAtLastMatch(base, dlg, entry);
    log.append(ToCp1251("Я добавила запись в базу: ") + entry);
    dlg.LastReply = FirstVariant(answers);
    return true;
  }
  const std::string T = P.substr(1);
  // A single dot gives only the answer; the keywords come from the key of the previous phrase.
  InsertAtLastMatch(base, dlg, dlg.PrevPhraseKey + "||" + T);
  log.append(ToCp1251("Я запомню: ") + T);
  dlg.LastReply = FirstVariant(T);
  return true;
}

void AutoTeachStep(ReactionBase& base, DialogueState& dlg, const MenuSwitches& menu,
                   KeywordCounts counts, const std::string& P) {
  const auto& words = dlg.SlovaRepliki;
  const std::size_t n = words.size();
  // True for an empty list too; the n == 0 test below then stops the step before anything is
  // stored.
  const bool allCommon =
      std::all_of(words.begin(), words.end(), [](const std::string& w) { return IsCommonWord(w); });
  // A reply of common words alone ("Да.") says little: the phrase before it becomes its context.
  std::string context;
  if (allCommon) {
    const std::string& before = menu.TeachRezhim ? dlg.PhraseKey : dlg.PrevPhraseKey;
    NaSlovaClick(UpperCyr(before), dlg.SlovaTmp);
    // The prefix keeps context words apart from the words of the reply itself.
    for (const auto& w : dlg.SlovaTmp) context += "_DP_" + w + "|";
  }
  if (StartsWith(P, ".") || n == 0 || n > static_cast<std::size_t>(counts.all)) return;

  std::string key;
  // Every word ends with "|", so joining the key to P with one more "|" forms the "||" separator.
  // The word "ДА" with the context word "ДОМА" gives "ДА|_DP_ДОМА|", and the entry reads
  // "ДА|_DP_ДОМА||" followed by P.
  for (const auto& w : words) key += w + "|";
  key += context;

  const ProbeResult probe = ProbeReaction(base, dlg, key);
  if (!probe.found) {
    if (menu.NeznakRepl) base.push_back(key + "|" + P);
    return;
  }
  if (!probe.known) {
    const auto matched = static_cast<int>(dlg.SlovaOtveta.size());
    // With 4 words, 3 matched and differing = 1 the entry is added, as 1 >= 1; with 2 matched it
    // is not. The cast keeps the subtraction signed.
    if (menu.PoluNewRepl && counts.differing >= static_cast<int>(n) - matched) {
      InsertAtLastMatch(base, dlg, key + "|" + P);
    }
    return;
  }
  if (!menu.NewVariantRepl) return;
  const std::string entry(base[static_cast<std::size_t>(probe.index)]);
  // The view points into the local copy, so entry must stay alive and unchanged while the variants
  // are cut.
  const std::string_view answers = std::string_view(entry).substr(entry.find("||") + 2);
  dlg.VariantOtveta.clear();
  // The exit test comes after the append, so the piece behind the last bar is kept and an answer
  // without bars yields one variant.
  for (std::size_t from = 0;;) {
    const auto bar = answers.find('|', from);
    dlg.VariantOtveta.emplace_back(answers.substr(from, bar == std::string_view::npos ? bar : bar - from));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  const bool already = std::any_of(dlg.VariantOtveta.begin(), dlg.VariantOtveta.end(),
                                   [&](const std::string& v) { return SameTextIgnoringCase(v, P); });
  if (!already) base.set(static_cast<std::size_t>(probe.index), entry + "|" + P);
}

void LearnThemePhrases(ThemeBases& themes, const DialogueState& dlg, bool teach, bool profanity,
                       std::int32_t hisNastr, const std::string& P, const std::string& source) {
  if (!teach || profanity || HasAny(source, {"ГОВОР", "ГОВАР", "ДАВАЙ"})) return;
  // A mood exactly at the threshold counts as bad here.
  const bool good = hisNastr > dlg.MoodThreshold;
  auto learn = [&](int base) {
    auto& b = themes[static_cast<std::size_t>(base)];
    auto& list = good ? b.MemoGood : b.MemoBad;
    // Duplicates are looked for only in the list being filled; the same phrase may still stand in
    // another base or in the other mood's list.
    const bool known = std::any_of(list.begin(), list.end(),
                                   [&](const std::string& phrase) { return SameTextIgnoringCase(phrase, P); });
    if (!known) list.push_back(P);
  };
  const auto& score = dlg.ThemeScore;
  // Themes 28 and 29 are left out: they are not subjects and need further words in the source
  // before anything is learned.
  for (int i = 1; i <= 27; ++i) {
    if (score[static_cast<std::size_t>(i)] > 0) learn(SubjectBase(i));
  }
  // What the user says of himself she may later say of herself, and the other way round.
  if (score[28] > 0 && HasAny(source, {"ЛЮБЛЮ", " УМЕЮ ", "ХОЧУ", "Я НИКОГДА", "Я ЧАСТО",
                                       "Я ВСЕГДА", "МНЕ НРАВИТСЯ", "МНЕ НЕ НРАВИТСЯ"})) {
    learn(kAboutBase);
  }
  if (score[29] > 0 && HasAny(source, {"ТЫ"}) &&
      HasAny(source, {"ЛЮБИШЬ", "УМЕЕШЬ", "ЗНАЕШЬ", "ОТНОСИШЬСЯ", "КАЖЕТСЯ", "НАВЕРНО"})) {
    learn(kYouBase);
  }
}

KeywordCounts KeywordCountsOf(std::string_view all, std::string_view differing) {
  KeywordCounts c;
  // Computed first because it caps the second count: "3" and "5" give 3 and 3, while "50" gives
  // 20.
  c.all = std::clamp(ParseDecimal(all).value_or(6), 1, 20);
  c.differing = std::clamp(ParseDecimal(differing).value_or(1), 1, c.all);
  return c;
}

void UpdateTeachingEnabledStates(MenuSwitches& s) {
  s.N21Enabled = s.N22Enabled = s.ReacTeach;
  s.TeachRezhimEnabled = s.AutoTeachEnabled = s.ReacTeach;
  // Reads AutoTeachEnabled, so it must follow the line that sets it.
  s.PoluNewReplEnabled = s.NewVariantReplEnabled = s.AutoTeachEnabled && s.AutoTeach;
}

void ToggleAutoTeach(MenuSwitches& s) {
  s.AutoTeach = !s.AutoTeach;
  s.PoluNewReplEnabled = s.NewVariantReplEnabled = s.NeznakReplEnabled = s.AutoTeach;
}

void ToggleTeachingDialog(MenuSwitches& s, DialogueState& dlg, DialogLog& log) {
  if (s.TeachRezhim) {
    // Switching off leaves AutoTeach and the two learning switches as they are.
    s.TeachRezhim = false;
    return;
  }
  StartNewDialog(dlg, log);
  s.TeachRezhim = s.AutoTeach = s.PoluNewRepl = s.NewVariantRepl = true;
}

void StartNewDialog(DialogueState& dlg, DialogLog& log) {
  // With the words, scores and memory emptied, AutoTeachStep has no reply to learn from and
  // ThemeReply has no old topic to return to.
  dlg.PhraseKey.clear();
  dlg.LastReply.clear();
  dlg.PrevReply.clear();
  dlg.PrevPhraseKey.clear();
  dlg.ThemeScore.fill(0);
  dlg.ThemeMemory.fill(0);
  dlg.SlovaRepliki.clear();
  dlg.SlovaOtveta.clear();
  dlg.VariantOtveta.clear();
  log.append(ToCp1251("[Начат новый диалог.]"));
}

}  // namespace tav
