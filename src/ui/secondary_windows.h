// Every window besides the main one: made when first needed, then kept, hidden until needed, and
// kept in line with the model.
#pragma once

#include <QPointer>
#include <QString>
#include <array>
#include <functional>
#include <vector>

#include "platform/host.h"
#include "bases/theme_bases.h"
#include "ui/window_base.h"

class QWidget;

namespace tav {

struct Model;
class ThemeEditor;

class SecondaryWindows {
 public:
  using Operation = WindowContext::Operation;

  // The windows belong to `mainWindow` (which may be null) and live as long as this object.
  SecondaryWindows(Model& model, QWidget* mainWindow);
  ~SecondaryWindows();
  SecondaryWindows(const SecondaryWindows&) = delete;
  SecondaryWindows& operator=(const SecondaryWindows&) = delete;

  // How the non-modal windows run an operation that opens dialogs of its own: the main window's
  // runner, so that a timer tick never falls into the middle of it. Without one it runs at once.
  void setRunner(std::function<void(const Operation&)> runner);
  // Called when a window has changed what the main window shows (a colour, a face, the note),
  // also while a modal window is still open.
  void setModelChanged(std::function<void()> changed);

  // The commands of the main window's menus.
  void showThemeEditor(int base);
  void showProtocol();
  void showCheatSheet();
  void showAbout();
  void showDataPanel();
  // Re-reads the model into every shown non-modal window; after every operation and tick.
  void refresh();

  // The host's two ways of showing a window.
  ModalClose showModal(ModalWindow window);
  bool showWindow(const QString& caption);

  // Every window, made now if it was not yet, in the order the program has always made them; one by
  // its caption (null when there is none).
  std::vector<TaviolaWindow*> windows() const;
  TaviolaWindow* window(const QString& caption) const;
  ThemeEditor* themeEditor(int base) const;

 private:
  // A window and how to make it. Start-up makes none: some forty windows would double the time to
  // the first frame, and most are never opened in a session.
  struct Slot {
    std::function<TaviolaWindow*()> make;
    QPointer<TaviolaWindow> window;
    bool made = false;
  };
  enum Kind { kRoomColours, kNote, kFaceChooser, kProtocol, kThemes };
  static constexpr int kWardrobe = kThemes + kThemeBaseCount;
  static constexpr int kScreen = kWardrobe + 1, kDataPanel = kWardrobe + 2, kCheatSheet = kWardrobe + 3,
                       kAbout = kWardrobe + 4, kDecoration = kWardrobe + 5, kSpeed = kWardrobe + 6,
                       kKeywordCounts = kWardrobe + 7, kChatFile = kWardrobe + 8, kSlotCount = kWardrobe + 9;

  TaviolaWindow* made(int slot) const;
  void refreshAfterChange();

  WindowContext context_;
  QWidget* mainWindow_;
  std::function<void()> modelChanged_;
  mutable std::array<Slot, kSlotCount> slots_;
};

}  // namespace tav
