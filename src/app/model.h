// The one aggregate that owns everything the program knows for the life of the process.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "dialogue/builtin_tables.h"
#include "state/heroine_state.h"
#include "state/menu_switches.h"
#include "state/protocol.h"
#include "app/view_mode.h"
#include "appearance/clothing.h"
#include "appearance/decoration.h"
#include "appearance/face.h"
#include "appearance/wardrobe.h"
#include "bases/bases_in_memory.h"
#include "bases/theme_bases.h"
#include "dialogue/dialog_log.h"
#include "dialogue/dialogue_state.h"
#include "dialogue/keyword_tables.h"
#include "dialogue/reaction_base.h"
#include "life/chat.h"
#include "life/clock.h"
#include "life/data_lists.h"
#include "profile/profile_record.h"

namespace tav {

class Host;

// Values of the windows' controls. The windows themselves are the front-ends'; what the user
// types or chooses in them lives here, named after the control. Texts are code page 1251.
struct WindowValues {
  // The user name window's edit, "NewName" to the console and in the window.
  std::string UserNameEdit;
  // The face chooser's name edit, "Newname" to the console and in the window: a different
  // control from the one above, whatever the case of its letters.
  std::string HeroineNameEdit;
  int FaceNumber = 1;  // the checked face 1..36, 36 the custom face
  // TGarderob: the chosen variant of each of the nine groups, 1-based.
  std::array<int, 9> GarderobSelection{1, 1, 1, 1, 1, 1, 1, 1, 1};
  // TSkorostForm
  int Skorost = 3;
  std::string ChatTime = "30";
  // TRaznicaRepl
  std::string KolvoAll = "6";
  std::string Kolvo = "1";
  // TChatFile
  std::string Imya = "chat.txt";
  // TForm1's hidden edits and size
  std::string etaigra = "main.t10";
  std::string Replika1;
  int Width = 753;
  int Height = 619;
  std::string Caption;  // UTF-8, as the title bar shows it
};

// The fourteen room colour settings (0x00BBGGRR) in the order the profile stores them.
std::array<std::int32_t, 14> DesignRoomColours();

struct Model {
  explicit Model(Host& platform);

  Host& host;

  HeroineState hero;
  DialogueState dlg;
  DialogLog Dialog;
  Protocol protokol;
  std::string Replika;  // the input line
  bool SayEnabled = true;
  TimerIntervals timers;
  ChatReports chatReports;
  // Set once "Выход" has saved and closed the main window: the front-end ends the process.
  bool quitRequested = false;

  ProfileRecord profile;
  SettingsRecord settings;
  MenuSwitches menu;
  WindowValues win;
  WindowLayout layout;

  ThemeBases themes;
  ReactionBase Reacword;
  std::vector<std::string> MemoSubj;
  BasesInMemory basesInMemory;
  SituationLists situations = LoadSituationLists();
  DataLists dannye = LoadDataLists();
  std::vector<std::string> MemoText;  // what her screen shows (TProga)
  BuiltinTables tables;
  KeywordTables slova;  // the never-shown window TSlova

  ClothingState clothes;
  WardrobeState wardrobe = DesignWardrobe();
  std::vector<std::string> GarderobType;
  std::vector<std::string> OdezhdaList;
  std::vector<std::string> notetext;  // her note (Tzapiska)
  std::string SpisokOdezhdy;
  std::string LastOdezhda;
  std::array<std::int32_t, 14> roomColours = DesignRoomColours();
  FaceState face;
  DecorationState decor;
};

}  // namespace tav
