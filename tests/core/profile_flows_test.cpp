// New game and the main save: which files are written, what they hold, and failures.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/model.h"
#include "app/startup.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/profile_flows.h"
#include "text/cp1251.h"

namespace tav {
namespace {

using testing::FakeHost;
using testing::GameFolder;

class ProfileFlowsTest : public ::testing::Test {
 protected:
  ProfileFlowsTest() { FormShow(m); }

  GameFolder folder;
  FakeHost host;
  Model m{host};
};

TEST_F(ProfileFlowsTest, MainSaveWritesTheBasesOnlyWithMustSaveAndReacTeach) {
  GameFolder::write("reacword.wrd", "kept\r\n");
  m.Reacword = {"new"};
  for (const auto& [mustSave, reacTeach] : {std::pair{true, false}, {false, true}}) {
    m.menu.MustSave = mustSave;
    m.menu.ReacTeach = reacTeach;
    ASSERT_TRUE(sohrClick(m));
    EXPECT_EQ(GameFolder::read("reacword.wrd"), "kept\r\n");
    EXPECT_FALSE(GameFolder::exists("main.sbj"));
  }
  m.menu.MustSave = m.menu.ReacTeach = true;
  m.themes[SubjectBase(2)].MemoBad = {"x"};
  ASSERT_TRUE(sohrClick(m));
  EXPECT_EQ(GameFolder::read("reacword.wrd"), "new\r\n");
  EXPECT_NE(GameFolder::read("main.sbj").find("subj02_b||x\r\n"), std::string::npos);
}

TEST_F(ProfileFlowsTest, MainSaveStoresTheLiveStateInBothRecords) {
  m.hero.HeroineName = ToCp1251("Маша");
  m.win.UserNameEdit = ToCp1251("Очень-очень-длинное-имя-человека-без-конца");
  m.hero.Otnosh = -7;
  m.win.FaceNumber = 36;
  m.menu.Teach = true;
  m.menu.showroom = false;
  m.win.ChatTime = "45";
  m.win.Kolvo = "not a number";
  ASSERT_TRUE(sohrClick(m));
  const auto profile = DecodeProfile(GameFolder::read("main.t10"));
  const auto settings = DecodeSettings(GameFolder::read("tav10.dat"));
  ASSERT_TRUE(profile && settings);
  EXPECT_EQ(ToUtf8(profile->heroineName), "Маша");
  EXPECT_EQ(ToUtf8(profile->userName), "Очень-очень-длинное-имя-челове");
  EXPECT_EQ(profile->params[7], -7);
  EXPECT_EQ(profile->face, 36);
  EXPECT_TRUE(profile->Teach);
  EXPECT_EQ(settings->viewMode, 1);
  EXPECT_EQ(settings->chatInterval, 45);
  EXPECT_EQ(settings->kolvo, 1);  // not a number: the last stored value stays
  EXPECT_TRUE(settings->Teach);
}

// The chooser's faces 1 to 35 are stored by number; anything else is the user's own face, 36.
TEST_F(ProfileFlowsTest, EveryFaceOfTheChooserIsStoredAsItself) {
  for (const auto& [chosen, stored] : {std::pair{1, 1}, {34, 34}, {35, 35}, {36, 36}, {0, 36}}) {
    m.win.FaceNumber = chosen;
    ASSERT_TRUE(sohrClick(m));
    const auto profile = DecodeProfile(GameFolder::read("main.t10"));
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->face, stored) << "face " << chosen;
  }
}

// Every check mark a save stores: a flag the save forgot to write would quietly fall back to its
// default at the next start. Each flag is flipped alone, saved, read from the bytes, and found
// again after a restart.
struct SavedFlag {
  const char* name;
  bool MenuSwitches::*menu;
  bool ProfileRecord::*profile;    // nullptr: not in main.t10
  bool SettingsRecord::*settings;  // nullptr: not in tav10.dat
};

constexpr SavedFlag kSavedFlags[] = {
    {"vestiprotokol", &MenuSwitches::vestiprotokol, &ProfileRecord::vestiprotokol, nullptr},
    {"bathshtora", &MenuSwitches::bathshtora, &ProfileRecord::bathshtora, nullptr},
    {"showoboi", &MenuSwitches::showoboi, &ProfileRecord::showoboi, nullptr},
    {"OdnaOdezhda", &MenuSwitches::OdnaOdezhda, &ProfileRecord::OdnaOdezhda, nullptr},
    {"zagrsamost", &MenuSwitches::zagrsamost, &ProfileRecord::zagrsamost, &SettingsRecord::zagrsamost},
    {"Teach", &MenuSwitches::Teach, &ProfileRecord::Teach, &SettingsRecord::Teach},
    {"ReacTeach", &MenuSwitches::ReacTeach, &ProfileRecord::ReacTeach, &SettingsRecord::ReacTeach},
    {"MustSave", &MenuSwitches::MustSave, &ProfileRecord::MustSave, &SettingsRecord::MustSave},
    {"WriteName", &MenuSwitches::WriteName, nullptr, &SettingsRecord::WriteName},
    {"OneLine", &MenuSwitches::OneLine, nullptr, &SettingsRecord::OneLine},
    {"ChatRandom", &MenuSwitches::ChatRandom, nullptr, &SettingsRecord::ChatRandom},
    {"AutoTeach", &MenuSwitches::AutoTeach, nullptr, &SettingsRecord::AutoTeach},
    {"PoluNewRepl", &MenuSwitches::PoluNewRepl, nullptr, &SettingsRecord::PoluNewRepl},
    {"NewVariantRepl", &MenuSwitches::NewVariantRepl, nullptr, &SettingsRecord::NewVariantRepl},
    {"SleepSay", &MenuSwitches::SleepSay, nullptr, &SettingsRecord::SleepSay},
    {"lichnbase", &MenuSwitches::lichnbase, nullptr, &SettingsRecord::lichnbase},
};

TEST(MainSaveFlags, EveryStoredCheckMarkSurvivesASaveAndARestart) {
  for (const SavedFlag& flag : kSavedFlags) {
    SCOPED_TRACE(flag.name);
    GameFolder folder;
    FakeHost host;
    bool flipped = false;
    {
      Model m(host);
      FormShow(m);
      flipped = !(m.menu.*flag.menu);
      m.menu.*flag.menu = flipped;
      ASSERT_TRUE(sohrClick(m));
    }
    const auto profile = DecodeProfile(GameFolder::read("main.t10"));
    const auto settings = DecodeSettings(GameFolder::read("tav10.dat"));
    ASSERT_TRUE(profile && settings);
    if (flag.profile) {
      EXPECT_EQ((*profile).*flag.profile, flipped) << "main.t10";
    }
    if (flag.settings) {
      EXPECT_EQ((*settings).*flag.settings, flipped) << "tav10.dat";
    }
    Model restarted(host);
    FormShow(restarted);
    EXPECT_EQ(restarted.menu.*flag.menu, flipped) << "after a restart";
  }
}

// Saving under another name refreshes only OdnaOdezhda of the record: the other seven flags stay as
// the record was last loaded, whatever the menu shows now, and the settings file is not written.
TEST(SaveAsFlags, OnlyTheOneOutfitFlagFollowsTheMenu) {
  GameFolder folder;
  FakeHost host;
  Model m(host);
  FormShow(m);
  const ProfileRecord loaded = m.profile;
  for (const SavedFlag& flag : kSavedFlags) m.menu.*flag.menu = !(m.menu.*flag.menu);
  host.fileAnswers = {"other.t10"};
  saveasClick(m);
  ASSERT_TRUE(host.errors.empty());
  const auto written = DecodeProfile(GameFolder::read("other.t10"));
  ASSERT_TRUE(written);
  for (const SavedFlag& flag : kSavedFlags) {
    if (!flag.profile) continue;
    const bool expected = flag.profile == &ProfileRecord::OdnaOdezhda ? m.menu.OdnaOdezhda : loaded.*flag.profile;
    EXPECT_EQ((*written).*flag.profile, expected) << flag.name;
  }
  EXPECT_FALSE(GameFolder::exists("tav10.dat"));
  EXPECT_FALSE(GameFolder::exists("main.t10"));
}

// A save that cannot write reports the file and leaves the old one whole.
TEST_F(ProfileFlowsTest, FailedWriteIsReportedAndKeepsTheOldFile) {
  ASSERT_TRUE(sohrClick(m));
  const std::string before = GameFolder::read("main.t10");
  std::filesystem::remove("main.clo");
  std::filesystem::create_directory("main.clo");  // the companion cannot be replaced
  m.hero.Sytost = 1;
  EXPECT_FALSE(sohrClick(m));
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("main.clo"), std::string::npos);
  EXPECT_NE(GameFolder::read("main.t10"), before);  // written before the failure
  EXPECT_EQ(GameFolder::read("tav10.dat").size(), kSettingsRecordSize);
}

