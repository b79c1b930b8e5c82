// The main window: its caption, the input line and the say button drive the core's turn.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include <QGroupBox>
#include <QMenu>
#include <QMenuBar>
#include <QSlider>
#include <QTimer>

#include "app/model.h"
#include "app/view_mode.h"
#include "bases/theme_bases.h"
#include "app/life_operations.h"
#include "fake_host.h"
#include "game_folder.h"
#include "shown_window.h"
#include "ui/main_window.h"
#include "ui/secondary_windows.h"
#include "ui/theme_editor.h"
#include "ui/user_name_dialog.h"
#include "window_test_helpers.h"

namespace {

// A platform whose message boxes let the timers fire while they are open, as a modal box's own
// event loop does.
class MessageBoxHost : public tav::testing::FakeHost {
 public:
  std::function<void()> whileShown;
  void ioError(const std::string& message) override {
    FakeHost::ioError(message);
    if (whileShown && !shown_) {
      shown_ = true;
      whileShown();
      shown_ = false;
    }
  }

 private:
  bool shown_ = false;
};

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tav::testing::InstallQuietPlatform(); }

  void captionShowsTheHeroineAfterStartUp() {
    tav::testing::ShownWindow shown;
    tav::MainWindow& window = shown.window;
    QCOMPARE(window.windowTitle(), QStringLiteral("Тавиола 1.0 - Тавиола 1.0"));
  }

  // Transcripts and the console name windows by their given names, whatever the classes are called.
  void theMainAndNameWindowsKeepTheirGivenNames() {
    tav::testing::ShownWindow shown;
    QCOMPARE(shown.window.objectName(), QStringLiteral("TForm1"));
    tav::UserNameDialog name(shown.model, &shown.window);
    QCOMPARE(name.objectName(), QStringLiteral("TChangeYourName"));
  }

  void enterAndSayButtonBothSayThePhrase() {
    tav::testing::ShownWindow shown;
    tav::MainWindow& window = shown.window;
    auto* replika = window.findChild<QLineEdit*>(QStringLiteral("Replika"));
    auto* log = window.findChild<QPlainTextEdit*>(QStringLiteral("Dialog"));
    auto* say = window.findChild<QPushButton*>(QStringLiteral("Say"));
    QVERIFY(replika && log && say);
    tav::testing::Type(replika, QStringLiteral("Привет"));
    QTest::keyClick(replika, Qt::Key_Return);
    QVERIFY(log->toPlainText().startsWith(QStringLiteral("Человек: Привет\nТавиола 1.0: ")));
    QVERIFY(replika->text().isEmpty());
    tav::testing::Type(replika, QStringLiteral("ещё"));
    QTest::mouseClick(say, Qt::LeftButton);
    QVERIFY(log->toPlainText().contains(QStringLiteral("\nЧеловек: ещё\n")));
  }

  void theMenuBarHasItsMenusAndTheCareMenusFollowTheView() {
    tav::testing::ShownWindow shown;
    tav::MainWindow& window = shown.window;
    QStringList captions;
    for (QAction* a : window.menuBar()->actions()) captions << a->text();
    QCOMPARE(captions, (QStringList{"&Файл", "&Настройки", "&Дать предмет", "На&кормить", "&Выполнить",
                                    "&Попросить", "Сл&овари", "&Справка"}));
    window.run([](tav::Model& m) {
      m.menu.showroom = m.menu.showparametr = false;
      tav::smenavidaClick(m);
    });
    for (QAction* a : window.menuBar()->actions()) {
      const bool care = a->text() == "&Дать предмет" || a->text() == "На&кормить" ||
                        a->text() == "&Выполнить" || a->text() == "&Попросить";
      QCOMPARE(a->isVisible(), !care);
    }
  }

  // The hint of a line tells which base it came from by the name of the base's item in "Словари":
  // each item opens the base the core calls by that name.
  void eachDictionaryItemOpensTheBaseOfItsName() {
    tav::testing::GameFolder folder;
    tav::testing::FakeHost host;
    tav::Model model{host};
    tav::SecondaryWindows windows{model, nullptr};
    tav::MainWindow window{model, &windows};
    QMenu* dictionaries = nullptr;
    for (QAction* a : window.menuBar()->actions()) {
      if (a->text() == QStringLiteral("Сл&овари")) dictionaries = a->menu();
    }
    QVERIFY(dictionaries != nullptr);
    QStringList opened, named;
    for (QAction* item : dictionaries->actions()) {
      if (item->isSeparator()) continue;
      item->trigger();
      for (int base = 0; base < tav::kThemeBaseCount; ++base) {
        tav::ThemeEditor* editor = windows.themeEditor(base);
        if (!editor->isVisible()) continue;
        opened << QString(item->text()).remove(QLatin1Char('&'));
        named << QString::fromStdString(tav::ThemeBaseMenuName(base));
        editor->hide();
      }
    }
    QCOMPARE(opened.size(), tav::kThemeBaseCount);
    QCOMPARE(opened, named);
  }

  // The full view opens with nothing but its controls inside, and no view, shrunk as far as the
  // window lets it, cuts off the log, the input line, "Сказать" or the bars.
  void everyViewShowsAllItsControlsAtItsSmallest() {
    struct Case {
      const char* view;
      bool room;
      bool values;
    };
    const Case cases[] = {{"full", true, true}, {"room", true, false}, {"values", false, true}, {"log", false, false}};
    for (const Case& c : cases) {
      tav::testing::ShownWindow shown;
      tav::MainWindow& window = shown.window;
      QWidget* inside = window.centralWidget();
      const QList<QWidget*> controls = {
          window.findChild<QPlainTextEdit*>("Dialog"), window.findChild<QLineEdit*>("Replika"),
          window.findChild<QPushButton*>("Say"),       window.findChild<QGroupBox*>("parametry"),
          window.findChild<QSlider*>(),                window.findChild<QWidget*>("GroupBox1")};
      QVERIFY(!controls.contains(nullptr));
      auto lowestRight = [&] {
        QRect all;
        for (QWidget* w : controls) {
          if (!w->isHidden()) all |= w->geometry();
        }
        return all.bottomRight();
      };
      if (c.room && c.values) {
        // At first start the inside ends a few pixels past the last control, as it starts before the first.
        QVERIFY2(inside->height() - lowestRight().y() <= 5, c.view);
        QVERIFY2(inside->width() - lowestRight().x() <= 5, c.view);
      }
      window.run([&c](tav::Model& m) {
        m.menu.showroom = c.room;
        m.menu.showparametr = c.values;
        tav::smenavidaClick(m);
      });
      window.resize(120, 90);
      QCoreApplication::processEvents();
      QVERIFY2(window.width() > 120 && window.height() > 90, c.view);
      for (QWidget* w : controls) {
        if (w->isHidden()) continue;
        QVERIFY2(inside->rect().contains(w->geometry()),
                 qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.view), w->objectName())));
        QVERIFY2(w->height() >= 17, qPrintable(QStringLiteral("%1: %2").arg(QLatin1String(c.view), w->objectName())));
      }
      QVERIFY2(inside->geometry().bottom() < window.height(), c.view);
    }
  }

  // The box of her values keeps its rows clear of its caption and inside its frame.
  void theValuesBoxRowsStandInsideItsFrame() {
    tav::testing::ShownWindow shown;
    auto* box = shown.window.findChild<QGroupBox*>("parametry");
    QVERIFY(box != nullptr);
    const QRect inside = box->contentsRect();
    const auto rows = box->findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    QCOMPARE(rows.size(), 16);
    for (QWidget* row : rows) {
      QVERIFY2(row->geometry().top() > inside.top(), qPrintable(row->accessibleName()));
      QVERIFY2(row->geometry().bottom() <= inside.bottom(), qPrintable(row->accessibleName()));
    }
  }

  void checkMarksAndEnabledStatesFollowTheModel() {
    tav::testing::ShownWindow shown;
    tav::MainWindow& window = shown.window;
    tav::Model& model = shown.model;
    auto find = [&window](const QString& text) -> QAction* {
      for (QAction* a : window.findChildren<QAction*>()) {
        if (a->text() == text) return a;
      }
      return nullptr;
    };
    QAction* autonomy = find(QStringLiteral("&Самостоятельные действия"));
    QAction* loadBase = find(QStringLiteral("&Загрузить базу реплик"));
    QAction* giveTea = find(QStringLiteral("&Чай"));
    QVERIFY(autonomy && loadBase && giveTea);
    QVERIFY(autonomy->isCheckable() && autonomy->isChecked());
    autonomy->trigger();
    QVERIFY(!model.menu.samost && !autonomy->isChecked());
    window.run([](tav::Model& m) {
      m.menu.N22Enabled = false;
      m.hero.TableItems[static_cast<std::size_t>(tav::TableItem::tea)] = true;
    });
    QVERIFY(!loadBase->isEnabled());
    QVERIFY(!giveTea->isEnabled());
  }

  void aChatIntervalOfZeroOrLessStopsTheChatTimer() {
    tav::testing::ShownWindow shown;
    tav::MainWindow& window = shown.window;
    auto* chat = window.findChild<QTimer*>(QStringLiteral("ChatTimer"));
    QVERIFY(chat != nullptr);
    QVERIFY(chat->isActive());
    QCOMPARE(chat->interval(), 10000);
    for (const int interval : {0, -5000}) {
      window.run([interval](tav::Model& m) { m.timers.ChatTimer = interval; });
      QVERIFY(!chat->isActive());
    }
    window.run([](tav::Model& m) { m.timers.ChatTimer = 5000; });
    QVERIFY(chat->isActive());
    QCOMPARE(chat->interval(), 5000);
    QVERIFY(window.findChild<QTimer*>(QStringLiteral("TimerSec"))->isActive());
  }

  // The chat ticks every few seconds with chat.txt missing: one message box, not one a tick; and
  // a tick held back by a modal window ran outside the guard, so the next tick opened its box over
  // the first one's.
  void aChatFailureIsToldOnceAndNoTickRunsOverItsMessage() {
    tav::testing::GameFolder folder;
    MessageBoxHost host;
    tav::Model model(host);
    tav::MainWindow window(model, nullptr);
    window.show();
    window.FormShow();
    auto* chat = window.findChild<QTimer*>(QStringLiteral("ChatTimer"));
    QVERIFY(chat != nullptr);
    auto fire = [chat] { QVERIFY(QMetaObject::invokeMethod(chat, "timeout")); };
    window.run([](tav::Model& m) {
      m.menu.chat = true;
      m.menu.ChatRandom = false;
    });
    int ticksOverAMessage = 0;
    host.whileShown = [&] {
      const auto draws = host.drawRanges.size();  // every chat tick draws first
      fire();
      if (host.drawRanges.size() != draws) ++ticksOverAMessage;
    };
    host.onModal = [&](tav::ModalWindow) {
      fire();  // held back until the window closes
      return tav::ModalClose::Ok;
    };
    window.run(tav::FajlChataClick);
    for (int i = 0; i < 4; ++i) fire();
    QCOMPARE(host.errors.size(), std::size_t{1});
    QCOMPARE(ticksOverAMessage, 0);
  }

  void closingTheWindowSavesTheMainGame() {
    tav::testing::GameFolder folder;
    tav::testing::FakeHost host;
    tav::Model model(host);
    {
      tav::MainWindow window(model, nullptr);
      window.show();
      window.FormShow();
      window.close();
    }
    QCOMPARE(tav::testing::GameFolder::size("main.t10"), std::uintmax_t{21988});
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
