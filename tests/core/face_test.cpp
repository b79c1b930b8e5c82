// Her face: choosing a face, loading the custom pair, the chooser's name, applying a stored face.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/model.h"
#include "fake_host.h"
#include "game_folder.h"
#include "text/cp1251.h"

namespace tav {
namespace {

class Face : public ::testing::Test {
 protected:
  Face() : m(host) {}
  // Writes a file (making its folder) and lets it read as a picture.
  void picture(const std::string& path) {
    const std::filesystem::path p(path);
    if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
    testing::GameFolder::write(path, "x");
    host.pictures.push_back(path);
  }
  void expectNothingLoaded() const {
    EXPECT_TRUE(m.face.customAwake.empty());
    EXPECT_TRUE(m.face.customAsleep.empty());
    EXPECT_TRUE(m.profile.faceAwakeFile.empty());
    EXPECT_TRUE(m.profile.faceAsleepFile.empty());
    EXPECT_EQ(m.face.shown, 12);
  }
  testing::GameFolder folder;
  testing::FakeHost host;
  Model m;
};

TEST_F(Face, ChoosingAFaceChecksItAndShowsBothOfItsPictures) {
  EXPECT_EQ(m.face.shown, 12);  // the room's design face until one is chosen
  EXPECT_EQ(m.win.FaceNumber, 1);
  faceClick(m, 7);
  EXPECT_EQ(m.win.FaceNumber, 7);
  EXPECT_EQ(m.face.shown, 7);
  EXPECT_EQ(FaceAwake(m, m.face.shown), (Picture{"face7a", {}}));
  EXPECT_EQ(FaceAsleep(m, m.face.shown), (Picture{"face7b", {}}));
}

TEST_F(Face, TheCustomFaceShowsFaceTwelveUntilAPairIsLoaded) {
  faceClick(m, 36);
  EXPECT_EQ(FaceAwake(m, 36), (Picture{"face12a", {}}));
  EXPECT_EQ(FaceAsleep(m, 36), (Picture{"face12b", {}}));
}

TEST_F(Face, LoadingThePairStoresBothNamesAndShowsItWithoutCheckingIt) {
  picture("лица/мояa.ico");
  picture("лица/мояb.ico");
  host.fileAnswers = {"лица/мояa.ico"};
  faceClick(m, 5);
  ButtonFaceClick(m);

  ASSERT_EQ(host.fileDialogs.size(), 1u);
  ASSERT_EQ(host.fileDialogs[0].filters.size(), 1u);
  EXPECT_EQ(host.fileDialogs[0].filters[0].caption, "Лица (*a.ico)");
  EXPECT_EQ(host.fileDialogs[0].filters[0].patterns, "*a.ico");
  EXPECT_TRUE(host.errors.empty());
  // Kept in code page 1251, as the profile stores it.
  const std::string awake = ToCp1251("лица/мояa.ico");
  const std::string asleep = ToCp1251("лица/мояb.ico");
  EXPECT_EQ(m.profile.faceAwakeFile, awake);
  EXPECT_EQ(m.profile.faceAsleepFile, asleep);
  EXPECT_EQ(m.face.shown, 36);
  EXPECT_EQ(m.win.FaceNumber, 5);  // saved as her face only once its radio button is checked
  EXPECT_EQ(FaceAwake(m, 36), (Picture{"face36a", awake}));
  EXPECT_EQ(FaceAsleep(m, 36), (Picture{"face36b", asleep}));
}

// Choices that are passed over without a word: the custom face stays unloaded.
TEST_F(Face, ChoicesWithoutAMatchingAsleepFileAreIgnoredSilently) {
  struct Case {
    const char* what;
    std::vector<std::string> files;
    std::string chosen;
  };
  const Case cases[] = {
      {"cancelled", {"mya.ico", "myb.ico"}, ""},
      // The first "a.ico" is in the folder's name, so the partner sought is "pb.ico".
      {"folder named …a.icons", {"pa.icons/xa.ico", "pa.icons/xb.ico"}, "pa.icons/xa.ico"},
      {"ending in capitals", {"myA.ICO", "myB.ICO"}, "myA.ICO"},
      {"lower a, capital ICO", {"mya.ICO", "myb.ICO"}, "mya.ICO"},
      {"asleep file missing", {"solo a.ico"}, "solo a.ico"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testing::GameFolder fresh;
    testing::FakeHost h;
    Model model(h);
    for (const auto& f : c.files) {
      const std::filesystem::path p(f);
      if (p.has_parent_path()) std::filesystem::create_directories(p.parent_path());
      testing::GameFolder::write(f, "x");
      h.pictures.push_back(f);
    }
    h.fileAnswers = {c.chosen};
    ButtonFaceClick(model);
    EXPECT_TRUE(h.errors.empty());
    EXPECT_TRUE(model.face.customAwake.empty());
    EXPECT_TRUE(model.profile.faceAwakeFile.empty());
    EXPECT_TRUE(model.profile.faceAsleepFile.empty());
    EXPECT_EQ(model.face.shown, 12);
  }
}

// The awake picture is loaded before the asleep one is tried, and a failure stops there: what was
// loaded stays in face 36, but neither name is kept and the room keeps its face.
TEST_F(Face, APairThatIsNotBothPicturesIsReportedAndNotKept) {
  for (const char* notPicture : {"mya.ico", "myb.ico"}) {
    SCOPED_TRACE(notPicture);
    const bool awakeLoaded = std::string(notPicture) == "myb.ico";
    testing::GameFolder fresh;
    testing::FakeHost h;
    Model model(h);
    testing::GameFolder::write("mya.ico", "x");
    testing::GameFolder::write("myb.ico", "x");
    for (const char* f : {"mya.ico", "myb.ico"}) {
      if (std::string(f) != notPicture) h.pictures.push_back(f);
    }
    h.fileAnswers = {"mya.ico"};
    ButtonFaceClick(model);
    EXPECT_EQ(h.errors.size(), 1u);
    EXPECT_EQ(model.face.customAwake, awakeLoaded ? "mya.ico" : "");
    EXPECT_TRUE(model.face.customAsleep.empty());
    EXPECT_EQ(FaceAsleep(model, 36), (Picture{"face12b", {}}));
    EXPECT_TRUE(model.profile.faceAwakeFile.empty());
    EXPECT_TRUE(model.profile.faceAsleepFile.empty());
    EXPECT_EQ(model.face.shown, 12);
  }
}

TEST_F(Face, APathTheProfileCannotHoldIsReportedAndChangesNothing) {
  const std::string longFolder(200, 'd');
  const std::string longName = longFolder + "/" + std::string(60, 'x') + "a.ico";
  for (const std::string& awake : {std::string("顔a.ico"), longName}) {
    picture(awake);
    picture(awake.substr(0, awake.size() - 5) + "b.ico");
    host.fileAnswers = {awake};
    host.errors.clear();
    ButtonFaceClick(m);
    EXPECT_EQ(host.errors.size(), 1u) << awake;
    expectNothingLoaded();
  }
}

TEST_F(Face, OkGivesAnEmptyNameTheDefaultAndKeepsAnyOther) {
  m.win.HeroineNameEdit.clear();
  newfaceOKClick(m);
  EXPECT_EQ(m.win.HeroineNameEdit, ToCp1251("Тавиола 1.0"));
  m.win.HeroineNameEdit = ToCp1251("Маша");
  newfaceOKClick(m);
  EXPECT_EQ(m.win.HeroineNameEdit, ToCp1251("Маша"));
}

TEST_F(Face, AStoredNumberOutsideTheBuiltInFacesMeansTheCustomFace) {
  const std::pair<int, int> cases[] = {{1, 1}, {35, 35}, {12, 12}, {36, 36},
                                       {0, 36}, {37, 36}, {-5, 36}};
  for (const auto& [stored, face] : cases) {
    m.profile.face = stored;
    ApplyStoredFace(m);
    EXPECT_EQ(m.win.FaceNumber, face) << stored;
    EXPECT_EQ(m.face.shown, face) << stored;
  }
}

TEST_F(Face, AStoredPairLoadsOnlyWhenBothFilesExist) {
  picture("лица/мояa.ico");
  m.profile.face = 36;
  m.profile.faceAwakeFile = ToCp1251("лица/мояa.ico");
  m.profile.faceAsleepFile = ToCp1251("лица/мояb.ico");
  ApplyStoredFace(m);
  EXPECT_EQ(m.win.FaceNumber, 36);
  EXPECT_EQ(FaceAwake(m, 36), (Picture{"face12a", {}}));  // the asleep file is missing

  picture("лица/мояb.ico");
  ApplyStoredFace(m);
  EXPECT_TRUE(host.errors.empty());
  EXPECT_EQ(FaceAwake(m, 36), (Picture{"face36a", ToCp1251("лица/мояa.ico")}));
  EXPECT_EQ(FaceAsleep(m, 36), (Picture{"face36b", ToCp1251("лица/мояb.ico")}));

  // A later profile without a pair leaves the loaded one in face 36.
  m.profile.faceAwakeFile.clear();
  m.profile.faceAsleepFile.clear();
  ApplyStoredFace(m);
  EXPECT_EQ(FaceAwake(m, 36).file, ToCp1251("лица/мояa.ico"));
}

TEST_F(Face, AStoredPairThatIsNotAPictureIsReportedAndTheFaceStillApplied) {
  testing::GameFolder::write("mya.ico", "x");
  picture("myb.ico");
  m.profile.face = 9;
  m.profile.faceAwakeFile = "mya.ico";
  m.profile.faceAsleepFile = "myb.ico";
  ApplyStoredFace(m);
  EXPECT_EQ(host.errors.size(), 1u);
  EXPECT_TRUE(m.face.customAwake.empty());
  EXPECT_TRUE(m.face.customAsleep.empty());
  EXPECT_EQ(m.win.FaceNumber, 9);

  // An asleep picture that does not read leaves the awake one loaded, as in the chooser.
  picture("mya.ico");
  testing::GameFolder::write("myb.ico", "x");
  host.pictures = {"mya.ico"};
  ApplyStoredFace(m);
  EXPECT_EQ(host.errors.size(), 2u);
  EXPECT_EQ(FaceAwake(m, 36), (Picture{"face36a", "mya.ico"}));
  EXPECT_EQ(FaceAsleep(m, 36), (Picture{"face12b", {}}));
  EXPECT_EQ(m.win.FaceNumber, 9);
}

}  // namespace
}  // namespace tav
