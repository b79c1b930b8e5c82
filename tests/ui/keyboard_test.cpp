// Keyboard and screen-reader use: Tab walks every window in reading order and reaches every
// control, each control has a name to be read, menus have letters, the bars read as text, and the
// room's things are buttons a screen reader can press and the keyboard can walk.
#include <QAbstractButton>
#include <QAccessible>
#include <QButtonGroup>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QtTest>
#include <functional>
#include <map>

#include "app/model.h"
#include "app/startup.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/life_operations.h"
#include "life/food.h"
#include "ui/main_window.h"
#include "ui/room_accessible.h"
#include "ui/room_view.h"
#include "ui/secondary_windows.h"
#include "ui/user_name_dialog.h"
#include "window_test_helpers.h"

namespace {

QString AccessibleName(QWidget* w) {
  QAccessibleInterface* a = QAccessible::queryAccessibleInterface(w);
  return a != nullptr ? a->text(QAccessible::Name) : QString();
}

// A control as the tables name it: its object name, else what a screen reader calls it.
QString Stop(QWidget* w) {
  if (w == nullptr) return QStringLiteral("<nothing>");
  return w->objectName().isEmpty() ? AccessibleName(w) : w->objectName();
}

// Presses `key` from the focused control until the focus comes back to where it started.
QList<QWidget*> Walk(Qt::Key key) {
  QList<QWidget*> stops{QApplication::focusWidget()};
  for (int i = 0; i < 80; ++i) {
    QTest::keyClick(QApplication::focusWidget(), key);
    QWidget* now = QApplication::focusWidget();
    if (now == stops.front() || now == nullptr) break;
    stops << now;
  }
  return stops;
}

QStringList Names(const QList<QWidget*>& stops) {
  QStringList names;
  for (QWidget* w : stops) names << Stop(w);
  return names;
}

// Every control of `window` that Tab should reach: shown, enabled, taking Tab. Of a set of radio
// buttons only one is a stop, so the set counts as reached when any of its buttons is.
QStringList Unreached(QWidget* window, const QList<QWidget*>& stops) {
  QStringList missing;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    if (!w->isVisibleTo(window) || !w->isEnabled() || !(w->focusPolicy() & Qt::TabFocus)) continue;
    if (w->focusProxy() != nullptr || stops.contains(w)) continue;
    if (auto* b = qobject_cast<QAbstractButton*>(w); b != nullptr && b->group() != nullptr) {
      const auto buttons = b->group()->buttons();
      if (std::any_of(buttons.begin(), buttons.end(), [&stops](QAbstractButton* o) { return stops.contains(o); }))
        continue;
    }
    missing << Stop(w);
  }
  return missing;
}

// Opens a window, checks where its focus starts, walks Tab forward and back, and checks that every
// stop has a name and every control is reached. The focus starts at the top again when reopened.
void CheckTabChain(QWidget* window, const std::function<void()>& open, const QStringList& expected,
                   bool shownAgain = true) {
  open();
  QVERIFY(QTest::qWaitForWindowActive(window));
  QTRY_COMPARE(Stop(QApplication::focusWidget()), expected.front());
  const QList<QWidget*> forward = Walk(Qt::Key_Tab);
  QCOMPARE(Names(forward), expected);
  for (QWidget* w : forward) QVERIFY2(!AccessibleName(w).isEmpty(), qPrintable(Stop(w) + " has no name"));
  const QStringList missing = Unreached(window, forward);
  QVERIFY2(missing.isEmpty(), qPrintable(missing.join(' ')));
  QStringList backward{expected.front()};
  for (auto it = expected.rbegin(); it != expected.rend() - 1; ++it) backward << *it;
  QCOMPARE(Names(Walk(Qt::Key_Backtab)), backward);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);  // away from the first control
  window->hide();
  if (!shownAgain) return;
  // The offscreen platform does not activate a window shown again; the window's own focus is what
  // it gives the keyboard when it is.
  open();
  QCOMPARE(Stop(window->focusWidget()), expected.front());
  window->hide();
}

const QStringList kThemeEditor{"goodOpen", "MemoGood", "BadOpen", "MemoBad"};

// A game with a main window, every other window, and the start-up run.
struct Game {
  Game() {
    window.show();
    window.FormShow();
  }
  tav::testing::GameFolder folder;
  tav::testing::FakeHost host;
  tav::Model m{host};
  tav::SecondaryWindows windows{m, nullptr};
  tav::MainWindow window{m, &windows};
};