TEST_F(ProfileFlowsTest, NewGameFromTheMenuAsksForANameAndRestoresTheStandardWardrobe) {
  m.OdezhdaList = {" trus1 "};
  m.menu.OdnaOdezhda = true;
  m.GarderobType = {"b"};
  m.profile.wardrobeFiles[5] = "pic.ico";
  m.hero.place = Place::Bath;
  m.hero.Sytost = 3;
  host.onModal = [this](ModalWindow w) {
    EXPECT_EQ(w, ModalWindow::Tnewface);
    EXPECT_EQ(ToUtf8(m.win.HeroineNameEdit), "Тавиола 1.0");
    m.win.HeroineNameEdit = ToCp1251("Новенькая");
    return ModalClose::Ok;
  };
  m.protokol.clear();
  newgameClick(m, NewGameSender::novaja);
  EXPECT_EQ(ToUtf8(m.hero.HeroineName), "Новенькая");
  EXPECT_EQ(m.win.Caption, "Тавиола 1.0 - Новенькая");
  EXPECT_FALSE(m.menu.OdnaOdezhda);
  EXPECT_TRUE(m.OdezhdaList.empty());
  EXPECT_EQ(m.GarderobType, std::vector<std::string>(12, "i"));
  EXPECT_TRUE(m.profile.wardrobeFiles[5].empty());
  EXPECT_EQ(m.hero.place, Place::Wardrobe);
  EXPECT_EQ(m.hero.Sytost, 500);
  EXPECT_TRUE(m.Dialog.empty());
  ASSERT_GE(m.protokol.size(), 3u);
  EXPECT_EQ(ToUtf8(m.protokol[0]), "Новая игра.");
  EXPECT_EQ(ToUtf8(m.protokol[1]), "Новое имя: Новенькая");
  EXPECT_EQ(ToUtf8(m.protokol[2]), "Новенькая подошла к шкафу.");
}

