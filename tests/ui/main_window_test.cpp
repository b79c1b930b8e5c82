// The main window: its caption, the input line and the say button drive the core's turn.
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QtTest>

#include "app/model.h"
#include "fake_host.h"
#include "game_folder.h"
#include "ui/TForm1.h"

namespace {

// Types text the way an input method does, so that letters outside ASCII reach the line as typing.
void type(QLineEdit* line, const QString& text) {
  QInputMethodEvent event;
  event.setCommitString(text);
  QApplication::sendEvent(line, &event);
}

}  // namespace

class MainWindowTest : public QObject {
  Q_OBJECT

 private slots:
  void captionShowsTheHeroineAfterStartUp() {
    tav::testing::GameFolder folder;
    tav::testing::FakeHost host;
    tav::Model model(host);
    tav::TForm1 window(model, nullptr);
    window.FormShow();
    QCOMPARE(window.windowTitle(), QStringLiteral("Тавиола 1.0 - Тавиола 1.0"));
  }

  void enterAndSayButtonBothSayThePhrase() {
    tav::testing::GameFolder folder;
    tav::testing::FakeHost host;
    tav::Model model(host);
    tav::TForm1 window(model, nullptr);
    window.FormShow();
    auto* replika = window.findChild<QLineEdit*>();
    auto* log = window.findChild<QPlainTextEdit*>();
    auto* say = window.findChild<QPushButton*>();
    QVERIFY(replika && log && say);
    type(replika, QStringLiteral("Привет"));
    QTest::keyClick(replika, Qt::Key_Return);
    QCOMPARE(log->toPlainText(), QStringLiteral("Человек: Привет"));
    QVERIFY(replika->text().isEmpty());
    type(replika, QStringLiteral("ещё"));
    QTest::mouseClick(say, Qt::LeftButton);
    QCOMPARE(log->toPlainText(), QStringLiteral("Человек: Привет\nЧеловек: ещё"));
  }

  void closingTheWindowSavesTheMainGame() {
    tav::testing::GameFolder folder;
    tav::testing::FakeHost host;
    tav::Model model(host);
    {
      tav::TForm1 window(model, nullptr);
      window.show();
      window.FormShow();
      window.close();
    }
    QCOMPARE(tav::testing::GameFolder::size("main.t10"), std::uintmax_t{21988});
  }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
