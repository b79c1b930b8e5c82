// Every window besides the main one: made when first needed, then kept, hidden until needed, and
// kept in line with the model.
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

// Keeps a table of slots, each holding a recipe for one window and a guarded pointer to it once
// built. The constructor only stores the recipes; `made()` builds a window the first time a menu
// command, a modal request or a caption search reaches its slot. The makers hand over the same
// `context_`, whose `changed` callback leads back here to reload the visible windows and then tell
// the main one. The user name dialog stays outside the table and lives on the stack for one
// showing.
SecondaryWindows::SecondaryWindows(Model& model, QWidget* mainWindow)
    : context_(model), mainWindow_(mainWindow) {
  context_.changed = [this] { refreshAfterChange(); };
  // The slot constants serve as array indexes, so the order of these calls doesn't matter, but
  // each slot below `kSlotCount` needs a maker: calling an empty `std::function` throws.
  auto slot = [this](int at, auto make) { slots_[static_cast<std::size_t>(at)].make = make; };
  // The name window is made each time it is needed.
  slot(kRoomColours, [this] { return new RoomColoursDialog(context_, mainWindow_); });
  slot(kNote, [this] { return new NoteWindow(context_, mainWindow_); });
  slot(kFaceChooser, [this] { return new FaceChooser(context_, mainWindow_); });
  slot(kProtocol, [this] { return new ProtocolWindow(context_, mainWindow_); });
  for (int base = 0; base < kThemeBaseCount; ++base) {
    // `base` is captured by value, so each maker keeps its own number after the loop moves on.
    // With `kThemes` at 4, base 0 fills slot 4 and base 2 fills slot 6.
    slot(kThemes + base, [this, base] { return new ThemeEditor(context_, mainWindow_, base); });
  }
  slot(kWardrobe, [this] { return new WardrobeEditor(context_, mainWindow_); });
  slot(kScreen, [this] { return new ScreenWindow(context_, mainWindow_); });
  slot(kDataPanel, [this] { return new DataPanel(context_, mainWindow_); });
  slot(kCheatSheet, [this] { return new CheatSheet(context_, mainWindow_); });
  slot(kAbout, [this] { return new AboutDialog(context_, mainWindow_); });
  slot(kDecoration, [this] { return new DecorationDialog(context_, mainWindow_); });
  slot(kSpeed, [this] { return new SpeedDialog(context_, mainWindow_); });
  slot(kKeywordCounts, [this] { return new KeywordCountsDialog(context_, mainWindow_); });
  slot(kChatFile, [this] { return new ChatFileDialog(context_, mainWindow_); });
}

SecondaryWindows::~SecondaryWindows() {
  // Windows closing now must not reach back into a main window that may be half gone.
  context_.alive = false;
  // A window already destroyed along with its parent has left its `QPointer` null, and deleting
  // null does nothing, so no window is deleted twice.
  for (auto it = slots_.rbegin(); it != slots_.rend(); ++it) delete it->window.data();
}

TaviolaWindow* SecondaryWindows::made(int at) const {
  Slot& slot = slots_[static_cast<std::size_t>(at)];
  if (!slot.made) {
    // Set before the maker runs, so a call for the same slot from inside the window's constructor
    // gets null instead of building a second one. It also stays set if the window is destroyed
    // later: the slot then yields null and is not refilled.
    slot.made = true;
    slot.window = slot.make();
  }
  return slot.window.data();
}

void SecondaryWindows::setRunner(std::function<void(const Operation&)> runner) {
  context_.runner = std::move(runner);
}

void SecondaryWindows::setModelChanged(std::function<void()> changed) {
  modelChanged_ = std::move(changed);
}

void SecondaryWindows::refreshAfterChange() {
  refresh();
  // Runs after the secondary windows have reloaded; the callback is empty until `setModelChanged`
  // is called.
  if (modelChanged_) modelChanged_();
}

void SecondaryWindows::showThemeEditor(int base) {
  if (ThemeEditor* editor = themeEditor(base)) editor->showNonModal();
}

void SecondaryWindows::showProtocol() { made(kProtocol)->showNonModal(); }
void SecondaryWindows::showCheatSheet() { made(kCheatSheet)->showNonModal(); }
void SecondaryWindows::showAbout() { showModal(ModalWindow::TAboutProg); }
void SecondaryWindows::showDataPanel() { made(kDataPanel)->showNonModal(); }

void SecondaryWindows::refresh() {
  if (!context_.alive) return;
  for (const Slot& slot : slots_) {
    // Reads the pointer directly instead of through `made()`, so a refresh never builds a window.
    TaviolaWindow* window = slot.window.data();
    if (window != nullptr && window->isVisible() && !window->runningModal()) window->reload();
  }
}

ModalClose SecondaryWindows::showModal(ModalWindow which) {
  TaviolaWindow* window = nullptr;
  switch (which) {
    case ModalWindow::TChangeYourName: {
      // It reads the name when it is made, so each showing gets a fresh one.
      UserNameDialog dialog(context_.m, mainWindow_);
      // This dialog doesn't go through `runModal()`, so the shared depth is raised and lowered by
      // hand around its event loop.
      ++context_.modalDepth;
      const int result = dialog.exec();
      --context_.modalDepth;
      return result == QDialog::Accepted ? ModalClose::Ok : ModalClose::CloseBox;
    }
    case ModalWindow::Tnewface:
      window = made(kFaceChooser);
      break;
    case ModalWindow::TGarderob:
      window = made(kWardrobe);
      break;
    case ModalWindow::TOboiForm:
      window = made(kDecoration);
      break;
    case ModalWindow::TColors:
      window = made(kRoomColours);
      break;
    case ModalWindow::TSkorostForm:
      window = made(kSpeed);
      break;
    case ModalWindow::TRaznicaRepl:
      window = made(kKeywordCounts);
      break;
    case ModalWindow::TChatFile:
      window = made(kChatFile);
      break;
    case ModalWindow::TAboutProg:
      window = made(kAbout);
      break;
    case ModalWindow::Tzapiska:
      window = made(kNote);
      break;
  }
  // A window already open by itself is shown modally in its place.
  if (window->isVisible()) window->hide();
  return window->runModal();
}

bool SecondaryWindows::showWindow(const QString& caption) {
  TaviolaWindow* found = window(caption);
  if (found == nullptr) return false;
  // A window in the middle of a modal run is left as it is, yet still counts as found.
  if (!found->runningModal()) found->showNonModal();
  return true;
}

std::vector<TaviolaWindow*> SecondaryWindows::windows() const {
  std::vector<TaviolaWindow*> list;
  for (int at = 0; at < kSlotCount; ++at) {
    // Null entries are dropped, so a position in the list need not equal the slot number.
    if (TaviolaWindow* window = made(at)) list.push_back(window);
  }
  return list;
}

TaviolaWindow* SecondaryWindows::window(const QString& caption) const {
  // Captions are the windows' own, known once they are made.
  for (TaviolaWindow* window : windows()) {
    if (window->windowTitle() == caption) return window;
  }
  return nullptr;
}

ThemeEditor* SecondaryWindows::themeEditor(int base) const {
  // The cast below relies on this range: `kThemeBaseCount` itself would land on the wardrobe's
  // slot, which holds another type.
  if (base < 0 || base >= kThemeBaseCount) return nullptr;
  return static_cast<ThemeEditor*>(made(kThemes + base));
}

}  // namespace tav
