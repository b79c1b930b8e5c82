// The learnable reaction base: keyword entries with their answer variants.
#include "dialogue/reaction_base.h"

namespace tav {

// The base is loaded and saved already; answering from it comes with the dialogue engine.
void ReactionBaseReply(Model&, Turn&) {}

}  // namespace tav
