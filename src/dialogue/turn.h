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
  bool aborted = false;      // a file could not be read; the rest of the turn is skipped
  LineOrigin origin;         // where her reply came from
};

}  // namespace tav
