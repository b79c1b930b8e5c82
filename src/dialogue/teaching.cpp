// How she learns: teaching commands, auto-teach, teaching dialogs and theme phrases.
#include "dialogue/teaching.h"

#include <algorithm>
#include <initializer_list>

#include "platform/host.h"
#include "app/list_files.h"
#include "app/model.h"
#include "bases/bases_in_memory.h"
#include "dialogue/normalize.h"
#include "dialogue/reaction_base.h"
#include "dialogue/say.h"
#include "text/decimal.h"
#include "text/text_file.h"
#include "dialogue/theme_replies.h"
#include "dialogue/turn.h"
#include "text/cp1251.h"

namespace tav {
namespace {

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
void InsertAtLastMatch(Model& m, std::string entry) {
  const auto index = m.dlg.LastMatchIndex;
  if (index < 0 || static_cast<std::size_t>(index) > m.Reacword.size()) {
    m.Reacword.push_back(std::move(entry));
  } else {
    m.Reacword.insert(static_cast<std::size_t>(index), std::move(entry));
  }
}

}  // namespace

bool TeachingCommand(Model& m, const std::string& P) {
  if (StartsWith(P, "..+")) {
    const std::string T = P.substr(3);
    const auto index = m.dlg.LastMatchIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < m.Reacword.size()) {
      const auto i = static_cast<std::size_t>(index);
      m.Reacword.set(i, std::string(m.Reacword[i]) + "|" + T);
    } else {
      m.Reacword.push_back(T);
    }
    m.Dialog.append(ToCp1251("Я запомнила этот вариант ответа!"));
    return true;
  }
  if (StartsWith(P, "...") || !StartsWith(P, ".") || !m.menu.ReacTeach) return false;

  if (StartsWith(P, "..")) {
    const std::string T = P.substr(2);
    const auto split = T.find("||");
    // Without "||" the first character is dropped and the entry has no keywords: it never matches.
    const std::string keys = split == std::string::npos ? std::string() : UpperCyr(T.substr(0, split));
    const std::string answers = split == std::string::npos ? T.substr(T.empty() ? 0 : 1)
                                                           : T.substr(split + 2);
    const std::string entry = keys + "||" + answers;
    InsertAtLastMatch(m, entry);
    m.Dialog.append(ToCp1251("Я добавила запись в базу: ") + entry);
    m.dlg.LastReply = FirstVariant(answers);
    return true;
  }
  const std::string T = P.substr(1);
  InsertAtLastMatch(m, m.dlg.PrevPhraseKey + "||" + T);
  m.Dialog.append(ToCp1251("Я запомню: ") + T);
  m.dlg.LastReply = FirstVariant(T);
  return true;
}

void AutoTeachStep(Model& m, const std::string& P) {
  const auto& words = m.dlg.SlovaRepliki;
  const std::size_t n = words.size();
  const bool allCommon =
      std::all_of(words.begin(), words.end(), [](const std::string& w) { return IsCommonWord(w); });
  // A reply of common words alone ("Да.") says little: the phrase before it becomes its context.
  std::string context;
  if (allCommon) {
    const std::string& before = m.menu.TeachRezhim ? m.dlg.PhraseKey : m.dlg.PrevPhraseKey;
    NaSlovaClick(UpperCyr(before), m.dlg.SlovaTmp);
    for (const auto& w : m.dlg.SlovaTmp) context += "_DP_" + w + "|";
  }
  const KeywordCounts counts = CurrentKeywordCounts(m);
  if (StartsWith(P, ".") || n == 0 || n > static_cast<std::size_t>(counts.all)) return;

  std::string key;
  for (const auto& w : words) key += w + "|";
  key += context;

  const ProbeResult probe = ProbeReaction(m, key);
  if (!probe.found) {
    if (m.menu.NeznakRepl) m.Reacword.push_back(key + "|" + P);
    return;
  }
  if (!probe.known) {
    const auto matched = static_cast<int>(m.dlg.SlovaOtveta.size());
    if (m.menu.PoluNewRepl && counts.differing >= static_cast<int>(n) - matched) {
      InsertAtLastMatch(m, key + "|" + P);
    }
    return;
  }
  if (!m.menu.NewVariantRepl) return;
  const std::string entry(m.Reacword[static_cast<std::size_t>(probe.index)]);
  const std::string_view answers = std::string_view(entry).substr(entry.find("||") + 2);
  m.dlg.VariantOtveta.clear();
  for (std::size_t from = 0;;) {
    const auto bar = answers.find('|', from);
    m.dlg.VariantOtveta.emplace_back(answers.substr(from, bar == std::string_view::npos ? bar : bar - from));
    if (bar == std::string_view::npos) break;
    from = bar + 1;
  }
  const bool already = std::any_of(m.dlg.VariantOtveta.begin(), m.dlg.VariantOtveta.end(),
                                   [&](const std::string& v) { return SameTextIgnoringCase(v, P); });
  if (!already) m.Reacword.set(static_cast<std::size_t>(probe.index), entry + "|" + P);
}

