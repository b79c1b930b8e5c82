// Every window besides the main one: made once, hidden until needed, kept in line with the model.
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
class AboutDialog;
class ChatFileDialog;
class RoomColoursDialog;
class DataPanel;
class WardrobeEditor;
class DecorationDialog;
class ScreenWindow;
class ProtocolWindow;
class KeywordCountsDialog;
class CheatSheet;
class SpeedDialog;
class ThemeEditor;
class FaceChooser;
class NoteWindow;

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

  // The windows in the order they were made; one by its caption (null when there is none).
  std::vector<TaviolaWindow*> windows() const;
  TaviolaWindow* window(const QString& caption) const;
  ThemeEditor* themeEditor(int base) const;

 private:
  void refreshAfterChange();

  WindowContext context_;
  QWidget* mainWindow_;
  std::function<void()> modelChanged_;
  std::vector<QPointer<TaviolaWindow>> all_;

  RoomColoursDialog* roomColours_ = nullptr;
  NoteWindow* note_ = nullptr;
  FaceChooser* faceChooser_ = nullptr;
  ProtocolWindow* protocol_ = nullptr;
  std::array<ThemeEditor*, kThemeBaseCount> themes_{};
  WardrobeEditor* wardrobe_ = nullptr;
  ScreenWindow* screen_ = nullptr;
  DataPanel* dataPanel_ = nullptr;
  CheatSheet* cheatSheet_ = nullptr;
  AboutDialog* about_ = nullptr;
  DecorationDialog* decoration_ = nullptr;
  SpeedDialog* speed_ = nullptr;
  KeywordCountsDialog* keywordCounts_ = nullptr;
  ChatFileDialog* chatFile_ = nullptr;
};

}  // namespace tav
