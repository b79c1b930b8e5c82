// What the user's words do to her and to the user's own mood.
#include "dialogue/word_effects.h"

#include <initializer_list>

#include "platform/host.h"
#include "app/model.h"
#include "dialogue/turn.h"
#include "text/cp1251.h"

namespace tav {
namespace {

bool OccursAny(std::string_view text, std::initializer_list<const char*> parts) {
  for (const char* part : parts) {
    if (Occurs(text, ToCp1251(part))) return true;
  }
  return false;
}

bool OccursIn(std::string_view text, const char* part) { return Occurs(text, ToCp1251(part)); }

// The user's mood is a track-bar position: every single change is limited to its range.
void MoveHisNastr(Model& m, std::int64_t delta) { m.hero.setHisNastr(m.hero.HisNastr + delta); }

bool IsCompliment(std::string_view key) {
  if (OccursIn(key, "ТЫ ") &&
      OccursAny(key, {"КРАСИВ", " УМНА", "ХОРОШ", "ПРЕКРАСНА", "ЗАМЕЧАТЕЛЬНА"})) {
    return true;
  }
  return OccursIn(key, "ЛЮБЛЮ") && OccursIn(key, "ТЕБЯ") && !OccursIn(key, " НЕ ");
}

}  // namespace

void ApplyWordEffects(Model& m, Turn& t) {
  const std::string& key = m.dlg.PhraseKey;
  HeroineState& h = m.hero;
  for (const auto& stem : m.slova.Materno) {
    if (!Occurs(key, stem)) continue;
    t.Profanity = true;
    Shift(h.Nastr, -70);
    Shift(h.Otnosh, -150);
    MoveHisNastr(m, -20);
  }
  for (const auto& mark : m.tables.EmotionMarks) {
    if (!Occurs(key, mark.fragment)) continue;
    Shift(h.Nastr, mark.nastr);
    MoveHisNastr(m, mark.hisNastr);
  }
  Shift(h.Nastr, TableSum(m.slova.EmoGirl, key));
  Shift(h.Tvorch, TableSum(m.slova.Tvorch, key));
  Shift(h.Sexud, TableSum(m.slova.Sexud, key));
  for (const auto& line : m.slova.EmoYou) {
    if (Occurs(key, line.key)) MoveHisNastr(m, line.value);
  }
  Shift(h.Otnosh, TableSum(m.slova.Otnosh, key));
  if (IsCompliment(key)) {
    Shift(h.Nastr, 30);
    Shift(h.Otnosh, 50);
    Shift(h.Tvorch, 5);
    MoveHisNastr(m, 10);
  }
  if (OccursAny(key, {"НЕ ОБИЖАЙСЯ", "ИЗВИНИ", "ПРОСТИ"})) {
    Shift(h.Nastr, 3);
    Shift(h.Otnosh, 30);
  }
}

void ProfanityReaction(Model& m, Turn& t) {
  if (!t.Profanity) return;
  const auto& replies = m.slova.MatReac;
  std::string reply;
  if (!replies.empty()) {
    const int i = m.host.random(static_cast<int>(replies.size()));
    reply = replies[static_cast<std::size_t>(i)];
    t.origin = {"bad language", "MatReac #" + std::to_string(i), -1, i};
  }
  m.dlg.LastReply = reply;
  t.ReplyFound = true;
}

}  // namespace tav