void TeachingDialogTurn(Model& m, Turn& t) {
  m.dlg.ThemeScore.fill(0);
  m.Dialog.append(t.P);
  ScoreThemes(m, UpperCyr(t.P));
  LearnThemePhrases(m, t, t.P, m.dlg.PhraseKey);
  m.dlg.LastReply = t.P;
  const auto& log = m.Dialog.lines();
  const std::size_t n = log.size();
  if (n > 1) m.dlg.PhraseKey = log[n - 2];
  if (n > 2) m.dlg.PrevReply = log[n - 3];
  if (n > 3) m.dlg.PrevPhraseKey = log[n - 4];
}

void LearnThemePhrases(Model& m, const Turn& t, const std::string& P, const std::string& source) {
  if (!m.menu.Teach || t.Profanity || HasAny(source, {"ГОВОР", "ГОВАР", "ДАВАЙ"})) return;
  const bool good = m.hero.HisNastr > m.dlg.MoodThreshold;
  auto learn = [&](int base) {
    auto& b = m.themes[static_cast<std::size_t>(base)];
    auto& list = good ? b.MemoGood : b.MemoBad;
    const bool known = std::any_of(list.begin(), list.end(),
                                   [&](const std::string& phrase) { return SameTextIgnoringCase(phrase, P); });
    if (!known) list.push_back(P);
  };
  const auto& score = m.dlg.ThemeScore;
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

KeywordCounts CurrentKeywordCounts(const Model& m) {
  KeywordCounts c;
  c.all = std::clamp(ParseDecimal(m.win.KolvoAll).value_or(6), 1, 20);
  c.differing = std::clamp(ParseDecimal(m.win.Kolvo).value_or(1), 1, c.all);
  return c;
}

namespace {

void UpdateTeachingEnabledStates(Model& m) {
  MenuSwitches& s = m.menu;
  s.N21Enabled = s.N22Enabled = s.ReacTeach;
  s.TeachRezhimEnabled = s.AutoTeachEnabled = s.ReacTeach;
  s.PoluNewReplEnabled = s.NewVariantReplEnabled = s.AutoTeachEnabled && s.AutoTeach;
}

}  // namespace

void ReacTeachClick(Model& m) {
  m.menu.ReacTeach = !m.menu.ReacTeach;
  if (m.menu.ReacTeach) {
    LoadTeachingBases(m);
  } else {
    m.menu.TeachRezhim = false;
  }
  UpdateTeachingEnabledStates(m);
}

void AutoTeachClick(Model& m) {
  m.menu.AutoTeach = !m.menu.AutoTeach;
  m.menu.PoluNewReplEnabled = m.menu.NewVariantReplEnabled = m.menu.NeznakReplEnabled =
      m.menu.AutoTeach;
}

void TeachRezhimClick(Model& m) {
  if (m.menu.TeachRezhim) {
    m.menu.TeachRezhim = false;
    return;
  }
  NewDialog(m);
  m.menu.TeachRezhim = m.menu.AutoTeach = m.menu.PoluNewRepl = m.menu.NewVariantRepl = true;
}

void TeachClick(Model& m) { m.menu.Teach = !m.menu.Teach; }
void lichnbaseClick(Model& m) { m.menu.lichnbase = !m.menu.lichnbase; }
void NeznakReplClick(Model& m) { m.menu.NeznakRepl = !m.menu.NeznakRepl; }
void NewVariantReplClick(Model& m) { m.menu.NewVariantRepl = !m.menu.NewVariantRepl; }
void PoluNewReplClick(Model& m) { m.menu.PoluNewRepl = !m.menu.PoluNewRepl; }

// The window keeps the differing count within the total whenever it shows and whenever the
// total changes, so both are brought into their bounds before and after it.
void NastroiRaznicaReplClick(Model& m) {
  auto normalise = [&m] {
    const KeywordCounts c = CurrentKeywordCounts(m);
    m.win.KolvoAll = std::to_string(c.all);
    m.win.Kolvo = std::to_string(c.differing);
  };
  normalise();
  m.host.showModal(ModalWindow::TRaznicaRepl);
  normalise();
}

}  // namespace tav
