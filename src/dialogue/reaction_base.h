// The learnable reaction base: keyword entries with their answer variants.
#pragma once

namespace tav {

struct Model;
struct Turn;

// Looks for the first entry whose keywords the phrase holds and answers with one of its variants.
void ReactionBaseReply(Model& m, Turn& t);

}  // namespace tav
