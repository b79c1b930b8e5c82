// The secondary windows: their captions, and that what the user does in them reaches the model.
#include <QAbstractButton>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QSpinBox>
#include <QTimer>
#include <QtTest>
#include <functional>

#include "app/model.h"
#include "appearance/decoration.h"
#include "appearance/face.h"
#include "appearance/wardrobe.h"
#include "bases/dialog_files.h"
#include "app/dialogue_operations.h"
#include "dialogue/teaching.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/life_operations.h"
#include "text/cp1251.h"
#include "text/lines.h"
#include "ui/qt_host.h"
#include "ui/secondary_windows.h"
#include "ui/theme_editor.h"
#include "window_test_helpers.h"

// Lets a ModalClose be a column of test data, as decorationAppliesOnlyOnOk needs. The macro has to
// stand outside any namespace and ahead of the first use of the type.
Q_DECLARE_METATYPE(tav::ModalClose)

namespace {

using tav::ToCp1251;
using tav::testing::Child;
using tav::testing::Type;
using tav::testing::WhenModal;

// A model whose modal windows are the real ones, on a scripted platform.
struct Fixture {
  // When an operation of the core asks the host for a modal window, the real one opens here. Its
  // result goes back to the operation and is also kept in lastClose for the test to read. The
  // lambda holds this, so a Fixture must stay where it was made.
  Fixture() {
    host.onModal = [this](tav::ModalWindow which) {
      lastClose = windows.showModal(which);
      return lastClose;
    };
  }
  // The order of these members matters: the model is built on the host and the windows on the
  // model, and they are destroyed the other way round.
  tav::testing::FakeHost host;
  tav::Model model{host};
  tav::SecondaryWindows windows{model, nullptr};
  tav::ModalClose lastClose = tav::ModalClose::Ok;
};

// Literals in this file are UTF-8 while the model's lists hold cp1251, so expected lines are
// converted before they are compared. An empty literal still counts as a line: {"Люблю джаз.", ""}
// gives two elements.
std::vector<std::string> Cp1251(std::initializer_list<const char*> lines) {
  std::vector<std::string> out;
  for (const char* line : lines) out.push_back(ToCp1251(line));
  return out;
}

}  // namespace

// The tests go both ways. Some change the model, show or refresh a window and read its widgets;
// others type and click in the widgets and read the model. Modal windows are worked by a function
// handed to WhenModal beforehand, because the call that opens such a window returns only after it
// has closed. Each test builds its own model and windows.
class WindowsTest : public QObject {
  Q_OBJECT

 private slots:
  void initTestCase() { tav::testing::InstallQuietPlatform(); }

