// Whether the reaction base and the theme lists in memory hold what reacword.wrd and main.sbj hold.
#include "bases/bases_in_memory.h"

#include "app/list_files.h"
#include "app/model.h"
#include "bases/combined_theme.h"
#include "text/file_names.h"
#include "text/file_read.h"

namespace tav {
namespace {

bool ReacwordUnsaved(const Model& m) {
  const auto& matched = m.basesInMemory.reacwordMatched;
  return matched && m.Reacword.version() != *matched;
}

bool ThemesUnsaved(Model& m) {
  const auto& matched = m.basesInMemory.themesMatched;
  return matched && CombinedThemeText(m) != *matched;
}

// A missing file, or one moved aside, leaves the list as it is: nothing is left that a save could
// write over. A file that could neither be read nor moved stays unread.
void ReadReacword(Model& m) {
  const ListRead read =
      ReadListOrSetAside(m, ExistingName("reacword.wrd"), m.Reacword.entries(), "база реплик осталась прежней");
  m.basesInMemory.reacwordUnread = read == ListRead::Kept;
  if (read != ListRead::Kept) ReacwordSaved(m);
}

void ReadThemes(Model& m) {
  const ListRead read =
      ReadListOrSetAside(m, ExistingName("main.sbj"), m.MemoSubj,
                         "словари и списки её фраз остались прежними");
  if (read == ListRead::Read) FromSubjClick(m);
  m.basesInMemory.themesUnread = read == ListRead::Kept;
  if (read != ListRead::Kept) ThemesSaved(m);
}

}  // namespace

void LoadTeachingBases(Model& m) {
  // Switching teaching off and on again must not drop what she was taught since the last save;
  // saving it instead would write files while MustSave may be off.
  if (!ReacwordUnsaved(m)) ReadReacword(m);
  if (!ThemesUnsaved(m)) ReadThemes(m);
}

void TeachingBasesAtStartup(Model& m, bool reacwordRead, bool themesRead) {
  m.basesInMemory.reacwordUnread = !reacwordRead && FileExists(ExistingName("reacword.wrd"));
  m.basesInMemory.themesUnread = !themesRead && FileExists(ExistingName("main.sbj"));
  if (!m.basesInMemory.reacwordUnread) ReacwordSaved(m);
  if (!m.basesInMemory.themesUnread) ThemesSaved(m);
}

void ReacwordSaved(Model& m) { m.basesInMemory.reacwordMatched = m.Reacword.version(); }

void ThemesSaved(Model& m) { m.basesInMemory.themesMatched = CombinedThemeText(m); }

}  // namespace tav
