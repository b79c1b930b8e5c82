// Her face: the built-in faces, the custom pair loaded from files, and the face chooser.
#include "appearance/face.h"

#include <optional>

#include "platform/host.h"
#include "app/model.h"
#include "appearance/decoration.h"
#include "text/cp1251.h"
#include "text/file_read.h"

namespace tav {
namespace {

constexpr int kFaceCount = 36;
// Face 36 holds face 12's pictures until a custom pair is loaded.
constexpr int kCustomStandIn = 12;

Picture BuiltinFace(int face, char state) {
  return {"face" + std::to_string(face) + state, {}};
}

}  // namespace

Picture FaceAwake(const Model& m, int face) {
  if (face != kCustomFace) return BuiltinFace(face, 'a');
  if (m.face.customAwake.empty()) return BuiltinFace(kCustomStandIn, 'a');
  return {"face36a", m.face.customAwake};
}

Picture FaceAsleep(const Model& m, int face) {
  if (face != kCustomFace) return BuiltinFace(face, 'b');
  if (m.face.customAsleep.empty()) return BuiltinFace(kCustomStandIn, 'b');
  return {"face36b", m.face.customAsleep};
}

void faceClick(Model& m, int face) {
  if (face < 1 || face > kFaceCount) return;
  m.win.FaceNumber = face;
  m.face.shown = face;
}

void ButtonFaceClick(Model& m) {
  FileDialog dialog;
  dialog.filters = {{"Лица (*a.ico)", "*a.ico"}};
  const std::string awake = m.host.chooseFile(dialog);
  if (awake.empty()) return;
  // The partner is found from the first "a.ico" anywhere in the path, exactly as written, so a
  // folder named "…a.icons" leads to a partner that does not exist and the choice is ignored.
  const std::size_t at = awake.find("a.ico");
  if (at == std::string::npos) return;
  const std::string asleep = awake.substr(0, at) + "b.ico";
  if (!FileExists(asleep)) return;

  const std::optional<std::string> awakeName = AcceptPictureFile(m, awake);
  if (!awakeName) return;
  // The awake picture is in face 36 before the asleep one is tried; if that one fails, it stays
  // there, but neither name is kept.
  m.face.customAwake = *awakeName;
  const std::optional<std::string> asleepName = AcceptPictureFile(m, asleep);
  if (!asleepName) return;
  m.profile.faceAwakeFile = *awakeName;
  m.face.customAsleep = m.profile.faceAsleepFile = *asleepName;
  // Shown, not chosen: it is saved as her face only once its radio button is checked.
  m.face.shown = kCustomFace;
}

void newfaceOKClick(Model& m) {
  if (m.win.HeroineNameEdit.empty()) m.win.HeroineNameEdit = ToCp1251("Тавиола 1.0");
}

void ApplyStoredFace(Model& m) {
  const ProfileRecord& r = m.profile;
  const std::string awake = ToUtf8(r.faceAwakeFile);
  const std::string asleep = ToUtf8(r.faceAsleepFile);
  if (!r.faceAwakeFile.empty() && !r.faceAsleepFile.empty() && FileExists(awake) &&
      FileExists(asleep) && AcceptPictureFile(m, awake)) {
    // As in the chooser: an asleep picture that does not read leaves the awake one loaded.
    m.face.customAwake = r.faceAwakeFile;
    if (AcceptPictureFile(m, asleep)) m.face.customAsleep = r.faceAsleepFile;
  }
  faceClick(m, (r.face >= 1 && r.face < kCustomFace) ? r.face : kCustomFace);
}

}  // namespace tav