  // Every window is made, in the program's order, under its exact caption.
  void everyWindowHasItsCaption_data() {
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("caption");
    auto row = [](int position, const char* name, const QString& caption) {
      QTest::newRow(name) << position << QString::fromLatin1(name) << caption;
    };
    row(0, "TColors", QStringLiteral("Цвета комнаты"));
    row(1, "Tzapiska", QStringLiteral("Записка"));
    row(2, "Tnewface", QStringLiteral("Новая героиня"));
    row(3, "TProtokolForm", QStringLiteral("Выполненные действия"));
    row(4, "TEmptyWrd", QStringLiteral("Фразы, используемые в случае непонимания реплики человека:"));
    row(5, "TAnswerWrd", QStringLiteral("Универсальные ответы на любой вопрос"));
    row(6, "TLanswerWrd",
        QStringLiteral("Универсальные ответы на вопрос: \"Тебе нравится ... ?\", \"Ты любишь ...?\", "
                       "\"Ты часто ...?\""));
    row(7, "TTalkWrd", QStringLiteral("Фразы для поддержания беседы"));
    row(8, "TAboutWrd", QStringLiteral("Тема \"О себе\""));
    row(9, "TYouWrd", QStringLiteral("YouWrd"));
    row(10, "TSubj1Wrd", QStringLiteral("Тема \"Искусство\""));
    // Of the numbered subject windows only a few are sampled; TSubjNWrd stands at position N + 9,
    // so TSubj9Wrd is at 18.
    row(18, "TSubj9Wrd", QStringLiteral("Тема \"Семья. Родственники\""));
    row(28, "TSubj19Wrd", QStringLiteral("Тема \"Программирование\""));
    row(35, "TSubj26Wrd", QStringLiteral("Тема \"Мышление. Интеллект\""));
    row(36, "TSubj27Wrd", QStringLiteral("Анекдоты"));
    row(37, "TGarderob", QStringLiteral("Гардероб"));
    row(38, "TProga", QStringLiteral("Что на экране:"));
    row(39, "TDannye", QStringLiteral("Данные, формирующие образ Тавиолы 1.0"));
    row(40, "TShpargalka", QStringLiteral("Шпаргалка"));
    row(41, "TAboutProg", QStringLiteral("О программе"));
    row(42, "TOboiForm", QStringLiteral("Оформление"));
    row(43, "TSkorostForm", QStringLiteral("Скорость протекания процессов"));
    row(44, "TRaznicaRepl", QStringLiteral("Ключевые слова"));
    row(45, "TChatFile", QStringLiteral("Файл чата"));
  }
  void everyWindowHasItsCaption() {
    QFETCH(int, position);
    QFETCH(QString, name);
    QFETCH(QString, caption);
    Fixture f;
    const auto all = f.windows.windows();
    // The count is checked first, as the lines below index the list by position; the last row uses
    // 45.
    QCOMPARE(all.size(), std::size_t{46});
    QCOMPARE(all[static_cast<std::size_t>(position)]->objectName(), name);
    QCOMPARE(all[static_cast<std::size_t>(position)]->windowTitle(), caption);
    // Looking a window up by its caption must give the very same object, which is how the host
    // finds the non-modal ones.
    QCOMPARE(f.windows.window(caption), all[static_cast<std::size_t>(position)]);
    QVERIFY(!all[static_cast<std::size_t>(position)]->isVisible());
  }

  // The editor's text is the list: typing, empty lines and clearing all land in the model at once,
  // and what the core adds shows on the next refresh without disturbing the rest.
  void themeEditorIsTheList() {
    Fixture f;
    const int base = tav::SubjectBase(4);
    // The second, empty line has to survive the trip to the editor: it shows as the line break at
    // the end of the text.
    f.model.themes[base].MemoGood = Cp1251({"Люблю джаз.", ""});
    f.windows.showThemeEditor(base);
    auto* good = Child<QPlainTextEdit>(f.windows.themeEditor(base), "MemoGood");
    QVERIFY(good != nullptr);
    QCOMPARE(good->toPlainText(), QStringLiteral("Люблю джаз.\n"));

    // The end of the text is on the empty second line, so the typed phrase fills that line and the
    // list stays at two elements.
    good->moveCursor(QTextCursor::End);
    Type(good, QStringLiteral("И рок тоже."));
    QCOMPARE(f.model.themes[base].MemoGood, Cp1251({"Люблю джаз.", "И рок тоже."}));
    // Each Return adds an empty line to the list, and neither is trimmed away.
    QTest::keyClick(good, Qt::Key_Return);
    QTest::keyClick(good, Qt::Key_Return);
    QCOMPARE(f.model.themes[base].MemoGood, Cp1251({"Люблю джаз.", "И рок тоже.", "", ""}));
    good->selectAll();
    QTest::keyClick(good, Qt::Key_Delete);
    // A cleared editor means a list with no lines, not a list holding one empty line.
    QVERIFY(f.model.themes[base].MemoGood.empty());

    auto* bad = Child<QPlainTextEdit>(f.windows.themeEditor(base), "MemoBad");
    f.model.themes[base].MemoBad = Cp1251({"Не хочу о музыке."});
    // A change made straight in the model reaches an open editor through refresh; the two checks
    // cover filling an empty list and adding a line to one already shown.
    f.windows.refresh();
    QCOMPARE(bad->toPlainText(), QStringLiteral("Не хочу о музыке."));
    f.model.themes[base].MemoBad.push_back(ToCp1251("Тишина лучше."));
    f.windows.refresh();
    QCOMPARE(bad->toPlainText(), QStringLiteral("Не хочу о музыке.\nТишина лучше."));
  }

