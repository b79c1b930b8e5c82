// Whether the reaction base and the theme lists in memory hold what reacword.wrd and main.sbj
// hold, so that no save writes either file over content the program never read.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tav {

struct Model;

struct BasesInMemory {
  // The file exists but its content is not in memory: the main save must not write over it.
  bool reacwordUnread = false;
  bool themesUnread = false;
  // Reacword's version when it last matched reacword.wrd; another version is unsaved teaching.
  std::optional<std::uint64_t> reacwordMatched;
  // The combined theme text when it last matched main.sbj.
  std::optional<std::vector<std::string>> themesMatched;
};

// Every path that turns ReacTeach on — the menu, the profile at start-up, tav10.dat, opening a
// personality — calls this. A list that holds unsaved teaching stays as it is; any other is
// (re)read from its file, and a file that cannot be read is set aside so a save cannot replace it.
void LoadTeachingBases(Model& m);
// Start-up has read each file under the profile's ReacTeach (true), or has left it alone (false):
// a file left alone that is still there is unread.
void TeachingBasesAtStartup(Model& m, bool reacwordRead, bool themesRead);
// The main save wrote reacword.wrd, or main.sbj, from the lists.
void ReacwordSaved(Model& m);
void ThemesSaved(Model& m);

}  // namespace tav
