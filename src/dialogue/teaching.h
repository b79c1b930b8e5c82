// How she learns: teaching commands, auto-teach and theme phrases, and the switches of teaching.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "bases/theme_bases.h"
#include "dialogue/dialog_log.h"
#include "dialogue/dialogue_state.h"
#include "state/menu_switches.h"

namespace tav {

class ReactionBase;

// "..+", ".." and "." at the start of a phrase; true when the phrase was one of them. The last two
// teach only while the base is in memory (`reacTeach`).
bool TeachingCommand(ReactionBase& base, DialogueState& dlg, DialogLog& log, bool reacTeach,
                     const std::string& P);

// The keyword counts of "Ключевые слова", within their bounds: KolvoAll 1..20, Kolvo 1..KolvoAll.
struct KeywordCounts {
  int all = 6;
  int differing = 1;
};
// The counts as the window's two fields hold them; a field that is no number keeps its default.
KeywordCounts KeywordCountsOf(std::string_view all, std::string_view differing);

// Learns the user's phrase as an answer to her last reply.
void AutoTeachStep(ReactionBase& base, DialogueState& dlg, const MenuSwitches& menu,
                   KeywordCounts counts, const std::string& P);
// Keeps the user's phrase in the lists of the themes it touched (`teach` is the switch of theme
// phrases; a rude phrase is never kept), in the good lists while the user's mood is good.
void LearnThemePhrases(ThemeBases& themes, const DialogueState& dlg, bool teach, bool profanity,
                       std::int32_t hisNastr, const std::string& P, const std::string& source);

// The enabled states that follow ReacTeach and AutoTeach.
void UpdateTeachingEnabledStates(MenuSwitches& s);
// "Разрешить автообучение репликам", with the states that follow it.
void ToggleAutoTeach(MenuSwitches& s);
// "Режим обучающего диалога": off, or a new dialog and the switches a teaching dialog needs.
void ToggleTeachingDialog(MenuSwitches& s, DialogueState& dlg, DialogLog& log);
// "Начать новый диалог": a fresh context for the conversation.
void StartNewDialog(DialogueState& dlg, DialogLog& log);

}  // namespace tav