// OK with an empty name gives the default name; the close box takes the edit as it stands.
TEST_F(ProfileFlowsTest, TheChoosersOkGivesAnEmptyNameTheDefaultOne) {
  for (const auto close : {ModalClose::Ok, ModalClose::CloseBox}) {
    host.onModal = [this, close](ModalWindow) {
      m.win.HeroineNameEdit.clear();
      return close;
    };
    newgameClick(m, NewGameSender::novaja);
    EXPECT_EQ(ToUtf8(m.hero.HeroineName), close == ModalClose::Ok ? "Тавиола 1.0" : "");
  }
}

TEST_F(ProfileFlowsTest, NewGameAtStartUpKeepsTheOutfitListAndDrawsTheNextOutfit) {
  m.OdezhdaList = {"a", "b", "c"};
  host.draws = {2};
  newgameClick(m, NewGameSender::Main);
  EXPECT_EQ(m.OdezhdaList.size(), 3u);
  EXPECT_TRUE(host.modals.empty());
  EXPECT_EQ(host.drawRanges.front(), 3);
}

// A note left from the last game must not reopen with its old text in the new one.
TEST_F(ProfileFlowsTest, NewGameTakesTheNoteOffTheTableAndForgetsItsText) {
  for (const auto sender : {NewGameSender::Main, NewGameSender::novaja}) {
    m.hero.NoteOnTable = true;
    m.notetext = {"old", "", "note"};
    newgameClick(m, sender);
    EXPECT_FALSE(m.hero.NoteOnTable);
    EXPECT_TRUE(m.notetext.empty());
  }
}

TEST_F(ProfileFlowsTest, ChangingTheUserNameKeepsWhateverTheEditHolds) {
  host.onModal = [this](ModalWindow w) {
    EXPECT_EQ(w, ModalWindow::TChangeYourName);
    m.win.UserNameEdit = ToCp1251("Петя");
    return ModalClose::CloseBox;
  };
  redakYourNameClick(m);
  EXPECT_EQ(ToUtf8(m.win.UserNameEdit), "Петя");
}

}  // namespace
}  // namespace tav
