// Her face: built-in faces, the custom pair, the chooser.
#include "appearance/face.h"

#include "app/model.h"
#include "text/cp1251.h"
#include "text/text_file.h"

namespace tav {

Picture FaceAwake(const Model& m, int face) {
  if (face == kCustomFace && !m.face.customAwake.empty()) return {"face36a", m.face.customAwake};
  return {"face" + std::to_string(face) + "a", {}};
}

Picture FaceAsleep(const Model& m, int face) {
  if (face == kCustomFace && !m.face.customAsleep.empty()) return {"face36b", m.face.customAsleep};
  return {"face" + std::to_string(face) + "b", {}};
}

void faceClick(Model& m, int face) {
  m.win.FaceNumber = face;
  m.face.shown = face;
}

void ButtonFaceClick(Model&) {}

void newfaceOKClick(Model& m) {
  if (m.win.Newname.empty()) m.win.Newname = ToCp1251("Тавиола 1.0");
}

void ApplyStoredFace(Model& m) {
  const ProfileRecord& r = m.profile;
  if (FileExists(ToUtf8(r.faceAwakeFile)) && FileExists(ToUtf8(r.faceAsleepFile))) {
    m.face.customAwake = r.faceAwakeFile;
    m.face.customAsleep = r.faceAsleepFile;
  }
  faceClick(m, (r.face >= 1 && r.face <= 35) ? r.face : kCustomFace);
}

}  // namespace tav
