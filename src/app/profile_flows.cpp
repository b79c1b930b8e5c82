// New game, the main save, and the user's name.
#include "app/profile_flows.h"

#include "platform/host.h"
#include "app/list_files.h"
#include "app/model.h"
#include "appearance/clothing.h"
#include "appearance/decoration.h"
#include "appearance/face.h"
#include "appearance/wardrobe.h"
#include "bases/bases_in_memory.h"
#include "bases/combined_theme.h"
#include "dialogue/reaction_file.h"
#include "dialogue/say.h"
#include "app/life_operations.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/file_names.h"
#include "text/text_file.h"

namespace tav {
namespace {

constexpr std::size_t kNameLength = 30;

std::string Cut(const std::string& text, std::size_t length) { return text.substr(0, length); }

// A save stops at the first file it cannot write; each file is replaced whole or not at all.
constexpr const char* kSaveStopped =
    ". Сохранение прервано: этот файл и те, что записываются после него, остались прежними.";

bool Write(Model& m, const std::string& path, std::string_view bytes) {
  std::string error;
  if (WriteFileAtomic(path, bytes, &error)) return true;
  m.host.ioError(error + kSaveStopped);
  return false;
}

bool WriteList(Model& m, const std::string& path, const std::vector<std::string>& lines) {
  return Write(m, path, JoinLines(lines));
}

bool WriteList(Model& m, const std::string& path, const ReactionList& list) {
  std::string error;
  if (WriteReactionBase(path, list, &error)) return true;
  m.host.ioError(error + kSaveStopped);
  return false;
}

// An edit that does not hold a number keeps what the record last held.
std::int32_t NumberOr(const std::string& text, std::int32_t previous) {
  return ParseDecimal(text).value_or(previous);
}

std::int32_t ViewMode(const MenuSwitches& menu) {
  return (menu.showroom ? 2 : 0) + (menu.showparametr ? 1 : 0);
}

// reacword.wrd and main.sbj. A file whose content never reached memory (it could be neither read
// nor set aside) is left alone: the lists lack what it holds.
bool SaveTeachingBases(Model& m) {
  if (!m.basesInMemory.reacwordUnread) {
    if (!WriteList(m, ExistingName("reacword.wrd"), m.Reacword)) return false;
    ReacwordSaved(m);
  }
  if (!m.basesInMemory.themesUnread) {
    MakeSubjClick(m);
    if (!WriteList(m, ExistingName("main.sbj"), m.MemoSubj)) return false;
    ThemesSaved(m);
  }
  return true;
}

}  // namespace

void SetCaption(Model& m) { m.win.Caption = "Тавиола 1.0 - " + ToUtf8(m.hero.HeroineName); }

void RefreshUserName(Model& m) { m.hero.UserName = Cut(m.win.UserNameEdit, kNameLength); }

void newgameClick(Model& m, NewGameSender sender) {
  m.host.randomize();
  NewDialog(m);
  m.Dialog.clear();
  SetReplika(m, {});
  m.protokol.appendUtf8("Новая игра.");
  if (!m.OdezhdaList.empty()) {
    m.SpisokOdezhdy =
        m.OdezhdaList[static_cast<std::size_t>(m.host.random(static_cast<int>(m.OdezhdaList.size())))];
  }
  if (sender == NewGameSender::novaja) {
    m.menu.OdnaOdezhda = false;
    m.OdezhdaList.clear();
    SbrosClick(m);
    m.win.HeroineNameEdit = m.hero.HeroineName;
    // "OK" gives an empty name the default one; the close box takes the edit as it is.
    if (m.host.showModal(ModalWindow::Tnewface) == ModalClose::Ok) newfaceOKClick(m);
    m.hero.HeroineName = Cut(m.win.HeroineNameEdit, kNameLength);
    m.protokol.append(ToCp1251("Новое имя: ") + m.hero.HeroineName);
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
  m.hero.setParams({500, 500, 500, 500, 500, 500, 500, 500});
  m.hero.NoteOnTable = false;
  m.notetext.clear();
  SetCaption(m);
}

void RefreshProfileRecord(Model& m, bool allFlags) {
  ProfileRecord& r = m.profile;
  r.heroineName = m.hero.HeroineName;
  r.userName = Cut(m.win.UserNameEdit, kNameLength);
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
  r.face = (m.win.FaceNumber >= 1 && m.win.FaceNumber <= 35) ? m.win.FaceNumber : 36;
  r.params = m.hero.params();
  for (int g = 0; g < kVariantGroups; ++g) {
    r.wardrobe[static_cast<std::size_t>(g)] = ChosenVariant(m, g);
  }
}

bool sohrClick(Model& m) {
  if (m.menu.MustSave && m.menu.ReacTeach && !SaveTeachingBases(m)) return false;
  RefreshProfileRecord(m, true);
  if (!Write(m, ExistingName("main.t10"), EncodeProfile(m.profile))) return false;
  if (!WriteList(m, ExistingName("main.clo"), m.OdezhdaList)) return false;
  if (!WriteList(m, ExistingName("main.clh"), m.GarderobType)) return false;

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
  return Write(m, ExistingName("tav10.dat"), EncodeSettings(s));
}

void redakYourNameClick(Model& m) { m.host.showModal(ModalWindow::TChangeYourName); }

std::string CompanionName(const std::string& profilePath, const std::string& extension) {
  const auto slash = profilePath.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const auto t10 = profilePath.find(".t10", nameStart);
  std::string base = profilePath;
  if (t10 != std::string::npos) base.erase(t10, 4);
  return base + extension;
}

namespace {

FileDialog ProfileDialog(bool save) {
  FileDialog d;
  d.save = save;
  d.filters = {{"Профили Тавиолы 1.0 (*.t10)", "*.t10"}};
  if (save) d.defaultExtension = "t10";
  return d;
}

}  // namespace

void ApplyRecordFlags(Model& m) {
  const ProfileRecord& r = m.profile;
  m.menu.vestiprotokol = r.vestiprotokol;
  m.menu.bathshtora = r.bathshtora;
  m.menu.zagrsamost = r.zagrsamost;
  m.menu.showoboi = r.showoboi;
  m.menu.Teach = r.Teach;
  m.menu.ReacTeach = r.ReacTeach;
  m.menu.MustSave = r.MustSave;
  m.menu.OdnaOdezhda = r.OdnaOdezhda;
  m.menu.N21Enabled = m.menu.N22Enabled = r.ReacTeach;
}

void saveasClick(Model& m) {
  const std::string path = m.host.chooseFile(ProfileDialog(true));
  if (path.empty()) return;
  RefreshProfileRecord(m, false);
  if (!Write(m, path, EncodeProfile(m.profile))) return;
  if (!WriteList(m, CompanionName(path, ".clo"), m.OdezhdaList)) return;
  if (!WriteList(m, CompanionName(path, ".clh"), m.GarderobType)) return;
  if (m.menu.ReacTeach) {
    MakeSubjClick(m);
    WriteList(m, CompanionName(path, ".sbj"), m.MemoSubj);
  }
}

void loadgameClick(Model& m) {
  const std::string path = m.host.chooseFile(ProfileDialog(false));
  if (path.empty()) return;
  std::string error;
  const auto bytes = ReadWholeFile(path, &error);
  if (!bytes) return m.host.ioError(error + ". Личность не открыта, игра идёт как прежде.");
  auto record = DecodeProfile(*bytes);
  if (!record) {
    return m.host.ioError("Файл «" + path +
                          "» не открыт: он слишком короткий для файла внешности — видимо, обрезан или "
                          "это другой файл. Игра идёт как прежде.");
  }
  m.profile = std::move(*record);
  // Companions copied from another system may be named in capitals beside a lower-case profile.
  auto companion = [&path](const char* extension) { return ExistingName(CompanionName(path, extension)); };
  // A companion that cannot be read is set aside: saving this personality again would replace it.
  auto read = [&m](const std::string& file, std::vector<std::string>& list, const char* instead) {
    return ReadListOrSetAside(m, file, list, instead) == ListRead::Read;
  };
  if (!read(companion(".clo"), m.OdezhdaList, "список одежды остался прежним")) m.menu.OdnaOdezhda = false;
  if (!read(companion(".clh"), m.GarderobType, "гардероб взят стандартный")) SbrosClick(m);
  ButtonGardHeightClick(m);
  const bool teachingWasOn = m.menu.ReacTeach;
  if (teachingWasOn && read(companion(".sbj"), m.MemoSubj, "словари и списки её фраз остались прежними")) {
    FromSubjClick(m);
  }
  m.hero.HeroineName = Cut(m.profile.heroineName, kNameLength);
  m.win.UserNameEdit = m.profile.userName;
  RefreshUserName(m);
  ApplyStoredFace(m);
  m.hero.setParams(m.profile.params);
  GarderPrimenClick(m);
  ApplyStoredVariants(m, m.profile.wardrobe);
  ApplyStoredColours(m);
  ApplyStoredDecoration(m, false);
  ApplyRecordFlags(m);
  // The record switching teaching on loads the bases as the menu would; the next main save
  // would otherwise write lists it never read over reacword.wrd and main.sbj.
  if (m.menu.ReacTeach && !teachingWasOn) LoadTeachingBases(m);
  SetCaption(m);
  m.dlg.ThemeMemory.fill(0);
}

}  // namespace tav