  void themeEditorLoadsAListFromAFile() {
    tav::testing::GameFolder folder;
    // The file is in cp1251 with CRLF line ends. Its last CRLF closes the second line and does not
    // open a third, so two lines are expected.
    tav::testing::GameFolder::write("bad.txt", ToCp1251("Скучно.\r\nОпять?\r\n"));
    Fixture f;
    // The old line is there to show that loading replaces the list and does not add to it.
    f.model.themes[tav::kTalkBase].MemoBad = Cp1251({"старое"});
    f.windows.showThemeEditor(tav::kTalkBase);
    tav::ThemeEditor* editor = f.windows.themeEditor(tav::kTalkBase);
    // The scripted platform gives this name when the button asks for a file, so it has to be set
    // before the click.
    f.host.fileAnswers = {"bad.txt"};
    QTest::mouseClick(Child<QPushButton>(editor, "BadOpen"), Qt::LeftButton);
    QCOMPARE(f.model.themes[tav::kTalkBase].MemoBad, Cp1251({"Скучно.", "Опять?"}));
    QCOMPARE(Child<QPlainTextEdit>(editor, "MemoBad")->toPlainText(), QStringLiteral("Скучно.\nОпять?"));
  }

  void speedWindowSetsTheTimersWhenClosed() {
    Fixture f;
    WhenModal([](QWidget* window) {
      auto* slider = Child<QSlider>(window, "Skorost");
      QCOMPARE(slider->value(), 3);
      // End moves the slider to its maximum, from 3 to the 5 read back below.
      QTest::keyClick(slider, Qt::Key_End);
      auto* chat = Child<QLineEdit>(window, "ChatTime");
      chat->selectAll();
      QTest::keyClicks(chat, "12");
    });
    // Opened through the menu operation and not by showModal, because the timers are checked as
    // well as the fields of the window.
    tav::skorostmenuClick(f.model);
    QCOMPARE(f.model.win.Skorost, 5);
    QCOMPARE(f.model.win.ChatTime, std::string("12"));
    QCOMPARE(f.model.timers.TimerSec, 300);
    // The interval is typed in seconds and kept in milliseconds: 12 becomes 12000.
    QCOMPARE(f.model.timers.ChatTimer, 12000);
  }

  // The chooser's OK and Enter close it as OK and leave the edit as typed; the operation that showed
  // it gives an empty name the default one.
  void faceChooserClosesAsOk_data() {
    QTest::addColumn<bool>("byEnter");
    QTest::newRow("OK button") << false;
    QTest::newRow("Enter in the name") << true;
  }
  void faceChooserClosesAsOk() {
    QFETCH(bool, byEnter);
    Fixture f;
    f.model.win.HeroineNameEdit = ToCp1251("Маша");
    WhenModal([byEnter](QWidget* window) {
      auto* name = Child<QLineEdit>(window, "Newname");
      QCOMPARE(name->text(), QStringLiteral("Маша"));
      // The emptied name must still be empty after closing, which shows that the window puts no
      // default in its place.
      name->clear();
      if (byEnter) {
        QTest::keyClick(name, Qt::Key_Return);
      } else {
        QTest::mouseClick(Child<QPushButton>(window, "newfaceOK"), Qt::LeftButton);
      }
    });
    // Shown directly, without the operation around it, so that the operation's default name cannot
    // fill the empty edit before it is checked.
    QCOMPARE(f.windows.showModal(tav::ModalWindow::Tnewface), tav::ModalClose::Ok);
    QCOMPARE(f.model.win.HeroineNameEdit, std::string());
  }

  // Checking a face shows it at once; the mark that opens the chooser shows nothing.
  void faceChooserShowsTheCheckedFace() {
    Fixture f;
    f.model.win.FaceNumber = 7;
    WhenModal([&f](QWidget* window) {
      QVERIFY(Child<QRadioButton>(window, "face7")->isChecked());
      // Face 7 is marked on opening, yet the face shown is still 12: setting the mark from the
      // model must not count as a choice by the user.
      QCOMPARE(f.model.face.shown, 12);
      QTest::mouseClick(Child<QRadioButton>(window, "face33"), Qt::LeftButton);
    });
    // The window is left without OK, and the face picked by the click stays both chosen and shown.
    QCOMPARE(f.windows.showModal(tav::ModalWindow::Tnewface), tav::ModalClose::CloseBox);
    QCOMPARE(f.model.win.FaceNumber, 33);
    QCOMPARE(f.model.face.shown, 33);
  }

