// The wardrobe editor's model: variant choices, the 78 picture slots and what the items show.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace tav {

struct Model;

inline constexpr int kVariantGroups = 9;
inline constexpr int kEditorPictures = 78;
inline constexpr int kVariantPictures = 60;

// A picture as the room view draws it: a file the user chose, else the built-in picture.
struct Picture {
  std::string builtin;  // name of a built-in picture ("maikab3")
  std::string file;     // code page 1251 path; empty for the built-in picture
  bool operator==(const Picture&) const = default;
};

struct WardrobeState {
  std::array<Picture, kEditorPictures> editor;  // in slot order
  std::array<Picture, 27> items;                // what each room item shows, in item order
};

// Number of variants of each group: the first top group has twelve, the others six.
int VariantCount(int group);
// The editor picture of slot k: "maikaa1" … "ubkae6", "trus1" … "lif3", "maika1" … "maika12".
std::string EditorPictureName(int slot);
// The room item a variant group dresses: maika13 … maika16, ubka1 … ubka5.
int GroupItem(int group);
// The slot of variant v (1-based) of a group.
int VariantSlot(int group, int variant);
// The chosen variant of a group (1-based); a selection outside the group means its last variant.
int ChosenVariant(const Model& m, int group);
// The built-in pictures every room item shows before the wardrobe is applied.
WardrobeState DesignWardrobe();

// Back to the built-in wardrobe: empty slots, every replaceable top an icon, rebuilt.
void SbrosClick(Model& m);
// Rebuilds the editor pictures from the built-in store and the slots, then shows the 18
// replaceable pictures in the room.
void GarderPrimenClick(Model& m);
// "Применить" and every closing of the editor: every group's chosen variant and the 18
// replaceable pictures go to the room.
void primenitClick(Model& m);
// A release on a group's frame applies that group alone.
void GroupApply(Model& m, int group);
// A double click on an editor picture loads a file into it.
void PictureDblClick(Model& m, int slot);
// "Обновить гардероб...": open the wardrobe, then the editor; closing it applies everything.
void obnovkaClick(Model& m);
// She changes one variant choice by herself (not while dressing from the outfit list).
void SamostGarderobClick(Model& m);
// Chooses the stored variant of each group; a number out of range means the group's last one.
void ApplyStoredVariants(Model& m, const std::array<int, kVariantGroups>& stored);

}  // namespace tav
