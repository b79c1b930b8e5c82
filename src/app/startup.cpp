// Start-up and shutdown: the exact order in which files and defaults make her first state.
#include "app/startup.h"

#include <cstdio>

#include "platform/host.h"
#include "app/model.h"
#include "app/record_fields.h"
#include "app/view_mode.h"
#include "appearance/clothing.h"
#include "appearance/decoration.h"
#include "appearance/face.h"
#include "appearance/wardrobe.h"
#include "bases/bases_in_memory.h"
#include "bases/combined_theme.h"
#include "bases/theme_bases.h"
#include "dialogue/reaction_file.h"
#include "app/list_files.h"
#include "app/profile_flows.h"
#include "text/cp1251.h"
#include "text/file_names.h"
#include "text/set_aside.h"
#include "text/atomic_write.h"
#include "text/file_read.h"

namespace tav {
namespace {

constexpr const char* kMainProfile = "main.t10";
constexpr const char* kSettingsFile = "tav10.dat";

// A file that exists but cannot be used would be overwritten by the next save; it is set aside
// under NAME.bad first (NAME.bad.1 and on when an earlier damaged copy is kept there), so
// whatever it held can still be recovered. `what` tells what is wrong with the file, `instead`
// how the game goes on without it.
void SetAsideDamaged(Model& m, const std::string& path, const std::string& what, const char* instead) {
  m.host.ioError(SetAsideMessage(what, SetAside(path), instead));
}

template <typename Record, typename Decode>
bool ReadRecord(Model& m, const std::string& path, Decode decode, Record& out, const char* instead) {
  std::string error;
  const auto bytes = ReadWholeFile(path, &error);
  if (!bytes) {
    SetAsideDamaged(m, path, error, instead);
    return false;
  }
  auto record = decode(*bytes);
  if (!record) {
    SetAsideDamaged(m, path, "Файл «" + path + "» повреждён (обрезан)", instead);
    return false;
  }
  out = std::move(*record);
  return true;
}

// A list that cannot be read starts empty or at its default, and the exit saves that: the
// unreadable file is set aside like a damaged record, or a passing read error would cost the
// user the whole list.
std::vector<std::string>& ListOf(std::vector<std::string>& list) { return list; }
ReactionList& ListOf(ReactionBase& base) { return base.entries(); }

template <typename List>
bool LoadListIfPresent(Model& m, const std::string& path, List& list, const char* instead) {
  if (!FileExists(path)) return false;
  std::string error;
  if (ReadList(path, ListOf(list), &error)) return true;
  SetAsideDamaged(m, path, error, instead);
  return false;
}

void DrawOutfit(Model& m) {
  if (m.OdezhdaList.empty()) return;
  const int i = m.host.random(static_cast<int>(m.OdezhdaList.size()));
  m.SpisokOdezhdy = m.OdezhdaList[static_cast<std::size_t>(i)];
}

// The record starts as the room is drawn before any profile: what a first exit saves is then the
// room that was on screen, and the next start shows the same one. The room hangs the built-in
// picture on the wall and has books on the shelf, so those two start at 2, not at the first choice.
void ResetDecorationOfRecord(ProfileRecord& r) {
  r.wallpaperFile.clear();
  r.wallPictureFile.clear();
  r.shelfFile.clear();
  for (auto& reserved : r.reserved) reserved.fill(0);
  r.bathFloor = r.rugSet = r.tablePicture = r.wallpaper = r.bedSet = 1;
  r.wallPicture = r.shelf = 2;
  for (auto& slot : r.wardrobeFiles) slot.clear();
}

// main.clo and main.clh. They are read whether or not main.t10 could be: the exit's save writes
// both, and would otherwise put an empty outfit list and the standard picture types over them.
void LoadOutfitFiles(Model& m) {
  if (LoadListIfPresent(m, ExistingName("main.clo"), m.OdezhdaList, "список одежды начат пустым")) {
    DrawOutfit(m);
  } else {
    m.menu.OdnaOdezhda = false;
  }
  if (!LoadListIfPresent(m, ExistingName("main.clh"), m.GarderobType, "гардероб взят стандартный")) {
    SbrosClick(m);
  }
  ButtonGardHeightClick(m);
  if (m.OdezhdaList.empty()) m.menu.OdnaOdezhda = false;
}

}  // namespace

void FormShow(Model& m) {
  // Half-written copies left by a save that was cut off (a power cut, a killed program).
  RemoveAbandonedTemporaries(".");
  m.GarderobType.clear();
  m.profile.faceAwakeFile.clear();
  m.profile.faceAsleepFile.clear();
  m.GarderobType.assign(12, "i");
  KolvoOdezhdyButtonClick(m);

  m.dlg.SlovaRepliki.clear();
  m.win.Replika1.clear();
  m.hero.ChatReplyPending = false;

  m.host.randomize();

  m.hero.HeroineName = ToCp1251("Тавиола 1.0");
  m.hero.UserName = ToCp1251("Человек");
  const std::string profilePath = ExistingName(kMainProfile);
  const bool hasProfile = FileExists(profilePath);
  // Without a profile the outfit list is empty, so dressing from it would put nothing on.
  if (!hasProfile) m.menu.OdnaOdezhda = false;

  newgameClick(m, NewGameSender::Main);
  ResetDecorationOfRecord(m.profile);

  if (hasProfile &&
      ReadRecord(m, profilePath, DecodeProfile, m.profile, "игра начата с настройками по умолчанию")) {
    // The start-up form of opening a personality: main.t10 with main.clo and main.clh.
    ApplyProfile(m, m.profile, RecordFlow::Startup, [&m] {
      LoadOutfitFiles(m);
      randodezhdaClick(m);
      randbelieClick(m);
    });
  } else {
    if (hasProfile) m.menu.OdnaOdezhda = false;
    // The room is drawn with face 12 while the chooser's first button is checked, and the save
    // stores the checked one: checking the face she shows keeps her face across the restart.
    faceClick(m, m.face.shown);
    GarderPrimenClick(m);
    LoadOutfitFiles(m);
  }

  m.menu.samost = m.menu.zagrsamost;
  m.dlg.MoodThreshold = kMoodThreshold;
  LoadThemeBases(m.themes, m.host);

  const bool themesRead =
      m.menu.ReacTeach &&
      LoadListIfPresent(m, ExistingName("main.sbj"), m.MemoSubj, "словари и списки её фраз начаты без него");
  if (themesRead) FromSubjClick(m);

  std::string error;
  const std::string basePath = ExistingName("reacword.wrd");
  // A base made here is known to be empty, as the list is: saving the list loses nothing.
  const bool baseMade = !FileExists(basePath) && WriteFileAtomic(basePath, {}, &error);
  if (!error.empty()) m.host.ioError(error + ". База реплик пока пуста.");
  m.Reacword.clear();
  const bool baseRead =
      m.menu.ReacTeach && LoadListIfPresent(m, basePath, m.Reacword, "база реплик начата пустой");
  TeachingBasesAtStartup(m, baseMade || baseRead, themesRead);

  m.tables = MakeBuiltinTables();

  const std::string settingsPath = ExistingName(kSettingsFile);
  if (FileExists(settingsPath) &&
      ReadRecord(m, settingsPath, DecodeSettings, m.settings,
                 "программа запущена с настройками по умолчанию")) {
    ApplySettings(m, m.settings);
  }
}

void FormClose(Model& m) { sohrClick(m); }

void QuitClick(Model& m) {
  sohrClick(m);
  FormClose(m);
  m.quitRequested = true;
}

}  // namespace tav
