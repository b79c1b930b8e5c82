// What the user's words do to her and to the user's own mood.
#include "dialogue/word_effects.h"

#include <initializer_list>

#include "platform/host.h"
#include "dialogue/builtin_tables.h"
#include "dialogue/dialogue_state.h"
#include "dialogue/keyword_tables.h"
#include "state/heroine_state.h"
#include "dialogue/turn.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Searches the phrase key for fragments and shifts her parameters and the user's mood by what it
// finds. ApplyWordEffects runs first and marks the turn when a rude stem occurs; ProfanityReaction
// relies on that mark to choose a reply and settle the turn.
bool OccursAny(std::string_view text, std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    if (Occurs(text, ToCp1251(part))) return true;
  }
  return false;
}

bool OccursIn(std::string_view text, const char* part) { return Occurs(text, ToCp1251(part)); }

// The user's mood is a track-bar position: every single change is limited to its range.
void MoveHisNastr(HeroineState& h, std::int64_t delta) { h.setHisNastr(h.HisNastr + delta); }

bool IsCompliment(std::string_view key) {
  if (OccursIn(key, "ТЫ ") &&
      OccursAny(key, {"КРАСИВ", " УМНА", "ХОРОШ", "ПРЕКРАСНА", "ЗАМЕЧАТЕЛЬНА"})) {
    return true;
  }
  // The negation test belongs to this route only: "Я НЕ ЛЮБЛЮ ТЕБЯ" is refused, while praise found
  // above has already returned.
  return OccursIn(key, "ЛЮБЛЮ") && OccursIn(key, "ТЕБЯ") && !OccursIn(key, " НЕ ");
}

}  // namespace

void ApplyWordEffects(HeroineState& h, const KeywordTables& slova, const BuiltinTables& tables,
                      const std::string& key, Turn& t) {
  // There is no break: two different stems in one phrase apply the whole penalty twice.
  for (const auto& stem : slova.Materno) {
    if (!Occurs(key, stem)) continue;
    t.Profanity = true;
    Shift(h.Nastr, -70);
    Shift(h.Otnosh, -150);
    MoveHisNastr(h, -20);
  }
  for (const auto& mark : tables.EmotionMarks) {
    if (!Occurs(key, mark.fragment)) continue;
    Shift(h.Nastr, mark.nastr);
    MoveHisNastr(h, mark.hisNastr);
  }
  Shift(h.Nastr, TableSum(slova.EmoGirl, key));
  Shift(h.Tvorch, TableSum(slova.Tvorch, key));
  Shift(h.Sexud, TableSum(slova.Sexud, key));
  // Applied line by line, not as a sum, because each step is limited. At the top of the range +10
  // and then -10 end 10 lower, where a sum would change nothing.
  for (const auto& line : slova.EmoYou) {
    if (Occurs(key, line.key)) MoveHisNastr(h, line.value);
  }
  Shift(h.Otnosh, TableSum(slova.Otnosh, key));
  if (IsCompliment(key)) {
    Shift(h.Nastr, 30);
    Shift(h.Otnosh, 50);
    Shift(h.Tvorch, 5);
    MoveHisNastr(h, 10);
  }
  if (OccursAny(key, {"НЕ ОБИЖАЙСЯ", "ИЗВИНИ", "ПРОСТИ"})) {
    Shift(h.Nastr, 3);
    Shift(h.Otnosh, 30);
  }
}

void ProfanityReaction(const KeywordTables& slova, Host& host, DialogueState& dlg, Turn& t) {
  if (!t.Profanity) return;
  const auto& replies = slova.MatReac;
  std::string reply;
  // With no replies loaded the answer is empty and the origin untouched, yet ReplyFound is set, so
  // later reply stages are skipped.
  if (!replies.empty()) {
    const int i = host.random(static_cast<int>(replies.size()));
    reply = replies[static_cast<std::size_t>(i)];
    t.origin = {"bad language", "MatReac #" + std::to_string(i), -1, i};
  }
  dlg.LastReply = reply;
  t.ReplyFound = true;
}

}  // namespace tav
