// Where a line she says came from, kept beside the dialog log and told to the user on asking.
#pragma once

#include <string>

namespace tav {

// The user's own lines and notices have an empty stage.
struct LineOrigin {
  std::string stage;   // "reaction base", "theme reply", ... (plain ASCII)
  std::string detail;  // the entry, list or rule that gave it, code page 1251
  // The list it was drawn from, for telling the user in words: a theme base for the stages that
  // draw from one, a list of what she says by herself, a clothing item; -1 for none.
  int list = -1;
  int line = -1;         // the line of that list or base, counted from 0; -1 for none
  bool badMood = false;  // a theme base's bad-mood list
};

}  // namespace tav