QAccessibleInterface* ChildNamed(QAccessibleInterface* room, const QString& name) {
  for (int i = 0; i < room->childCount(); ++i) {
    if (room->child(i)->text(QAccessible::Name) == name) return room->child(i);
  }
  return nullptr;
}

}  // namespace

class KeyboardTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tav::testing::InstallQuietPlatform(); }

  void tabWalksEachWindowInReadingOrder_data() {
    QTest::addColumn<QString>("window");
    QTest::addColumn<bool>("phraseLists");
    QTest::addColumn<QStringList>("expected");
    auto row = [](const char* window, QStringList expected, bool phraseLists = false) {
      QTest::newRow(phraseLists ? "TDannye with phrase lists" : window)
          << QString::fromLatin1(window) << phraseLists << expected;
    };
    // Fills on the left, outlines on the right, row by row.
    row("TColors", {"colorroom", "colorpol", "colorshkaf", "conturshkaf", "colortumba", "conturtumba", "colorbath",
                    "conturbath", "colorbathdecor", "conturbathdecor", "colorkafel", "colortorez", "colordoor",
                    "conturdoor"});
    row("Tzapiska", {"notetext"});
    // The faces are one stop (the arrows choose among them), on the chosen face.
    // At a first start face 12 is checked, the face the room shows, so the walk starts there.
    row("Tnewface", {"face12", "ButtonFace", "Newname", "newfaceOK"});
    row("TProtokolForm", {"protokol", "SaveProtokol"});
    for (const char* editor : {"TEmptyWrd", "TAnswerWrd", "TLanswerWrd", "TTalkWrd", "TAboutWrd", "TYouWrd",
                               "TSubj1Wrd", "TSubj14Wrd", "TSubj27Wrd"}) {
      row(editor, kThemeEditor);
    }
    // One stop per group of variants, then the buttons with "ОК" last.
    row("TGarderob", {"vmaikaa1", "vmaikab1", "vmaikac1", "vmaikad1", "vubkaa1", "vubkab1", "vubkac1", "vubkad1",
                      "vubkae1", "Sbros", "primenit", "OK"});
    row("TProga", {"MemoText"});
    row("TDannye", {"Reacword"});
    row("TDannye", {"Reacword", "Utesh", "Razvlek", "Zaloba", "Rugan", "Golod", "Bolen", "Sleep", "Sex", "Skuka",
                    "Tvorch"},
        true);
    row("TShpargalka", {"Shpargalka"});
    row("TAboutProg", {"OK"});
    row("TOboiForm", {"stol1var", "oboi1var", "oboi2Obzor", "bed1var", "pol1var", "shtora1var", "stena1var",
                      "stena3Obzor", "polka1var", "polka3Obzor", "Button1", "OKButton"});
    row("TSkorostForm", {"Skorost", "ChatTime"});
    row("TRaznicaRepl", {"KolvoAll", "Kolvo"});
    row("TChatFile", {"Imya", "Obzor"});
  }

  void tabWalksEachWindowInReadingOrder() {
    QFETCH(QString, window);
    QFETCH(bool, phraseLists);
    QFETCH(QStringList, expected);
    tav::testing::GameFolder folder;
    tav::testing::FakeHost host;
    tav::Model m(host);
    tav::FormShow(m);
    m.dannye.phraseListsShown = phraseLists;
    tav::SecondaryWindows windows(m, nullptr);
    tav::TaviolaWindow* shown = nullptr;
    for (tav::TaviolaWindow* w : windows.windows()) {
      if (w->objectName() == window) shown = w;
    }
    QVERIFY(shown != nullptr);
    CheckTabChain(shown, [shown] { shown->showNonModal(); }, expected);
  }

  void theNameWindowHasItsLineThenOk() {
    tav::testing::GameFolder folder;
    tav::testing::FakeHost host;
    tav::Model m(host);
    tav::UserNameDialog dialog(m, nullptr);
    // A new one is made for each showing.
  CheckTabChain(&dialog, [&dialog] { dialog.show(); }, {"Ваше имя", "OK"}, false);
  }

  // Down the left column, then the mood slider on the right.
  void theMainWindowTabsFromTheRoomToTheSlider() {
    Game g;
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    QCOMPARE(Stop(QApplication::focusWidget()), QStringLiteral("Replika"));
    const QList<QWidget*> stops = Walk(Qt::Key_Tab);
    QCOMPARE(Names(stops), (QStringList{"Replika", "Say", "Ваше настроение", "GroupBox1", "Dialog"}));
    for (QWidget* w : stops) QVERIFY2(!AccessibleName(w).isEmpty(), qPrintable(Stop(w)));
  }

  void theInputLineGetsTheFocusBackAfterWhatSheIsAsked() {
    Game g;
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    auto* replika = g.window.findChild<QLineEdit*>(QStringLiteral("Replika"));
    auto* say = g.window.findChild<QPushButton*>(QStringLiteral("Say"));
    auto* log = g.window.findChild<QPlainTextEdit*>(QStringLiteral("Dialog"));
    QVERIFY(replika->hasFocus());
    say->setFocus();
    QAction* bed = nullptr;
    for (QAction* a : g.window.findChildren<QAction*>()) {
      if (a->text() == QStringLiteral("&Подойди к кровати")) bed = a;
    }
    QVERIFY(bed != nullptr);
    bed->trigger();
    QVERIFY(replika->hasFocus());
    say->setFocus();
    tav::RoomView* room = g.window.room();
    QTest::mouseClick(room, Qt::LeftButton, {}, QPoint(int(250 * room->width() / 737.0), int(230 * room->height() / 265.0)));
    QCOMPARE(g.m.hero.place, tav::Place::Table);
    QVERIFY(replika->hasFocus());
    // The clock's ticks leave the keyboard where the user put it.
    log->setFocus();
    g.window.run(tav::TimerOtklTimer);
    g.window.run(tav::TimerSecTimer);
    QVERIFY(log->hasFocus());
  }

  // Each menu is opened by its letter, and each command of a menu by a letter no other one has
  // (the dictionaries' two columns, the second under its heading, each count as a menu).
  void everyMenuAndCommandHasALetterOfItsOwn() {
    Game g;
    std::function<void(const QString&, const QList<QAction*>&)> check = [&check](const QString& menu,
                                                                                const QList<QAction*>& actions) {
      std::map<QChar, QString> taken;
      for (QAction* a : actions) {
        if (a->isSeparator() && !a->text().isEmpty()) taken.clear();  // a heading starts a column
        if (a->isSeparator() || a->text().isEmpty()) continue;
        const QString text = a->text();
        const qsizetype amp = text.indexOf(QLatin1Char('&'));
        QVERIFY2(amp >= 0 && amp + 1 < text.size() && text[amp + 1].isLetter(),
                 qPrintable(menu + " → " + text + " has no letter"));
        const QChar letter = text[amp + 1].toLower();
        QVERIFY2(!taken.count(letter), qPrintable(menu + ": " + text + " and " + taken[letter] + " share a letter"));
        taken[letter] = text;
        if (a->menu() != nullptr) check(text, a->menu()->actions());
      }
    };
    check(QStringLiteral("the menu bar"), g.window.menuBar()->actions());
  }

  void theBarsReadTheirValues() {
    Game g;
    g.window.run([](tav::Model& m) { m.hero.Sytost = 321; });
    const auto bars = g.window.findChildren<QProgressBar*>();
    QCOMPARE(bars.size(), 8);
    for (QProgressBar* bar : bars) {
      QAccessibleInterface* a = QAccessible::queryAccessibleInterface(bar);
      QVERIFY(!a->text(QAccessible::Name).isEmpty());
      QCOMPARE(a->text(QAccessible::Description), QString::number(bar->value()));
      QVERIFY(a->valueInterface() != nullptr);
      QCOMPARE(a->valueInterface()->currentValue().toInt(), bar->value());
    }
    QAccessibleInterface* fed = QAccessible::queryAccessibleInterface(bars.front());
    QCOMPARE(fed->text(QAccessible::Name), QStringLiteral("Сытость"));
    QCOMPARE(fed->valueInterface()->currentValue().toInt(), 321);
  }

  // The room's things are buttons named by their tooltips (or by what they are), where they are
  // drawn, and pressing one does what a click does; they come and go with the scene.
  void theRoomsThingsAreButtonsAScreenReaderCanPress() {
    Game g;
    tav::RoomView* view = g.window.room();
    QAccessibleInterface* room = QAccessible::queryAccessibleInterface(view);
    QVERIFY(room != nullptr);
    QCOMPARE(room->text(QAccessible::Name), QStringLiteral("Комната"));
    QVERIFY(!room->text(QAccessible::Description).isEmpty());  // the list of hints stays

    QAccessibleInterface* bed = ChildNamed(room, QStringLiteral("Кровать"));
    QAccessibleInterface* broom = ChildNamed(room, QStringLiteral("Уборка комнаты"));
    QVERIFY(bed != nullptr && broom != nullptr);
    QCOMPARE(broom->text(QAccessible::Description), QStringLiteral("Метла"));
    QCOMPARE(bed->role(), QAccessible::Button);
    QCOMPARE(bed->parent(), room);
    QCOMPARE(room->indexOfChild(bed), view->targetIndex("krovat"));
    const QRect roomOnScreen(view->mapToGlobal(QPoint(0, 0)), view->size());
    QVERIFY(roomOnScreen.contains(bed->rect()));
    QCOMPARE(room->childAt(bed->rect().center().x(), bed->rect().center().y()), bed);
    QVERIFY(!bed->state().invisible);

    bed->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(g.m.hero.place, tav::Place::Bed);
    broom->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_VERIFY(g.m.hero.BinFull);

    // Tea appears on the table, and goes again.
    QVERIFY(ChildNamed(room, QStringLiteral("Чай")) == nullptr);
    g.window.run([](tav::Model& m) { m.hero.TableItems[static_cast<std::size_t>(tav::TableItem::tea)] = true; });
    QAccessibleInterface* tea = ChildNamed(room, QStringLiteral("Чай"));
    QVERIFY(tea != nullptr);
    QCOMPARE(tea->text(QAccessible::Description), QString());
    g.window.run([](tav::Model& m) { m.hero.TableItems[static_cast<std::size_t>(tav::TableItem::tea)] = false; });
    QVERIFY(ChildNamed(room, QStringLiteral("Чай")) == nullptr);

    // What hangs behind the closed doors is there but out of reach, until the doors open.
    QAccessibleInterface* skirt = room->child(view->targetIndex("maika3"));
    QVERIFY(skirt != nullptr);
    QCOMPARE(skirt->text(QAccessible::Description), QStringLiteral("в шкафу"));
    QVERIFY(skirt->state().invisible);
    QVERIFY(skirt->actionInterface()->actionNames().isEmpty());
    g.window.run([](tav::Model& m) { m.hero.LeftDoorOpen = m.hero.RightDoorOpen = true; });
    QVERIFY(!skirt->state().invisible);
    QCOMPARE(skirt->actionInterface()->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
  }

  // Tab enters the room, the arrows walk its things, Enter clicks one, and Tab leaves.
  void theKeyboardWalksTheRoom() {
    Game g;
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    tav::RoomView* view = g.window.room();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);  // from the input line back
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    QVERIFY(view->hasFocus());
    // Shift+Tab comes in on the last thing; the arrows go round.
    const int last = view->focusedTarget();
    QCOMPARE(last, static_cast<int>(view->targets().size()) - 1);
    QTest::keyClick(view, Qt::Key_Right);
    const int first = view->focusedTarget();
    QVERIFY(first >= 0 && first < last);
    QVERIFY(view->targets()[static_cast<std::size_t>(first)].reachable);
    QTest::keyClick(view, Qt::Key_Right);
    QVERIFY(view->focusedTarget() > first);
    QTest::keyClick(view, Qt::Key_Home);
    QCOMPARE(view->focusedTarget(), first);
    QTest::keyClick(view, Qt::Key_Left);
    QCOMPARE(view->focusedTarget(), last);

    int guard = 0;
    while (view->targets()[static_cast<std::size_t>(view->focusedTarget())].key != "krovat" && guard++ < 100) {
      QTest::keyClick(view, Qt::Key_Right);
    }
    QTest::keyClick(view, Qt::Key_Return);
    QCOMPARE(g.m.hero.place, tav::Place::Bed);
    QVERIFY(view->hasFocus());  // the keyboard stays in the room to go on
    QCOMPARE(view->targets()[static_cast<std::size_t>(view->focusedTarget())].key, std::string("krovat"));
    QTest::keyClick(view, Qt::Key_Return);  // in bed, the bed puts her to sleep
    QCOMPARE(g.m.hero.place, tav::Place::Asleep);
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(Stop(QApplication::focusWidget()), QStringLiteral("Dialog"));
  }

  // What the keyboard is on leaves the room: the focus goes on to what stands there now.
  void theKeyboardMovesOnWhenItsThingGoes() {
    Game g;
    QVERIFY(QTest::qWaitForWindowActive(&g.window));
    tav::RoomView* view = g.window.room();
    g.window.run([](tav::Model& m) { m.hero.TableItems[static_cast<std::size_t>(tav::TableItem::tea)] = true; });
    view->setFocus(Qt::TabFocusReason);
    while (view->targets()[static_cast<std::size_t>(view->focusedTarget())].key != "tea") {
      QTest::keyClick(view, Qt::Key_Right);
    }
    QTest::keyClick(view, Qt::Key_Return);  // she drinks it
    QVERIFY(view->targetIndex("tea") < 0);
    QVERIFY(view->focusedTarget() >= 0);
    QVERIFY(view->targets()[static_cast<std::size_t>(view->focusedTarget())].reachable);
  }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