  void decorationAppliesOnlyOnOk_data() {
    QTest::addColumn<bool>("pressOk");
    QTest::addColumn<tav::ModalClose>("close");
    QTest::addColumn<QString>("table");
    // Both rows make the same choice in the window and differ only in how it is closed, so the
    // table in the room is the one thing that may differ.
    QTest::newRow("close box") << false << tav::ModalClose::CloseBox << QStringLiteral("stol1");
    QTest::newRow("OK") << true << tav::ModalClose::Ok << QStringLiteral("stol5");
  }
  void decorationAppliesOnlyOnOk() {
    QFETCH(bool, pressOk);
    QFETCH(tav::ModalClose, close);
    QFETCH(QString, table);
    Fixture f;
    WhenModal([pressOk](QWidget* window) {
      QTest::mouseClick(Child<QRadioButton>(window, "stol5var"), Qt::LeftButton);
      if (pressOk) QTest::mouseClick(Child<QPushButton>(window, "OKButton"), Qt::LeftButton);
    });
    // The operation opens the window through the fixture's onModal, so how it was closed is read
    // from lastClose.
    tav::N24Click(f.model);
    QCOMPARE(f.lastClose, close);
    // The choice is recorded in the dialog's own state either way; only OK carries it over to the
    // room, where "stol1" becomes "stol5".
    QCOMPARE(f.model.decor.dialog.table, 5);
    QCOMPARE(QString::fromStdString(f.model.decor.room.table.builtin), table);
  }

  // Neither curtain is marked until one is chosen, and the mark follows the model when reopened.
  void decorationShowsTheModelsChoices() {
    Fixture f;
    WhenModal([](QWidget* window) {
      QVERIFY(!Child<QRadioButton>(window, "shtora1var")->isChecked());
      QVERIFY(!Child<QRadioButton>(window, "shtora2var")->isChecked());
      QVERIFY(Child<QRadioButton>(window, "stena2var")->isChecked());
      QTest::mouseClick(Child<QRadioButton>(window, "shtora1var"), Qt::LeftButton);
    });
    f.windows.showModal(tav::ModalWindow::TOboiForm);
    QCOMPARE(f.model.decor.dialog.curtain, 1);
    // Back to no choice while the window still has a button marked. Qt refuses to uncheck the
    // checked button of an exclusive group by a plain setChecked(false), so this way back deserves
    // its own check.
    f.model.decor.dialog.curtain = 0;
    WhenModal([](QWidget* window) { QVERIFY(!Child<QRadioButton>(window, "shtora1var")->isChecked()); });
    f.windows.showModal(tav::ModalWindow::TOboiForm);
  }

  void keywordCountsKeepKolvoWithinKolvoAll() {
    Fixture f;
    f.model.win.KolvoAll = "8";
    f.model.win.Kolvo = "7";
    WhenModal([&f](QWidget* window) {
      auto* all = Child<QSpinBox>(window, "KolvoAll");
      auto* differing = Child<QSpinBox>(window, "Kolvo");
      QCOMPARE(all->maximum(), 20);
      // The upper limit of Kolvo is the current value of KolvoAll, here 8, so the 7 from the model
      // fits.
      QCOMPARE(differing->maximum(), 8);
      // Lowering the total to 3 pulls the limit down with it, and the 7 is cut to 3. The model has
      // the new number while the window is still open.
      all->setValue(3);
      QCOMPARE(differing->maximum(), 3);
      QCOMPARE(differing->value(), 3);
      QCOMPARE(f.model.win.Kolvo, std::string("3"));
      // Raising the total again only lifts the limit: Kolvo stays at 3 and does not return to 7.
      all->setValue(10);
      QCOMPARE(differing->maximum(), 10);
      QCOMPARE(differing->value(), 3);
    });
    tav::NastroiRaznicaReplClick(f.model);
    QCOMPARE(f.model.win.KolvoAll, std::string("10"));
    QCOMPARE(f.model.win.Kolvo, std::string("3"));
  }

