// Her face: the 35 built-in faces, the custom face from a pair of files, and the face chooser.
#pragma once

#include <string>

#include "appearance/wardrobe.h"

namespace tav {

struct Model;

inline constexpr int kCustomFace = 36;

struct FaceState {
  // The face the room shows. The room is drawn with face 12 while the chooser has face 1 checked;
  // a start without a profile checks face 12 too, so that the exit saves the face she showed.
  int shown = 12;
  // The custom pair once loaded (code page 1251 paths); face 36 shows face 12's pictures until then.
  std::string customAwake;
  std::string customAsleep;
};

// The pictures of face N (1..36): awake (head and bath) and asleep. Face 36 shows the custom pair
// once loaded, and face 12's pictures until then.
Picture FaceAwake(const Model& m, int face);
Picture FaceAsleep(const Model& m, int face);

// A face's radio button in the chooser became checked: it is chosen and shown in the room.
void faceClick(Model& m, int face);
// "Обзор...": loads the custom face from "…a.ico" and its "…b.ico" partner, and shows it.
void ButtonFaceClick(Model& m);
// "OK" and Enter in the name: an empty name becomes the default; the chooser closes.
void newfaceOKClick(Model& m);
// Start-up and loading: the stored custom pair (when both files exist) and the stored face.
void ApplyStoredFace(Model& m);

}  // namespace tav
