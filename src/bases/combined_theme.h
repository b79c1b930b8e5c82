// The combined theme file: every editable phrase list in one text, each line tagged with its list.
#pragma once

#include <string>
#include <vector>

namespace tav {

struct Model;

// The text MakeSubjClick would put into MemoSubj, leaving MemoSubj as it is.
std::vector<std::string> CombinedThemeText(Model& m);

// Rebuilds MemoSubj from the 66 theme lists and the ten situation lists.
void MakeSubjClick(Model& m);
// Replaces those lists from MemoSubj; lines with an unknown tag are skipped.
void FromSubjClick(Model& m);

}  // namespace tav
