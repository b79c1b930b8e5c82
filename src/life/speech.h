// What she says by herself when the user has been quiet for a while.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "life/data_lists.h"
#include "state/heroine_state.h"
#include "state/menu_switches.h"

namespace tav {

class Host;

struct SpeechChoice {
  const std::vector<std::string>* list = nullptr;  // nullptr: she keeps quiet
  const char* name = "";
  int label = -1;  // which label of the data window it has (SpeechListLabel)
};

// The list her condition and the two moods call for. Her pleasure ebbs a little as she speaks of it.
SpeechChoice SpeechList(HeroineState& h, const SituationLists& situations, const DataLists& lists,
                        bool autonomy);

// A line she says by herself, and where it came from: the list and its line counted from 0.
struct SpontaneousLine {
  std::string text;
  SpeechChoice from;
  int line = -1;
};
// One chance to speak, taken by the chat timer while chat with other programs is off: nothing
// unless she likes the user, he has been quiet, she is home and awake and her list has a line.
std::optional<SpontaneousLine> SpeakByHerself(HeroineState& h, const MenuSwitches& menu,
                                              const SituationLists& situations,
                                              const DataLists& lists, Host& host);

}  // namespace tav
