// New game, the main save, and the user's name.
#include "profile/profile_flows.h"

#include "app/host.h"
#include "app/model.h"
#include "appearance/clothing.h"
#include "appearance/wardrobe.h"
#include "bases/combined_theme.h"
#include "dialogue/say.h"
#include "life/food.h"
#include "life/places.h"
#include "life/tidying.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/text_file.h"

namespace tav {
namespace {

// Same limit as the name fields of the personality record, whose writer would cut a longer name
// anyway.
constexpr std::size_t kNameLength = 30;

// Counts bytes, so it suits text in code page 1251, one byte a character. A shorter or empty text
// comes back whole.
std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

// Shows the error itself, so a caller that gets false only has to stop.
bool Write(Model& m, const std::string& path, std::string_view bytes) {
  std::string error;
  if (WriteFileAtomic(path, bytes, &error)) return true;
  m.host.ioError(error);
  return false;
}

bool WriteList(Model& m, const std::string& path, const std::vector<std::string>& lines) {
  return Write(m, path, JoinLines(lines));
}

// An edit that does not hold a number keeps what the record last held.
std::int32_t NumberOr(const std::string& text, std::int32_t previous) {
  // With 20 in the record, an edit holding "abc" leaves 20.
  return ParseDecimal(text).value_or(previous);
}

// Packs two switches into one number: room alone gives 2, parameters alone 1, both 3, neither 0.
std::int32_t ViewMode(const MenuSwitches& menu) {
  return (menu.showroom ? 2 : 0) + (menu.showparametr ? 1 : 0);
}

}  // namespace

// HeroineName is held in code page 1251 and the caption in UTF-8. The caption is a copy, so call
// this again after the name changes.
void SetCaption(Model& m) { m.win.Caption = "Тавиола 1.0 - " + ToUtf8(m.hero.HeroineName); }

void RefreshUserName(Model& m) { m.hero.UserName = Cut(m.win.NewName, kNameLength); }

void newgameClick(Model& m, NewGameSender sender) {
  m.host.randomize();
  NewDialog(m);
  m.Dialog.clear();
  SetReplika(m, {});
  m.AppendProtocol(ToCp1251("Новая игра."));
  // Host::random needs n > 0, hence the guard; an empty list leaves SpisokOdezhdy as it was. The
  // draw comes before the branch below, which clears the list.
  if (!m.OdezhdaList.empty()) {
    m.SpisokOdezhdy =
        m.OdezhdaList[static_cast<std::size_t>(m.host.random(static_cast<int>(m.OdezhdaList.size())))];
  }
  // Newname, the heroine's name edit, differs only in case from NewName, the user's. It is preset
  // with the current name and read back once the modal window returns.
  if (sender == NewGameSender::novaja) {
    m.menu.OdnaOdezhda = false;
    m.OdezhdaList.clear();
    SbrosClick(m);
    m.win.Newname = m.hero.HeroineName;
    m.host.showModal(ModalWindow::Tnewface);
    m.hero.HeroineName = Cut(m.win.Newname, kNameLength);
    m.AppendProtocol(ToCp1251("Новое имя: ") + m.hero.HeroineName);
    m.menu.samost = m.menu.zagrsamost;
  }

  m.hero.ResetForNewGame();
  m.menu.samost = m.menu.zagrsamost;
  gotoshkafClick(m);
  razdetClick(m);
  randbelieClick(m);
  randodezhdaClick(m);
  m.hero.DressAfterRising = false;
  m.hero.WantsShopping = false;
  ubrsostolaClick(m);
  metlaClick(m);
  m.hero.BinFull = false;
  // Set after the clothing and tidying calls, so these starting values stand whatever those calls
  // did to the parameters.
  m.hero.setParams({500, 500, 500, 500, 500, 500, 500, 500});
  m.hero.NoteOnTable = false;
  SetCaption(m);
}

// Overwrites only the fields named here; the rest of m.profile, such as the picture files and
// reserved bytes, keeps what it held and is saved again unchanged.
void RefreshProfileRecord(Model& m, bool allFlags) {
  ProfileRecord& r = m.profile;
  r.heroineName = m.hero.HeroineName;
  r.userName = Cut(m.win.NewName, kNameLength);
  r.colours = m.roomColours;
  if (allFlags) {
    r.vestiprotokol = m.menu.vestiprotokol;
    r.bathshtora = m.menu.bathshtora;
    r.zagrsamost = m.menu.zagrsamost;
    r.showoboi = m.menu.showoboi;
    r.Teach = m.menu.Teach;
    r.ReacTeach = m.menu.ReacTeach;
    r.MustSave = m.menu.MustSave;
  }
  r.OdnaOdezhda = m.menu.OdnaOdezhda;
  // Numbers 1 to 35 are stored as they are and any other becomes 36: 35 stays 35, while 0 and 40
  // both give 36.
  r.face = (m.win.FaceNumber >= 1 && m.win.FaceNumber <= 35) ? m.win.FaceNumber : 36;
  r.params = m.hero.params();
  for (int g = 0; g < kVariantGroups; ++g) {
    r.wardrobe[static_cast<std::size_t>(g)] = m.win.GarderobSelection[static_cast<std::size_t>(g)];
  }
}

// Files are written one after another and the first failure ends the save: those already written
// stay new, the later ones keep their old contents.
bool sohrClick(Model& m) {
  if (m.menu.MustSave && m.menu.ReacTeach) {
    if (!WriteList(m, "reacword.wrd", m.Reacword)) return false;
    // Must precede the write of MemoSubj, so that any change it makes to the list reaches
    // main.sbj.
    MakeSubjClick(m);
    if (!WriteList(m, "main.sbj", m.MemoSubj)) return false;
  }
  RefreshProfileRecord(m, true);
  if (!Write(m, "main.t10", EncodeProfile(m.profile))) return false;
  if (!WriteList(m, "main.clo", m.OdezhdaList)) return false;
  if (!WriteList(m, "main.clh", m.GarderobType)) return false;

  // Updated in place, because NumberOr falls back on the values already here. Four switches
  // (zagrsamost, Teach, ReacTeach, MustSave) also go into main.t10, from the same menu state.
  SettingsRecord& s = m.settings;
  s.speed = m.win.Skorost;
  s.chatInterval = NumberOr(m.win.ChatTime, s.chatInterval);
  s.kolvoAll = NumberOr(m.win.KolvoAll, s.kolvoAll);
  s.kolvo = NumberOr(m.win.Kolvo, s.kolvo);
  s.zagrsamost = m.menu.zagrsamost;
  s.WriteName = m.menu.WriteName;
  s.OneLine = m.menu.OneLine;
  s.ChatRandom = m.menu.ChatRandom;
  s.Teach = m.menu.Teach;
  s.ReacTeach = m.menu.ReacTeach;
  s.AutoTeach = m.menu.AutoTeach;
  s.PoluNewRepl = m.menu.PoluNewRepl;
  s.NewVariantRepl = m.menu.NewVariantRepl;
  s.MustSave = m.menu.MustSave;
  s.SleepSay = m.menu.SleepSay;
  s.chatFile = m.win.Imya;
  s.width = m.win.Width;
  s.height = m.win.Height;
  s.lichnbase = m.menu.lichnbase;
  s.currentGame = m.win.etaigra;
  s.viewMode = ViewMode(m.menu);
  return Write(m, "tav10.dat", EncodeSettings(s));
}

void redakYourNameClick(Model& m) { m.host.showModal(ModalWindow::TChangeYourName); }

}  // namespace tav
