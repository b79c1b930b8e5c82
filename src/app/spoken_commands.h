// Requests she carries out when the user asks in words, and the data panel's code phrases.
#pragma once

#include <string>

namespace tav {

struct Model;
struct Turn;

void DataPanelCommands(Model& m, const std::string& P);
void SilenceAndRepeat(Model& m, Turn& t);
void SpokenCommands(Model& m, Turn& t);

}  // namespace tav
