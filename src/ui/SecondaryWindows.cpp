// Every window besides the main one: made once, hidden until needed, kept in line with the model.
#include "ui/SecondaryWindows.h"

#include "app/model.h"
#include "ui/TAboutProg.h"
#include "ui/TChangeYourName.h"
#include "ui/TChatFile.h"
#include "ui/TColors.h"
#include "ui/TDannye.h"
#include "ui/TGarderob.h"
#include "ui/TOboiForm.h"
#include "ui/TProga.h"
#include "ui/TProtokolForm.h"
#include "ui/TRaznicaRepl.h"
#include "ui/TShpargalka.h"
#include "ui/TSkorostForm.h"
#include "ui/ThemeEditor.h"
#include "ui/Tnewface.h"
#include "ui/Tzapiska.h"

namespace tav {

// Creates the windows once and keeps them in all_ in creation order, with separate pointers for
// the methods that open a particular one. The windows share context_, which holds the model, the
// operation runner, the alive flag and the modal depth. When its changed callback is called,
// refreshAfterChange reloads the visible windows and then calls the function from setModelChanged.
// Modal windows go through showModal, which returns how the window was closed; the name window is
// built there on the spot, so it is not in all_.
SecondaryWindows::SecondaryWindows(Model& model, QWidget* mainWindow)
    : context_(model), mainWindow_(mainWindow) {
  context_.changed = [this] { refreshAfterChange(); };
  auto made = [this](auto* window) {
    all_.emplace_back(window);
    return window;
  };
  // In the order the program has always made them; the name window is made each time it is needed.
  TColors_ = made(new TColors(context_, mainWindow));
  Tzapiska_ = made(new Tzapiska(context_, mainWindow));
  Tnewface_ = made(new Tnewface(context_, mainWindow));
  TProtokolForm_ = made(new TProtokolForm(context_, mainWindow));
  for (int base = 0; base < kThemeBaseCount; ++base) {
    themes_[static_cast<std::size_t>(base)] = made(new ThemeEditor(context_, mainWindow, base));
  }
  TGarderob_ = made(new TGarderob(context_, mainWindow));
  TProga_ = made(new TProga(context_, mainWindow));
  TDannye_ = made(new TDannye(context_, mainWindow));
  TShpargalka_ = made(new TShpargalka(context_, mainWindow));
  TAboutProg_ = made(new TAboutProg(context_, mainWindow));
  TOboiForm_ = made(new TOboiForm(context_, mainWindow));
  TSkorostForm_ = made(new TSkorostForm(context_, mainWindow));
  TRaznicaRepl_ = made(new TRaznicaRepl(context_, mainWindow));
  TChatFile_ = made(new TChatFile(context_, mainWindow));
}

SecondaryWindows::~SecondaryWindows() {
  // Windows closing now must not reach back into a main window that may be half gone.
  context_.alive = false;
  // Deletes in reverse order of creation. An entry that is already null costs nothing, since
  // deleting a null pointer does nothing.
  for (auto it = all_.rbegin(); it != all_.rend(); ++it) delete it->data();
}

void SecondaryWindows::setRunner(std::function<void(const Operation&)> runner) {
  context_.runner = std::move(runner);
}

void SecondaryWindows::setModelChanged(std::function<void()> changed) {
  modelChanged_ = std::move(changed);
}

void SecondaryWindows::refreshAfterChange() {
  // The windows are reloaded first, so modelChanged_ runs when they already show the new state; it
  // may be unset, hence the test.
  refresh();
  if (modelChanged_) modelChanged_();
}

void SecondaryWindows::showThemeEditor(int base) {
  if (ThemeEditor* editor = themeEditor(base)) editor->showNonModal();
}

void SecondaryWindows::showProtocol() { TProtokolForm_->showNonModal(); }
void SecondaryWindows::showCheatSheet() { TShpargalka_->showNonModal(); }
void SecondaryWindows::showAbout() { showModal(ModalWindow::TAboutProg); }
void SecondaryWindows::showDataPanel() { TDannye_->showNonModal(); }

void SecondaryWindows::refresh() {
  // Once the destructor has cleared alive, a late call must not touch windows that are being
  // deleted.
  if (!context_.alive) return;
  for (const auto& window : all_) {
    // Hidden windows are passed over, and so is one running modally, whose contents stay as they
    // are while the user works in it.
    if (window && window->isVisible() && !window->runningModal()) window->reload();
  }
}

ModalClose SecondaryWindows::showModal(ModalWindow which) {
  TaviolaWindow* window = nullptr;
  switch (which) {
    case ModalWindow::TChangeYourName: {
      // It reads the name when it is made, so each showing gets a fresh one.
      TChangeYourName dialog(context_.m, mainWindow_);
      // This dialog runs by its own exec rather than runModal, so the depth is raised and lowered
      // here, around its event loop.
      ++context_.modalDepth;
      const int result = dialog.exec();
      --context_.modalDepth;
      // Every result except Accepted, Escape included, counts as the close box.
      return result == QDialog::Accepted ? ModalClose::Ok : ModalClose::CloseBox;
    }
    case ModalWindow::Tnewface:
      window = Tnewface_;
      break;
    case ModalWindow::TGarderob:
      window = TGarderob_;
      break;
    case ModalWindow::TOboiForm:
      window = TOboiForm_;
      break;
    case ModalWindow::TColors:
      window = TColors_;
      break;
    case ModalWindow::TSkorostForm:
      window = TSkorostForm_;
      break;
    case ModalWindow::TRaznicaRepl:
      window = TRaznicaRepl_;
      break;
    case ModalWindow::TChatFile:
      window = TChatFile_;
      break;
    case ModalWindow::TAboutProg:
      window = TAboutProg_;
      break;
    case ModalWindow::Tzapiska:
      window = Tzapiska_;
      break;
  }
  // A window already open by itself is shown modally in its place.
  if (window->isVisible()) window->hide();
  return window->runModal();
}

bool SecondaryWindows::showWindow(const QString& caption) {
  TaviolaWindow* found = window(caption);
  if (found == nullptr) return false;
  // A window running modally is already on screen and is left as it is; the answer is still true,
  // because the caption was found.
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
    // Captions are compared exactly, and among equal captions the window made first wins.
    if (window && window->windowTitle() == caption) return window.data();
  }
  return nullptr;
}

ThemeEditor* SecondaryWindows::themeEditor(int base) const {
  if (base < 0 || base >= kThemeBaseCount) return nullptr;
  return themes_[static_cast<std::size_t>(base)];
}

}  // namespace tav
