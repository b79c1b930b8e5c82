// Every window besides the main one: made once, hidden until needed, kept in line with the model.
#include "ui/secondary_windows.h"

#include "app/model.h"
#include "ui/about_dialog.h"
#include "ui/chat_file_dialog.h"
#include "ui/cheat_sheet.h"
#include "ui/data_panel.h"
#include "ui/decoration_dialog.h"
#include "ui/face_chooser.h"
#include "ui/keyword_counts_dialog.h"
#include "ui/note_window.h"
#include "ui/protocol_window.h"
#include "ui/room_colours_dialog.h"
#include "ui/screen_window.h"
#include "ui/speed_dialog.h"
#include "ui/theme_editor.h"
#include "ui/user_name_dialog.h"
#include "ui/wardrobe_editor.h"

namespace tav {

SecondaryWindows::SecondaryWindows(Model& model, QWidget* mainWindow)
    : context_(model), mainWindow_(mainWindow) {
  context_.changed = [this] { refreshAfterChange(); };
  auto made = [this](auto* window) {
    all_.emplace_back(window);
    return window;
  };
  // In the order the program has always made them; the name window is made each time it is needed.
  roomColours_ = made(new RoomColoursDialog(context_, mainWindow));
  note_ = made(new NoteWindow(context_, mainWindow));
  faceChooser_ = made(new FaceChooser(context_, mainWindow));
  protocol_ = made(new ProtocolWindow(context_, mainWindow));
  for (int base = 0; base < kThemeBaseCount; ++base) {
    themes_[static_cast<std::size_t>(base)] = made(new ThemeEditor(context_, mainWindow, base));
  }
  wardrobe_ = made(new WardrobeEditor(context_, mainWindow));
  screen_ = made(new ScreenWindow(context_, mainWindow));
  dataPanel_ = made(new DataPanel(context_, mainWindow));
  cheatSheet_ = made(new CheatSheet(context_, mainWindow));
  about_ = made(new AboutDialog(context_, mainWindow));
  decoration_ = made(new DecorationDialog(context_, mainWindow));
  speed_ = made(new SpeedDialog(context_, mainWindow));
  keywordCounts_ = made(new KeywordCountsDialog(context_, mainWindow));
  chatFile_ = made(new ChatFileDialog(context_, mainWindow));
}

SecondaryWindows::~SecondaryWindows() {
  // Windows closing now must not reach back into a main window that may be half gone.
  context_.alive = false;
  for (auto it = all_.rbegin(); it != all_.rend(); ++it) delete it->data();
}

void SecondaryWindows::setRunner(std::function<void(const Operation&)> runner) {
  context_.runner = std::move(runner);
}

void SecondaryWindows::setModelChanged(std::function<void()> changed) {
  modelChanged_ = std::move(changed);
}

void SecondaryWindows::refreshAfterChange() {
  refresh();
  if (modelChanged_) modelChanged_();
}

void SecondaryWindows::showThemeEditor(int base) {
  if (ThemeEditor* editor = themeEditor(base)) editor->showNonModal();
}

void SecondaryWindows::showProtocol() { protocol_->showNonModal(); }
void SecondaryWindows::showCheatSheet() { cheatSheet_->showNonModal(); }
void SecondaryWindows::showAbout() { showModal(ModalWindow::TAboutProg); }
void SecondaryWindows::showDataPanel() { dataPanel_->showNonModal(); }

void SecondaryWindows::refresh() {
  if (!context_.alive) return;
  for (const auto& window : all_) {
    if (window && window->isVisible() && !window->runningModal()) window->reload();
  }
}

ModalClose SecondaryWindows::showModal(ModalWindow which) {
  TaviolaWindow* window = nullptr;
  switch (which) {
    case ModalWindow::TChangeYourName: {
      // It reads the name when it is made, so each showing gets a fresh one.
      UserNameDialog dialog(context_.m, mainWindow_);
      ++context_.modalDepth;
      const int result = dialog.exec();
      --context_.modalDepth;
      return result == QDialog::Accepted ? ModalClose::Ok : ModalClose::CloseBox;
    }
    case ModalWindow::Tnewface:
      window = faceChooser_;
      break;
    case ModalWindow::TGarderob:
      window = wardrobe_;
      break;
    case ModalWindow::TOboiForm:
      window = decoration_;
      break;
    case ModalWindow::TColors:
      window = roomColours_;
      break;
    case ModalWindow::TSkorostForm:
      window = speed_;
      break;
    case ModalWindow::TRaznicaRepl:
      window = keywordCounts_;
      break;
    case ModalWindow::TChatFile:
      window = chatFile_;
      break;
    case ModalWindow::TAboutProg:
      window = about_;
      break;
    case ModalWindow::Tzapiska:
      window = note_;
      break;
  }
  // A window already open by itself is shown modally in its place.
  if (window->isVisible()) window->hide();
  return window->runModal();
}

bool SecondaryWindows::showWindow(const QString& caption) {
  TaviolaWindow* found = window(caption);
  if (found == nullptr) return false;
  if (!found->runningModal()) found->showNonModal();
  return true;
}

std::vector<TaviolaWindow*> SecondaryWindows::windows() const {
  std::vector<TaviolaWindow*> list;
  for (const auto& window : all_) {
    if (window) list.push_back(window.data());
  }
  return list;
}

TaviolaWindow* SecondaryWindows::window(const QString& caption) const {
  for (const auto& window : all_) {
    if (window && window->windowTitle() == caption) return window.data();
  }
  return nullptr;
}

ThemeEditor* SecondaryWindows::themeEditor(int base) const {
  if (base < 0 || base >= kThemeBaseCount) return nullptr;
  return themes_[static_cast<std::size_t>(base)];
}

}  // namespace tav
