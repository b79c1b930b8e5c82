// How she learns: teaching commands, auto-teach, teaching dialogs and theme phrases.
#include "dialogue/teaching.h"

#include "app/model.h"
#include "dialogue/normalize.h"
#include "dialogue/theme_replies.h"
#include "dialogue/turn.h"
#include "text/cp1251.h"

namespace tav {
namespace {

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

std::string FirstVariant(const std::string& answers) { return answers.substr(0, answers.find('|')); }

// In front of the entry that gave her last answer, so the new entry wins from now on;
// at the end when no entry answered.
void InsertAtLastMatch(Model& m, std::string entry) {
  const auto index = m.dlg.LastMatchIndex;
  if (index < 0 || static_cast<std::size_t>(index) > m.Reacword.size()) {
    m.Reacword.push_back(std::move(entry));
  } else {
    m.Reacword.insert(m.Reacword.begin() + index, std::move(entry));
  }
}

}  // namespace

bool TeachingCommand(Model& m, const std::string& P) {
  if (StartsWith(P, "..+")) {
    const std::string T = P.substr(3);
    const auto index = m.dlg.LastMatchIndex;
    if (index >= 0 && static_cast<std::size_t>(index) < m.Reacword.size()) {
      m.Reacword[static_cast<std::size_t>(index)] += "|" + T;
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

// Learning replies from the conversation comes with the reaction base's search.
void AutoTeachStep(Model&, const std::string&) {}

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

// Theme phrases are learned once themes are recognised.
void LearnThemePhrases(Model&, const Turn&, const std::string&, const std::string&) {}

}  // namespace tav
