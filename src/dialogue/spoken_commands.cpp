// Requests she carries out when the user asks in words, and the data panel's code phrases.
#include "dialogue/spoken_commands.h"

namespace tav {

// Not understood yet: the phrase is taken as ordinary talk.
void DataPanelCommands(Model&, const std::string&) {}
void SilenceAndRepeat(Model&, Turn&) {}
void SpokenCommands(Model&, Turn&) {}

}  // namespace tav