  // A file dialog shows each filter as the program words it, and Qt gets every pattern of it.
  void fileDialogFiltersReadAsWordedAndMatchEveryPattern() {
    tav::QtHost host;
    tav::FileDialog dialog;
    // The core gives a filter as its wording and a list of patterns parted by semicolons. The
    // first wording already has a list in brackets, which must be neither doubled on screen nor
    // taken for the patterns.
    dialog.filters = {{"All (*.bmp;*.ico;*.emf;*.wmf)", "*.bmp;*.ico;*.emf;*.wmf"}, {"Все файлы", "*"}};
    QStringList shown, patterns;
    WhenModal([&](QWidget* window) {
      auto* chooser = qobject_cast<QFileDialog*>(window);
      QVERIFY(chooser != nullptr);
      // This is the name Qt gives the type box inside its own file dialog, so the test depends on
      // that dialog being used and not a native one.
      auto* types = chooser->findChild<QComboBox*>(QStringLiteral("fileTypeCombo"));
      QVERIFY(types != nullptr);
      for (int i = 0; i < types->count(); ++i) shown << types->itemText(i);
      patterns = chooser->nameFilters();
    });
    // The script picks no file, so the answer is an empty string. The two lists are filled while
    // this call is running.
    QCOMPARE(host.chooseFile(dialog), std::string());
    QCOMPARE(shown, (QStringList{"All (*.bmp;*.ico;*.emf;*.wmf)", "Все файлы"}));
    // Qt reads the patterns from the last pair of brackets and splits them at spaces, so a second
    // pair with spaces for semicolons follows the wording.
    QCOMPARE(patterns,
             (QStringList{"All (*.bmp;*.ico;*.emf;*.wmf) (*.bmp *.ico *.emf *.wmf)", "Все файлы (*)"}));
  }

  // The window program's host finds the non-modal windows by the captions the core names.
  void hostShowsWindowsByCaption() {
    tav::QtHost host;
    tav::Model model(host);
    tav::SecondaryWindows windows(model, nullptr);
    // The windows need the model and the model needs the host, so the host can be told of the
    // windows only after all three exist.
    host.attachWindows(windows);
    model.notetext = Cp1251({"Ушла за хлебом."});
    model.MemoText = Cp1251({"Блокнот", "Список дел"});

    // The operations name their windows by caption alone; each must bring up the right one,
    // already filled from the model.
    tav::givenoteClick(model);
    QWidget* note = windows.window(QStringLiteral("Записка"));
    QVERIFY(note->isVisible());
    QCOMPARE(Child<QPlainTextEdit>(note, "notetext")->toPlainText(), QStringLiteral("Ушла за хлебом."));
    tav::ekranClick(model);
    QWidget* screen = windows.window(QStringLiteral("Что на экране:"));
    QVERIFY(screen->isVisible());
    QCOMPARE(Child<QPlainTextEdit>(screen, "MemoText")->toPlainText(),
             QStringLiteral("Блокнот\nСписок дел"));
    tav::PokazatReacwordClick(model);
    QVERIFY(windows.window(QStringLiteral("Данные, формирующие образ Тавиолы 1.0"))->isVisible());
  }

  void noteWindowClosedTakesTheNoteAway() {
    Fixture f;
    f.model.hero.NoteOnTable = true;
    f.windows.showWindow(QStringLiteral("Записка"));
    // Opening the note leaves it on the table; it is the closing that takes it away.
    QVERIFY(f.model.hero.NoteOnTable);
    f.windows.window(QStringLiteral("Записка"))->close();
    QVERIFY(!f.model.hero.NoteOnTable);
  }

  // The reaction base is edited in place; the phrase lists show only while the code phrase says so.
  void dataPanel() {
    Fixture f;
    f.model.Reacword = Cp1251({"ПРИВЕТ||Привет!"});
    f.model.situations[tav::kSkuka] = Cp1251({"Скучно мне."});
    f.windows.showDataPanel();
    QWidget* panel = f.windows.window(QStringLiteral("Данные, формирующие образ Тавиолы 1.0"));
    auto* base = Child<QPlainTextEdit>(panel, "Reacword");
    base->moveCursor(QTextCursor::End);
    // The text goes on the end of the only line, so the base keeps one entry, now with a second
    // answer after the bar.
    Type(base, QStringLiteral("|Здравствуй!"));
    QCOMPARE(f.model.Reacword.lines(), Cp1251({"ПРИВЕТ||Привет!|Здравствуй!"}));

    auto* boredom = Child<QPlainTextEdit>(panel, "Skuka");
    // The panel itself is on screen, so a list that is not visible has been hidden in its own
    // right.
    QVERIFY(!boredom->isVisible());
    f.model.dannye.phraseListsShown = true;
    f.windows.refresh();
    QVERIFY(boredom->isVisible());
    QCOMPARE(boredom->toPlainText(), QStringLiteral("Скучно мне."));
    // Switched off again to show that the lists follow the flag both ways, each time at the next
    // refresh.
    f.model.dannye.phraseListsShown = false;
    f.windows.refresh();
    QVERIFY(!boredom->isVisible());
  }

