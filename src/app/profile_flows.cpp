// New game, the main save, and the user's name.
#include "app/profile_flows.h"

#include "platform/host.h"
#include "app/list_files.h"
#include "app/model.h"
#include "app/record_fields.h"
#include "appearance/clothing.h"
#include "appearance/decoration.h"
#include "appearance/face.h"
#include "appearance/wardrobe.h"
#include "bases/bases_in_memory.h"
#include "bases/combined_theme.h"
#include "dialogue/reaction_file.h"
#include "app/dialogue_operations.h"
#include "app/say.h"
#include "app/life_operations.h"
#include "text/cp1251.h"
#include "text/decimal.h"
#include "text/file_names.h"
#include "text/atomic_write.h"
#include "text/file_read.h"
#include "text/lines.h"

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

// reacword.wrd and main.sbj. A file whose content never reached memory (it could be neither read
// nor set aside) is left alone: the lists lack what it holds.
bool SaveTeachingBases(Model& m) {
  if (!m.basesInMemory.reacwordUnread) {
    if (!WriteList(m, ExistingName("reacword.wrd"), m.Reacword.entries())) return false;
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

bool sohrClick(Model& m) {
  if (m.menu.MustSave && m.menu.ReacTeach && !SaveTeachingBases(m)) return false;
  StoreProfile(m, m.profile, RecordFlow::MainSave);
  if (!Write(m, ExistingName("main.t10"), EncodeProfile(m.profile))) return false;
  if (!WriteList(m, ExistingName("main.clo"), m.OdezhdaList)) return false;
  if (!WriteList(m, ExistingName("main.clh"), m.GarderobType)) return false;

  StoreSettings(m, m.settings);
  return Write(m, ExistingName("tav10.dat"), EncodeSettings(m.settings));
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

void saveasClick(Model& m) {
  const std::string path = m.host.chooseFile(ProfileDialog(true));
  if (path.empty()) return;
  StoreProfile(m, m.profile, RecordFlow::SaveAs);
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
  ApplyProfile(m, m.profile, RecordFlow::Open, {});
  // The record switching teaching on loads the bases as the menu would; the next main save
  // would otherwise write lists it never read over reacword.wrd and main.sbj.
  if (m.menu.ReacTeach && !teachingWasOn) LoadTeachingBases(m);
  m.dlg.ThemeMemory.fill(0);
}

}  // namespace tav
