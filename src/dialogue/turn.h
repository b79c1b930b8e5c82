// What one turn of conversation keeps while its stages run.
#pragma once

#include <string>

#include "dialogue/dialog_log.h"

namespace tav {

struct Turn {
  std::string P;             // the phrase as typed
  bool ReplyFound = false;   // a reply is settled; later reply stages are skipped
  bool CommandDone = false;  // a spoken command was carried out
  bool Profanity = false;
  LineOrigin origin;         // where her reply came from
};

}  // namespace tav