  // Each list of the data panel stands under its exact label, the label naming it for the keyboard.
  void dataPanelLabelsEveryList_data() {
    QTest::addColumn<QString>("list");
    QTest::addColumn<QString>("label");
    const struct {
      const char* list;
      const char* label;
    } rows[] = {
        {"Reacword", "БАЗА РЕПЛИК"},
        {"Utesh", "Если она в хорошем настроении, а вы в плохом"},
        {"Razvlek", "Если вы оба в хорошем настроении"},
        {"Zaloba", "Если она в плохом настроении, а вы в хорошем"},
        {"Rugan", "Если вы оба в плохом настроении"},
        {"Golod", "Если она голодна"},
        {"Bolen", "Если она больна"},
        {"Sleep", "Если она хочет спать"},
        {"Sex", "Если она настроена на секс"},
        {"Skuka", "Если ей скучно"},
        {"Tvorch", "Если у нее творческий настрой"},
    };
    for (const auto& r : rows) {
      QTest::newRow(r.list) << QString::fromLatin1(r.list) << QString::fromUtf8(r.label);
    }
  }
  void dataPanelLabelsEveryList() {
    QFETCH(QString, list);
    QFETCH(QString, label);
    Fixture f;
    QWidget* panel = f.windows.window(QStringLiteral("Данные, формирующие образ Тавиолы 1.0"));
    auto* memo = Child<QPlainTextEdit>(panel, list.toLatin1().constData());
    QVERIFY(memo != nullptr);
    QStringList labels;
    for (QLabel* l : panel->findChildren<QLabel*>()) {
      // A buddy is the widget that receives the focus from a label's shortcut, so this link, and
      // not the place on screen, decides which label belongs to the list.
      if (l->buddy() == memo) labels << l->text();
    }
    // Comparing whole lists checks the number as well as the wording: a list with no label, or
    // with two, fails too.
    QCOMPARE(labels, QStringList{label});
  }

  // The protocol window follows the list as it grows, and saves it as the list's own lines.
  void protocolShowsAndSavesTheList() {
    tav::testing::GameFolder folder;
    Fixture f;
    f.model.protokol.appendUtf8("Новая игра.");
    f.model.protokol.appendUtf8("Тавиола легла спать.");
    f.windows.showProtocol();
    QWidget* window = f.windows.window(QStringLiteral("Выполненные действия"));
    auto* list = Child<QPlainTextEdit>(window, "protokol");
    QVERIFY(list->isReadOnly());
    // Added while the window is open, so the refresh has to bring in a line that was not there
    // when it was shown.
    f.model.protokol.appendUtf8("Тавиола проснулась.");
    f.windows.refresh();
    QCOMPARE(list->toPlainText(),
             QStringLiteral("Новая игра.\nТавиола легла спать.\nТавиола проснулась."));

    auto* save = Child<QPushButton>(window, "SaveProtokol");
    // No file name has been scripted yet, which the platform takes as a cancelled dialog; that
    // must not be reported as an error either.
    QTest::mouseClick(save, Qt::LeftButton);  // cancelled: nothing written
    QVERIFY(!tav::testing::GameFolder::exists("log.txt"));
    QVERIFY(f.host.errors.empty());
    f.host.fileAnswers = {"log.txt"};
    QTest::mouseClick(save, Qt::LeftButton);
    // The file is compared with the model's lines joined as they are, in their own encoding, and
    // not with the text in the window.
    QCOMPARE(tav::testing::GameFolder::read("log.txt"), tav::JoinLines(f.model.protokol.lines()));
  }

