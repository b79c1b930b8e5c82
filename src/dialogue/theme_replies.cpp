// Themes of the conversation and the replies drawn from the theme bases.
#include "dialogue/theme_replies.h"

#include "app/model.h"
#include "dialogue/turn.h"

namespace tav {

void DetectThemes(Model& m, Turn&) { ScoreThemes(m, m.dlg.PhraseKey); }

// She recognises no theme yet and keeps quiet when nothing else answers.
void ScoreThemes(Model&, std::string_view) {}
void LikingQuestions(Model&, Turn&) {}
void ThemeReply(Model&, Turn&) {}
void EmptyPhrase(Model&, Turn&) {}
void UpdateThemeMemory(Model&, const Turn&) {}

}  // namespace tav
