// The wardrobe editor's model: variant choices, picture slots and what the room items show.
#include "appearance/wardrobe.h"

#include "platform/host.h"
#include "app/model.h"
#include "appearance/clothing.h"
#include "app/life_operations.h"
#include "text/chosen_files.h"
#include "text/cp1251.h"
#include "text/file_read.h"

namespace tav {
namespace {

// Keeps a row of editor picture slots and copies chosen ones into the items the room shows. Slots
// below 60 hold the variants of nine groups, one of which is shown per group; the later slots each
// belong to one item. File names are stored in the profile, loaded into the editor by
// GarderPrimenClick, and reach the room through GroupApply and ShowReplaceable. A change to an
// editor slot therefore stays out of the room until one of these copies it.
constexpr std::array<const char*, kVariantGroups> kGroupStems = {
    "maikaa", "maikab", "maikac", "maikad", "ubkaa", "ubkab", "ubkac", "ubkad", "ubkae"};
// Parallel to kGroupStems: group 4 has the pictures ubkaa1 to ubkaa6 and dresses the item ubka1.
constexpr std::array<const char*, kVariantGroups> kGroupItems = {
    "maika13", "maika14", "maika15", "maika16", "ubka1", "ubka2", "ubka3", "ubka4", "ubka5"};
// The 18 replaceable pictures, in slot order from slot 60.
constexpr std::array<const char*, 18> kReplaceable = {
    "trus1",  "trus2",  "trus3",  "lif1",   "lif2",   "lif3",   "maika1", "maika2",  "maika11",
    "maika3", "maika4", "maika5", "maika6", "maika7", "maika8", "maika9", "maika10", "maika12"};

// Group 0 takes slots 0 to 11 and the others six each, so group 1 starts at 12, group 2 at 18 and
// group 8 at 54, ending at 59.
int FirstSlot(int group) { return group == 0 ? 0 : 12 + 6 * (group - 1); }

void ShowReplaceable(Model& m) {
  for (std::size_t r = 0; r < kReplaceable.size(); ++r) {
    m.wardrobe.items[static_cast<std::size_t>(ItemIndex(kReplaceable[r]))] =
        m.wardrobe.editor[kVariantPictures + r];
  }
}

bool IsReplaceableTop(int slot) { return slot >= 66; }

}  // namespace

int VariantCount(int group) { return group == 0 ? 12 : 6; }

// The group is the last one starting at or before the slot: slot 20 falls in group 2, which starts
// at 18, and gives maikac3. Slot 67 is past the variants and gives maika2.
std::string EditorPictureName(int slot) {
  if (slot >= kVariantPictures) return kReplaceable[static_cast<std::size_t>(slot - kVariantPictures)];
  int group = 0;
  while (group + 1 < kVariantGroups && FirstSlot(group + 1) <= slot) ++group;
  return kGroupStems[static_cast<std::size_t>(group)] + std::to_string(slot - FirstSlot(group) + 1);
}

int GroupItem(int group) { return ItemIndex(kGroupItems[static_cast<std::size_t>(group)]); }

// Variants count from 1, slots from 0: variant 3 of group 2 is 18 + 3 - 1 = 20.
int VariantSlot(int group, int variant) { return FirstSlot(group) + variant - 1; }

WardrobeState DesignWardrobe() {
  WardrobeState w;
  for (int slot = 0; slot < kEditorPictures; ++slot) {
    w.editor[static_cast<std::size_t>(slot)].builtin = EditorPictureName(slot);
  }
  for (int item = 0; item < kItemCount; ++item) {
    w.items[static_cast<std::size_t>(item)].builtin = std::string(ItemName(item));
  }
  return w;
}

// The file names must be cleared before GarderPrimenClick, which reloads from them. The variant
// items keep their present pictures until GroupApply runs for them.
void SbrosClick(Model& m) {
  for (auto& slot : m.profile.wardrobeFiles) slot.clear();
  m.GarderobType.assign(kReplaceableTops, "i");
  ButtonGardHeightClick(m);
  GarderPrimenClick(m);
}

void GarderPrimenClick(Model& m) {
  // Every slot returns to its built-in picture first, so a file dropped from the profile does not
  // linger in the editor.
  for (int slot = 0; slot < kEditorPictures; ++slot) {
    m.wardrobe.editor[static_cast<std::size_t>(slot)] = {EditorPictureName(slot), {}};
  }
  for (int slot = 0; slot < kEditorPictures; ++slot) {
    const std::string& file = m.profile.wardrobeFiles[static_cast<std::size_t>(slot)];
    const std::string path = ToUtf8(file);
    // A slot whose file is gone keeps its name and the built-in picture.
    if (file.empty() || !FileExists(path)) continue;
    if (!m.host.isPicture(path)) {
      m.host.ioError(NotAPicture(path,
                                 "Одежда из этого и следующих файлов не загружена, и гардероб не обновлён. "
                                 "Выберите картинку заново двойным щелчком в окне «Гардероб»."));
      // Slots before this one keep their loaded files, but the room items are left untouched.
      return;
    }
    m.wardrobe.editor[static_cast<std::size_t>(slot)].file = file;
  }
  ShowReplaceable(m);
}

// An out-of-range selection means the last variant, so 0 gives 12 in group 0 and 6 elsewhere.
int ChosenVariant(const Model& m, int group) {
  const int n = m.win.GarderobSelection[static_cast<std::size_t>(group)];
  return (n >= 1 && n <= VariantCount(group)) ? n : VariantCount(group);
}

void GroupApply(Model& m, int group) {
  const int variant = ChosenVariant(m, group);
  m.wardrobe.items[static_cast<std::size_t>(GroupItem(group))] =
      m.wardrobe.editor[static_cast<std::size_t>(VariantSlot(group, variant))];
}

void primenitClick(Model& m) {
  for (int group = 0; group < kVariantGroups; ++group) GroupApply(m, group);
  ShowReplaceable(m);
}

void PictureDblClick(Model& m, int slot) {
  FileDialog dialog;
  if (IsReplaceableTop(slot)) {
    dialog.filters = {{"All (*.bmp;*.ico;*.emf;*.wmf)", "*.bmp;*.ico;*.emf;*.wmf"},
                      {"Bitmaps (*.bmp)", "*.bmp"},
                      {"Icons (*.ico)", "*.ico"}};
  } else {
    dialog.filters = {{"Icons (*.ico)", "*.ico"}};
  }
  const std::string path = m.host.chooseFile(dialog);
  if (!path.empty()) {
    const auto name = ToCp1251Exact(path);
    if (!name || name->size() > 255) {
      m.host.ioError(NameCannotBeKept(path, "Картинка в гардеробе осталась прежней."));
    } else if (!m.host.isPicture(path)) {
      m.host.ioError(NotAPicture(path, "Картинка в гардеробе осталась прежней."));
    } else {
      m.wardrobe.editor[static_cast<std::size_t>(slot)].file = *name;
      m.profile.wardrobeFiles[static_cast<std::size_t>(slot)] = *name;
      if (IsReplaceableTop(slot)) {
        // Only an exact lower-case ".ico" counts as an icon-sized picture.
        const bool icon = name->size() >= 4 && name->compare(name->size() - 4, 4, ".ico") == 0;
        // A short list is filled up to the twelve tops; lines after the twelfth are kept.
        if (m.GarderobType.size() < kReplaceableTops) m.GarderobType.resize(kReplaceableTops, "i");
        m.GarderobType[static_cast<std::size_t>(slot - 66)] = icon ? "i" : "b";
      }
    }
  }
  // Runs even when the dialog was cancelled or the file refused.
  if (IsReplaceableTop(slot)) ButtonGardHeightClick(m);
}

void obnovkaClick(Model& m) {
  openshkafClick(m);
  m.host.showModal(ModalWindow::TGarderob);
  // Applied however the window was closed, since its result is not looked at.
  primenitClick(m);
}

void SamostGarderobClick(Model& m) {
  if (m.menu.OdnaOdezhda) return;
  // Draws a slot, not a group, so group 0 owns twelve of the sixty outcomes. A draw of 20 selects
  // variant 3 of group 2.
  const int r = m.host.random(kVariantPictures);
  int group = 0;
  while (group + 1 < kVariantGroups && FirstSlot(group + 1) <= r) ++group;
  m.win.GarderobSelection[static_cast<std::size_t>(group)] = r - FirstSlot(group) + 1;
  primenitClick(m);
  Shift(m.hero.Nastr, 50);
  Shift(m.hero.Tvorch, 20);
}

// Corrects the stored numbers as ChosenVariant does, but also writes the corrected value into the
// selection.
void ApplyStoredVariants(Model& m, const std::array<int, kVariantGroups>& stored) {
  for (int g = 0; g < kVariantGroups; ++g) {
    const int n = stored[static_cast<std::size_t>(g)];
    m.win.GarderobSelection[static_cast<std::size_t>(g)] =
        (n >= 1 && n <= VariantCount(g)) ? n : VariantCount(g);
    GroupApply(m, g);
  }
}

}  // namespace tav
