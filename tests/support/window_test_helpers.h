// For window tests and the screenshot tool: a quiet offscreen platform, typing as a person types,
// acting on a modal window once it is up, finding controls by their given names, and a room with
// everything in it.
#pragma once

#include <QApplication>
#include <QInputMethodEvent>
#include <QString>
#include <QTimer>
#include <QWidget>
#include <QtTest>
#include <functional>

#include "app/model.h"

namespace tav::testing {

inline QtMessageHandler& PreviousMessageHandler() {
  static QtMessageHandler previous = nullptr;
  return previous;
}

// The offscreen platform's complaints about window-manager hints say nothing about the windows.
inline void QuietPlatform(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (message.startsWith(QLatin1String("This plugin does not support"))) return;
  if (PreviousMessageHandler() != nullptr) PreviousMessageHandler()(type, context, message);
}

inline void InstallQuietPlatform() { PreviousMessageHandler() = qInstallMessageHandler(QuietPlatform); }

// Types text the way an input method does, so that Cyrillic reaches the widget as typing.
inline void Type(QWidget* widget, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(widget, &event);
}

// Acts on the modal window as soon as it is up. Whatever `act` does, the window is closed by its
// close box afterwards if it is still open, so a failed check cannot leave exec() waiting forever.
inline void WhenModal(std::function<void(QWidget*)> act) {
  QTimer::singleShot(0, [act = std::move(act)] {
    QWidget* window = QApplication::activeModalWidget();
    if (window == nullptr) {
      QFAIL("no modal window is open");
    }
    act(window);
    if (window->isVisible()) window->close();
  });
}

// A control of `window` by its given name; a warning names the one that is missing.
template <class T>
T* Child(QWidget* window, const char* name) {
  T* child = window->findChild<T*>(QString::fromLatin1(name));
  if (child == nullptr) qWarning("no child %s", name);
  return child;
}

// Every state the room can show at once: pictures of all kinds appear in the scene.
inline void ShowEverything(Model& m) {
  m.hero.TableItems.fill(true);
  m.hero.Crumbs = m.hero.DinnerCrumbs = m.hero.ThingOnTable = m.hero.BedUnmade = true;
  m.hero.BathFoam = m.hero.Puddle = m.hero.BinFull = m.hero.ShoppingBag = m.hero.NoteOnTable = true;
  m.menu.vestiprotokol = m.menu.showoboi = true;
  m.hero.ComputerOn = true;
  m.hero.screenPhase = ScreenPhase::Program;
  m.hero.ScreenSaver = true;
}

}  // namespace tav::testing