  // A release on a group's frame dresses that group's item alone; "Применить" dresses them all.
  void wardrobeGroupFrameAppliesItsGroup() {
    Fixture f;
    // Reads the model afresh at each call and returns a copy, so skirtBefore keeps the old picture
    // whatever the window does later.
    const auto item = [&f](int group) {
      return f.model.wardrobe.items[static_cast<std::size_t>(tav::GroupItem(group))];
    };
    const auto variant = [&f](int group, int v) {
      return f.model.wardrobe.editor[static_cast<std::size_t>(tav::VariantSlot(group, v))];
    };
    const tav::Picture skirtBefore = item(4);
    WhenModal([&](QWidget* window) {
      // Marks variant 3 in group 1 and variant 2 in group 4. Marking alone dresses nothing: the
      // selection is only remembered.
      QTest::mouseClick(Child<QRadioButton>(window, "vmaikab3"), Qt::LeftButton);
      QTest::mouseClick(Child<QRadioButton>(window, "vubkaa2"), Qt::LeftButton);
      QCOMPARE(f.model.win.GarderobSelection[1], 3);
      auto* frame = Child<QGroupBox>(window, "GroupBox2");
      // The point lies 2 pixels in from the right and bottom edges, on the frame and clear of the
      // buttons: a box of 100 x 80 is clicked at (98, 78).
      QTest::mouseClick(frame, Qt::LeftButton, {}, QPoint(frame->width() - 2, frame->height() - 2));
      QCOMPARE(item(1), variant(1, 3));
      // Group 4 has a new choice waiting too, so an unchanged skirt proves that the frame applied
      // its own group alone.
      QCOMPARE(item(4), skirtBefore);
      QTest::mouseClick(Child<QPushButton>(window, "primenit"), Qt::LeftButton);
      QCOMPARE(item(4), variant(4, 2));
    });
    QCOMPARE(f.windows.showModal(tav::ModalWindow::TGarderob), tav::ModalClose::CloseBox);
  }

  // Each colour button paints its own setting, and stands where the window's order puts it.
  void colourButtonsPaintTheirSettings_data() {
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("setting");
    // The place in the window and the number of the setting follow different orders: the second
    // button of the left column paints setting 2, while setting 1 heads the right column. The rows
    // cover the settings 0 to 13 once each.
    const struct {
      const char* caption;
      int column, row, setting;
    } rows[] = {
        {"Цвет стен в комнате", 0, 0, 0},
        {"Цвет шкафа", 0, 1, 2},
        {"Цвет компьютерного стола", 0, 2, 3},
        {"Стены ванной", 0, 3, 5},
        {"Карниз для шторки", 0, 4, 7},
        {"Цвет кафеля (сетка)", 0, 5, 6},
        {"Цвет двери в ванную", 0, 6, 11},
        {"Цвет пола в комнате", 1, 0, 1},
        {"Контур шкафа", 1, 1, 8},
        {"Контур компьютерного стола", 1, 2, 9},
        {"Контур стен ванной", 1, 3, 10},
        {"Контур карниза для шторки", 1, 4, 13},
        {"Торец стены", 1, 5, 4},
        {"Контур двери в ванную", 1, 6, 12},
    };
    for (const auto& r : rows) {
      QTest::newRow(r.caption) << QString::fromUtf8(r.caption) << r.column << r.row << r.setting;
    }
  }
  void colourButtonsPaintTheirSettings() {
    QFETCH(QString, caption);
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, setting);
    Fixture f;
    QWidget* window = f.windows.window(QStringLiteral("Цвета комнаты"));
    auto* grid = qobject_cast<QGridLayout*>(window->layout());
    QVERIFY(grid != nullptr);
    // The grid takes the row first, while the data above gives the column first.
    auto* button = qobject_cast<QPushButton*>(grid->itemAtPosition(row, column)->widget());
    QVERIFY(button != nullptr);
    QCOMPARE(button->text(), caption);
    const auto before = f.model.roomColours;
    f.host.colourAnswers = {0x123456};
    QTest::mouseClick(button, Qt::LeftButton);
    // The whole set of colours is compared, so a button that also changed a neighbouring setting
    // would fail.
    auto expected = before;
    expected[static_cast<std::size_t>(setting)] = 0x123456;
    QVERIFY(f.model.roomColours == expected);
  }
};

QTEST_MAIN(WindowsTest)
#include "windows_test.moc"
