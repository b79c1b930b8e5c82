// The say operation: every stage of a turn in its order, with every early exit. The turn is where
// the dialogue meets the rest of her: its stages read her state, a spoken command runs her
// operations, and her reply is drawn from the theme bases.
#include "app/say.h"

#include "app/model.h"
#include "app/profile_flows.h"
#include "app/spoken_commands.h"
#include "dialogue/normalize.h"
#include "dialogue/questions.h"
#include "dialogue/reaction_search.h"
#include "dialogue/teaching.h"
#include "dialogue/theme_replies.h"
#include "dialogue/turn.h"
#include "dialogue/word_effects.h"
#include "text/cp1251.h"

namespace tav {
namespace {

constexpr int kComputerTheme = 21;

bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

bool Contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}

std::string Speaker(const Model& m, const std::string& name, const std::string& line) {
  return m.menu.WriteName ? name + ": " + line : line;
}

// "Включи компьютер" names the computer without making it the topic of conversation.
bool AsksToSwitchComputer(const Model& m) {
  static const std::string komp = ToCp1251("КОМП");
  static const std::string vkluchi = ToCp1251("ВКЛЮЧИ");
  return Contains(m.dlg.PhraseKey, komp) && Contains(m.dlg.PhraseKey, vkluchi);
}

PhraseSource Phrases(Model& m) { return {m.themes, m.host, BadMood(m.hero, m.dlg)}; }

void PrepareTurn(Model& m, const Turn& t) {
  m.dlg.LastMatchIndex = -1;
  for (auto& weight : m.dlg.ThemeMemory) weight = weight < 0 ? 0 : weight;
  m.dlg.ThemeScore.fill(0);
  RefreshUserName(m);
  m.Dialog.append(Speaker(m, m.hero.UserName, t.P));
  m.dlg.PhraseKey = PhraseKeyOf(t.P);
  RazbitNaSlovaClick(m.dlg.PhraseKey, m.dlg.SlovaRepliki);
}

// False when the turn had to stop (the reaction base file could not be read).
bool RunReplyStages(Model& m, Turn& t) {
  ProfanityReaction(m.slova, m.host, m.dlg, t);
  SilenceAndRepeat(m, t);
  ClockAndNameQuestions(m.hero, m.host, m.dlg, t);
  if (!t.ReplyFound) StateQuestions(m.hero, m.host, m.dlg, t);
  SpokenCommands(m, t);
  if (!t.ReplyFound && !ReactionBaseReply(m.Reacword, m.menu.ReacTeach, m.dlg, m.host, t)) return false;
  // An answer beginning with "@" silences the base for this phrase; the themes answer instead.
  if (StartsWith(m.dlg.LastReply, "@")) {
    m.dlg.LastReply.clear();
    t.ReplyFound = false;
    t.origin = {};
    m.dlg.LastMatchIndex = -1;
  }
  if (!t.ReplyFound && !t.CommandDone && Contains(m.dlg.PhraseKey, "?")) LikingQuestions(Phrases(m), m.dlg, t);
  if (!t.ReplyFound) ThemeReply(Phrases(m), m.dlg, t);
  if (!t.ReplyFound && !t.CommandDone) EmptyPhrase(Phrases(m), m.dlg, t);
  return true;
}

void NormalTurn(Model& m, Turn& t) {
  m.hero.IdleTicks = 0;
  if (TeachingCommand(m.Reacword, m.dlg, m.Dialog, m.menu.ReacTeach, t.P)) return;

  PrepareTurn(m, t);
  ScoreThemes(m.slova, m.tables, m.dlg.PhraseKey, m.dlg.ThemeScore);
  ApplyWordEffects(m.hero, m.slova, m.tables, m.dlg.PhraseKey, t);
  const bool computerSwitch = AsksToSwitchComputer(m);
  if (computerSwitch) m.dlg.ThemeScore[kComputerTheme] -= 2;

  m.dlg.PrevReply = m.dlg.LastReply;
  m.dlg.LastReply.clear();
  if (!RunReplyStages(m, t)) {
    t.aborted = true;
    return;
  }

  if (!m.dlg.LastReply.empty()) {
    m.Dialog.append(Speaker(m, m.hero.HeroineName, m.dlg.LastReply), t.origin);
  }
  if (computerSwitch) m.dlg.ThemeScore[kComputerTheme] += 2;
  LearnThemePhrases(m.themes, m.dlg, m.menu.Teach, t.Profanity, m.hero.HisNastr, t.P, m.dlg.PhraseKey);
  UpdateThemeMemory(m.dlg);
  m.dlg.PrevPhraseKey = m.dlg.PhraseKey;
}

// A line of a dialog the user types for both sides: logged, never answered; the lines before it
// become the context of the next.
void TeachingDialogTurn(Model& m, Turn& t) {
  m.dlg.ThemeScore.fill(0);
  m.Dialog.append(t.P);
  ScoreThemes(m.slova, m.tables, UpperCyr(t.P), m.dlg.ThemeScore);
  LearnThemePhrases(m.themes, m.dlg, m.menu.Teach, t.Profanity, m.hero.HisNastr, t.P, m.dlg.PhraseKey);
  m.dlg.LastReply = t.P;
  const auto& log = m.Dialog.lines();
  const std::size_t n = log.size();
  if (n > 1) m.dlg.PhraseKey = log[n - 2];
  if (n > 2) m.dlg.PrevReply = log[n - 3];
  if (n > 3) m.dlg.PrevPhraseKey = log[n - 4];
}

}  // namespace

KeywordCounts CurrentKeywordCounts(const Model& m) { return KeywordCountsOf(m.win.KolvoAll, m.win.Kolvo); }

void SayClick(Model& m) {
  Turn t;
  t.P = m.Replika;
  DataPanelCommands(m, t.P);
  if (m.menu.AutoTeach && m.menu.ReacTeach && !StartsWith(t.P, ".")) {
    AutoTeachStep(m.Reacword, m.dlg, m.menu, CurrentKeywordCounts(m), t.P);
  }
  if (m.menu.TeachRezhim) {
    TeachingDialogTurn(m, t);
  } else {
    NormalTurn(m, t);
  }
  if (t.aborted) return;  // the input line keeps the phrase
  if (!m.dlg.LastReply.empty()) {
    RazbitNaSlovaClick(" " + UpperCyr(m.dlg.LastReply) + " ", m.dlg.SlovaRepliki);
  }
  SetReplika(m, {});
}

void ReplikaKeyPress(Model& m, int key) {
  if (key == 13 && m.SayEnabled) SayClick(m);
}

void ReplikaChange(Model& m) { m.hero.IdleTicks = 0; }

void SetReplika(Model& m, std::string text) {
  if (text == m.Replika) return;
  m.Replika = std::move(text);
  ReplikaChange(m);
}

}  // namespace tav
