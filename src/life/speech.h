// What she says by herself when the user has been quiet for a while.
#pragma once

#include <vector>
#include <string>

namespace tav {

struct Model;

struct SpeechChoice {
  const std::vector<std::string>* list = nullptr;  // nullptr: she keeps quiet
  const char* name = "";
  int label = -1;  // which label of the data window it has (SpeechListLabel)
};

// The list her condition and the two moods call for.
SpeechChoice SpeechList(Model& m);
// One chance to speak, taken by the chat timer while chat with other programs is off.
void SpontaneousSpeech(Model& m);

}  // namespace tav
