// The main window: the room, the bars, the dialog log, the input line and the whole menu.
#include "ui/main_window.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QContextMenuEvent>
#include <QFontDialog>
#include <QGroupBox>
#include <QHelpEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QProgressDialog>
#include <QPushButton>
#include <QSlider>
#include <QTextBlock>
#include <QTimer>
#include <QToolTip>

#include "app/origin_text.h"
#include "app/model.h"
#include "app/timers.h"
#include "app/protocol.h"
#include "app/startup.h"
#include "app/view_mode.h"
#include "appearance/decoration.h"
#include "appearance/outfits.h"
#include "appearance/wardrobe.h"
#include "bases/dialog_files.h"
#include "dialogue/reaction_search.h"
#include "app/say.h"
#include "app/dialogue_operations.h"
#include "dialogue/teaching.h"
#include "life/food.h"
#include "app/life_operations.h"
#include "app/profile_flows.h"
#include "text/cp1251.h"
#include "ui/room_view.h"
#include "ui/secondary_windows.h"

namespace tav {
namespace {

// One row of the values box. The tops are design pixels counted from the top of the box, before
// buildControls shifts every row down to clear the caption. A label whose text has a line break
// needs the 28-pixel height, the others 14.
struct BarRow {
  const char* label;
  int labelTop;
  int barTop;
  int labelHeight;
};
// The order is a contract with the model: refresh puts hero.params()[i] into bars_[i], and
// buildControls makes bars_[i] from row i here. Moving a row without moving its parameter would
// show one value under another's name.
constexpr std::array<BarRow, 8> kBars = {{{"Сытость", 16, 18, 14},
                                          {"Бодрость", 32, 34, 14},
                                          {"Здоровье", 48, 50, 14},
                                          {"Гигиена", 64, 66, 14},
                                          {"Сексуальная\nудовлетворенность", 80, 82, 28},
                                          {"Творческая\nактивность", 109, 122, 28},
                                          {"Настроение", 136, 138, 14},
                                          {"Отношение к вам", 150, 154, 14}}};

QRect Q(const Rect& r) { return QRect(r.left, r.top, r.width, r.height); }

// The model's window sizes are outer sizes, of the window its control places were designed for:
// borders, caption and a one-line menu, in the same pixels as those places. What is left is the
// inside the controls stand in, whatever frame and menu this desktop draws around it.
constexpr QSize kDesignFrame(8, 55);

// The smallest outer size of each view that still shows all of it: the full view's controls do not
// move; the others stretch the log, which keeps a couple of lines at least.
QSize MinimumOuterSize(const WindowLayout& l) {
  // The inside is this minus kDesignFrame: 753 x 533 leaves 745 x 478. The room, 737 wide from x =
  // 4, ends at 741 and so keeps a margin of 4 on both sides.
  if (l.roomShown && l.valuesShown) return {753, 533};
  if (l.roomShown) return {753, 400};
  if (l.valuesShown) return {500, 264};
  return {300, 200};
}

}  // namespace

// The controls come first because windowSizeFor asks the central widget for its limits. The timers
// are made but not started; FormShow lets them run. The secondary windows may be null here: main
// makes them afterwards, with this window as their parent, and hands them over through
// attachWindows.
MainWindow::MainWindow(Model& model, SecondaryWindows* windows) : m_(model), windows_(windows) {
  setObjectName(QStringLiteral("TForm1"));
  setWindowTitle(QStringLiteral("Тавиола 1.0"));
  buildControls();
  buildMenu();
  // A timer's index is its row in TimerTable and its place in tickWaiting_, so the three must keep
  // the same length and order.
  for (std::size_t t = 0; t < timers_.size(); ++t) {
    timers_[t] = new QTimer(this);
    timers_[t]->setObjectName(QString::fromLatin1(TimerTable()[t].name));
    connect(timers_[t], &QTimer::timeout, this, [this, t] { tick(t); });
  }
  if (windows_ != nullptr) attachWindows(*windows_);
  resize(windowSizeFor(m_.win.Width, m_.win.Height));
}

// Turns the model's outer size into the size for resize(), clamping the inside to the limits
// applyLayout has set on the central widget. In the full view both limits are 745 x 478, so any
// outer size gives 745 x 478 plus the menu bar's height.
QSize MainWindow::windowSizeFor(int outerWidth, int outerHeight) const {
  const QSize inside = (QSize(outerWidth, outerHeight) - kDesignFrame)
                           .expandedTo(centralWidget()->minimumSize())
                           .boundedTo(centralWidget()->maximumSize());
  // A narrow window wraps its menu onto more lines, and they come on top of the inside.
  const int menu = menuBar()->heightForWidth(inside.width());
  // When heightForWidth gives no positive height, the menu bar's size hint stands in.
  return inside + QSize(0, menu > 0 ? menu : menuBar()->sizeHint().height());
}

// Operations started in the secondary windows go through run as well, so they share its guard with
// the menus, the room and the clock, and end in the same refresh.
void MainWindow::attachWindows(SecondaryWindows& windows) {
  windows_ = &windows;
  windows_->setRunner([this](const std::function<void(Model&)>& op) { run(op); });
  windows_->setModelChanged([this] { refresh(); });
}

// Makes each control once; most get no place here, because applyLayout, called last and again on
// each refresh, sets it from the model's layout. Only the rows inside the values box are placed
// for good.
void MainWindow::buildControls() {
  auto* central = new QWidget(this);
  setCentralWidget(central);
  // The room gets command rather than run, so after an operation started there the caret returns
  // to the input line unless the room itself holds the keyboard focus.
  room_ = new RoomView(m_, [this](const std::function<void(Model&)>& op) { command(op); }, central);
  room_->setObjectName(QStringLiteral("GroupBox1"));

  parametry_ = new QGroupBox(QStringLiteral("Основные показатели"), central);
  parametry_->setObjectName(QStringLiteral("parametry"));
  // The values sit in design pixels; a compact font keeps the two-line labels inside their rows.
  QFont small = parametry_->font();
  small.setPointSizeF(small.pointSizeF() * 0.8);
  parametry_->setFont(small);
  // The rows start a little under the box's own caption, however tall this style draws it; the
  // box has room to spare under its last row.
  parametry_->ensurePolished();
  // The first label would stand at 16 - 1 = 15. With a top margin of 20 the rows move down by 20 +
  // 3 - 15 = 8; with a margin of 10 the sum is -2 and they stay put. The margin depends on the
  // style and the font, so it is read only after both are applied.
  const int below = std::max(0, parametry_->contentsMargins().top() + 3 - (kBars[0].labelTop - 1));
  for (std::size_t i = 0; i < kBars.size(); ++i) {
    auto* label = new QLabel(QString::fromUtf8(kBars[i].label), parametry_);
    label->setGeometry(8, kBars[i].labelTop - 1 + below, 104, kBars[i].labelHeight);
    bars_[i] = new QProgressBar(parametry_);
    bars_[i]->setRange(0, 1000);
    bars_[i]->setTextVisible(false);
    bars_[i]->setGeometry(112, kBars[i].barTop + below, 241, 9);
    // The two-line captions become one line for a screen reader.
    bars_[i]->setAccessibleName(label->text().replace('\n', ' '));
    label->setBuddy(bars_[i]);
  }
  Bevel1_ = new QFrame(central);
  Bevel1_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  Label9_ = new QLabel(QStringLiteral("Ваше настроение:"), central);
  Label9_->setFont(small);
  HisNastrBar_ = new QSlider(Qt::Horizontal, central);
  HisNastrBar_->setRange(0, 1000);
  HisNastrBar_->setAccessibleName(QStringLiteral("Ваше настроение"));
  HisNastrBar_->setToolTip(
      QStringLiteral("Если Ваше настроение отличается от указанного, установите новое значение"));
  // The signal also comes when code moves the slider, so a value the model already holds starts no
  // operation. If run refuses the change because another operation is going on, the refresh that
  // ends that operation puts the slider back to the model's value.
  connect(HisNastrBar_, &QSlider::valueChanged, this, [this](int value) {
    if (value != m_.hero.HisNastr) run([value](Model& m) { m.hero.setHisNastr(value); });
  });

  Dialog_ = new QPlainTextEdit(central);
  Dialog_->setObjectName(QStringLiteral("Dialog"));
  Dialog_->setReadOnly(true);
  // A keyboard can walk the log line by line, and a screen reader reads it from the caret.
  Dialog_->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
  Dialog_->setAccessibleName(QStringLiteral("Диалог"));
  // Tool tip and mouse menu events over the text arrive at the viewport, not at the text widget
  // itself, so eventFilter has to watch both.
  Dialog_->viewport()->installEventFilter(this);
  Dialog_->installEventFilter(this);  // the menu key asks about the line under the caret
  Replika_ = new QLineEdit(central);
  Replika_->setObjectName(QStringLiteral("Replika"));
  Replika_->setAccessibleName(QStringLiteral("Ваша реплика"));
  Say_ = new QPushButton(QStringLiteral("Сказать"), central);
  Say_->setObjectName(QStringLiteral("Say"));
  // textEdited comes from the user's typing only, so the setText in refresh does not return here.
  // The model keeps the line in code page 1251. Capturing cp by reference works because run
  // finishes the operation before it returns.
  connect(Replika_, &QLineEdit::textEdited, this, [this](const QString& text) {
    const std::string cp = ToCp1251(text.toStdString());
    run([&cp](Model& m) { SetReplika(m, cp); });
  });
  // 13 is the carriage return code: Enter is passed on as the key press the operation expects.
  connect(Replika_, &QLineEdit::returnPressed, this, [this] { command([](Model& m) { ReplikaKeyPress(m, 13); }); });
  connect(Say_, &QPushButton::clicked, this, [this] { command(SayClick); });
  // Down the left column (the room, the log, the input line, the button), then the right one.
  setTabOrder(room_, Dialog_);
  setTabOrder(Dialog_, Replika_);
  setTabOrder(Replika_, Say_);
  setTabOrder(Say_, HisNastrBar_);
  applyLayout();
}

// Adds a menu entry that runs a model operation through command. The optional members name the
// switches that refresh copies into the entry's check mark and enabled state. Qt flips the mark of
// a checkable entry on a click, but the model decides: the next refresh sets it again. That
// setChecked does not emit triggered, so it cannot start the operation a second time.
QAction* MainWindow::item(QMenu* menu, const QString& caption, std::function<void(Model&)> operation,
                      bool MenuSwitches::*checked, bool MenuSwitches::*enabled) {
  QAction* action = menu->addAction(caption);
  connect(action, &QAction::triggered, this, [this, operation = std::move(operation)] { command(operation); });
  if (checked != nullptr) {
    action->setCheckable(true);
    checks_.emplace_back(action, checked);
  }
  if (enabled != nullptr) enables_.emplace_back(action, enabled);
  return action;
}

// Entries that only change the model are made with item. Those that need the window itself
// (learning a file, the font, the dictionaries) connect their own handlers and must see to the
// guard and the focus themselves.
void MainWindow::buildMenu() {
  using S = MenuSwitches;
  QMenu* file = menuBar()->addMenu(QStringLiteral("&Файл"));
  item(file, QStringLiteral("&Новые имя и внешность"), [](Model& m) { newgameClick(m, NewGameSender::novaja); });
  item(file, QStringLiteral("&Открыть файл внешности"), loadgameClick);
  item(file, QStringLiteral("&Сохранить как основную игру"), [](Model& m) { sohrClick(m); });
  item(file, QStringLiteral("Сохранить &личность как..."), saveasClick);
  file->addSeparator();
  item(file, QStringLiteral("Начать новый &диалог"), NewDialog);
  // N22Click and N21Click keep the menu items' given names: load and save the reaction base.
  item(file, QStringLiteral("&Загрузить базу реплик"), N22Click, nullptr, &S::N22Enabled);
  item(file, QStringLiteral("Сохранить &базу реплик как..."), N21Click, nullptr, &S::N21Enabled);
  item(file, QStringLiteral("Сохранить ди&алог как..."), SaveRazgovorClick);
  file->addSeparator();
  // The shortcut is the platform's standard one for quitting.
  item(file, QStringLiteral("&Выход"), QuitClick)->setShortcut(QKeySequence::Quit);

  QMenu* settings = menuBar()->addMenu(QStringLiteral("&Настройки"));
  QMenu* view = settings->addMenu(QStringLiteral("&Вид окна программы"));
  item(view, QStringLiteral("Показывать &комнату"), showroomClick, &S::showroom);
  item(view, QStringLiteral("Показывать &значения"), showparametrClick, &S::showparametr);
  item(settings, QStringLiteral("С&корость"), skorostmenuClick);
  settings->addSeparator();
  item(settings, QStringLiteral("&Самостоятельные действия"), samostClick, &S::samost);
  item(settings, QStringLiteral("&Начинать игру в режиме самостоятельности"), zagrsamostClick, &S::zagrsamost);
  settings->addSeparator();
  item(settings, QStringLiteral("&Говорить не с человеком, а с другими программами"), chatClick, &S::chat);
  QMenu* chat = settings->addMenu(QStringLiteral("Настроить &чат"));
  item(chat, QStringLiteral("&Файл чата..."), FajlChataClick);
  item(chat, QStringLiteral("&Единственная строка в файле чата"), OneLineClick, &S::OneLine);
  item(chat, QStringLiteral("&Случайный интервал между репликами в чате"), ChatRandomClick, &S::ChatRandom);
  item(chat, QStringLiteral("В разговоре с программами писать &имя"), WriteNameClick, &S::WriteName);
  item(settings, QStringLiteral("Говорить во сне и на &улице"), SleepSayClick, &S::SleepSay);
  settings->addSeparator();
  item(settings, QStringLiteral("Разрешить &автообучение репликам"), AutoTeachClick, &S::AutoTeach,
       &S::AutoTeachEnabled);
  QMenu* teaching = settings->addMenu(QStringLiteral("Настроить параметры &обучения"));
  item(teaching, QStringLiteral("&Разрешить обучение репликам (Win XP)"), ReacTeachClick, &S::ReacTeach);
  item(teaching, QStringLiteral("Запоминать &незнакомые реплики"), NeznakReplClick, &S::NeznakRepl,
       &S::NeznakReplEnabled);
  item(teaching, QStringLiteral("Запоминать новые &варианты ответа на известные реплики"), NewVariantReplClick,
       &S::NewVariantRepl, &S::NewVariantReplEnabled);
  item(teaching, QStringLiteral("Запоминать &полузнакомые реплики"), PoluNewReplClick, &S::PoluNewRepl,
       &S::PoluNewReplEnabled);
  item(teaching, QStringLiteral("Разрешить обучение &тематическим фразам"), TeachClick, &S::Teach);
  item(teaching, QStringLiteral("Настроить &количество ключевых слов"), NastroiRaznicaReplClick);
  teaching->addSeparator();
  item(teaching, QStringLiteral("&Использовать персональные базы реплик"), lichnbaseClick, &S::lichnbase);
  item(settings, QStringLiteral("&Режим обучающего диалога"), TeachRezhimClick, &S::TeachRezhim,
       &S::TeachRezhimEnabled);
  // This cannot be an item: command would hold the guard for the whole of learnDialogFile, and
  // each run inside it would then return without doing anything.
  QAction* learn = settings->addAction(QStringLiteral("Выучить диалог из &файла"));
  connect(learn, &QAction::triggered, this, [this] {
    learnDialogFile();
    focusInputLine();
  });
  item(settings, QStringLiteral("&Показать базу реплик"), PokazatReacwordClick);
  settings->addSeparator();
  item(settings, QStringLiteral("Сохранять &базы при сохранении игры"), MustSaveClick, &S::MustSave);
  item(settings, QStringLiteral("&Изменить Ваше имя"), redakYourNameClick);
  // The font goes straight to the log and the input line and is not written to the model here.
  // Cancelling the font dialog leaves both as they were.
  QAction* font = settings->addAction(QStringLiteral("&Шрифт..."));
  connect(font, &QAction::triggered, this, [this] {
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, Dialog_->font(), this);
    if (!ok) return;
    Dialog_->setFont(chosen);
    Replika_->setFont(chosen);
  });
  settings->addSeparator();
  QMenu* look = settings->addMenu(QStringLiteral("Внешний вид ко&мнаты"));
  item(look, QStringLiteral("&Цвета комнаты..."), colorwallClick);
  item(look, QStringLiteral("&Оформление..."), N24Click);  // N24Click: shows the decoration dialog
  item(look, QStringLiteral("Показывать о&бои"), showoboiClick, &S::showoboi);
  item(look, QStringLiteral("Задергивать &штору в ванной"), bathshtoraClick, &S::bathshtora);
  item(look, QStringLiteral("Закрывать &дверь в ванную"), CloseDoorClick, &S::CloseDoor);
  item(look, QStringLiteral("&Кресло..."), kresloButtonClick);
  item(look, QStringLiteral("&Убрать кресло"), UbratkresloClick);
  item(look, QStringLiteral("&Предмет на тумбочку..."), predmetButtonClick);
  item(look, QStringLiteral("Убрать предмет с &тумбочки"), UbratPredmetClick);
  QMenu* clothes = settings->addMenu(QStringLiteral("Од&ежда"));
  item(clothes, QStringLiteral("Одеваться в одежду из &списка"), OdnaOdezhdaClick, &S::OdnaOdezhda);
  item(clothes, QStringLiteral("&Запомнить, какая одежда сейчас надета"), NewKomplektOdezhdyClick);
  item(clothes, QStringLiteral("&Больше это не надевать!"), NeNadevatClick);
  item(clothes, QStringLiteral("&Очистить список одежды"), ClearKomplektOdezhdyClick);
  item(clothes, QStringLiteral("Об&новить гардероб..."), obnovkaClick);

  QMenu* give = menuBar()->addMenu(QStringLiteral("&Дать предмет"));
  const std::pair<const char*, TableItem> gifts[] = {
      {"&Тарелка с едой", TableItem::sup}, {"&Пицца", TableItem::pizza}, {"&Гамбургер", TableItem::gamburger},
      {"Т&орт", TableItem::tort},          {"&Мороженое", TableItem::crem}, {"&Чай", TableItem::tea},
      {"&Кофе", TableItem::cofe},          {"П&иво или пепси", TableItem::pivo}, {"&Бокал", TableItem::bokal}};
  for (const auto& [caption, what] : gifts) {
    QAction* a = item(give, QString::fromUtf8(caption), FoodHandler(FoodAction::GiveFromMenu, what));
    // refresh reads the item back from this number to ask GiveEnabled about it.
    a->setData(static_cast<int>(what));
    // All the gifts share this object name. It is a tag by which refresh tells them from the other
    // entries of the menu, such as the wardrobe, which stay as they are.
    a->setObjectName(QStringLiteral("dat"));
  }
  item(give, QStringLiteral("&Вещь из коробки"), datthingClick);
  give->addSeparator();
  item(give, QStringLiteral("Об&новить гардероб..."), obnovkaClick);

  QMenu* feed = menuBar()->addMenu(QStringLiteral("На&кормить"));
  const std::pair<const char*, TableItem> meals[] = {
      {"&Обед", TableItem::sup},  {"&Пицца", TableItem::pizza}, {"&Гамбургер", TableItem::gamburger},
      {"&Торт", TableItem::tort}, {"&Мороженое", TableItem::crem}, {"&Чай", TableItem::tea},
      {"&Кофе", TableItem::cofe}, {"П&иво или пепси", TableItem::pivo}, {"&Вино", TableItem::bokal}};
  // The same items as in the gifts, but with the Feed action. They carry no tag, so refresh does
  // not enable or disable them one by one.
  for (const auto& [caption, what] : meals) {
    item(feed, QString::fromUtf8(caption), FoodHandler(FoodAction::Feed, what));
  }

  QMenu* act = menuBar()->addMenu(QStringLiteral("&Выполнить"));
  item(act, QStringLiteral("&Дать таблетку"), dattabletClick);
  item(act, QStringLiteral("&Лечить"), lechitClick);
  act->addSeparator();
  item(act, QStringLiteral("&Прибраться в комнате"), metlaClick);
  item(act, QStringLiteral("Выбросить &мусор"), korzinaClick);
  item(act, QStringLiteral("&Убрать вещи со стола"), ubrsostolaClick);
  item(act, QStringLiteral("&Включить/выключить компьютер"), sysblokClick);
  item(act, QStringLiteral("&Закрыть шкаф"), closeshkafClick);
  item(act, QStringLiteral("&Открыть шкаф"), openshkafClick);
  item(act, QStringLiteral("Убрать &кресло"), UbratkresloClick);
  item(act, QStringLiteral("Убрать вещи с &тумбочки"), UbratPredmetClick);

  QMenu* ask = menuBar()->addMenu(QStringLiteral("&Попросить"));
  item(ask, QStringLiteral("Подойди к &шкафу"), gotoshkafClick);
  item(ask, QStringLiteral("Подойди к &компьютеру"), gotocompClick);
  item(ask, QStringLiteral("&Садись за стол"), gotostolClick);
  item(ask, QStringLiteral("&Иди в ванную"), gobathClick);
  item(ask, QStringLiteral("&Подойди к кровати"), gotobedClick);
  item(ask, QStringLiteral("&Ложись спать"), gosleepClick);
  item(ask, QStringLiteral("&Вставай"), vstanClick);
  ask->addSeparator();
  item(ask, QStringLiteral("&Разденься"), razdetClick);
  item(ask, QStringLiteral("&Оденься"), odensaClick);
  ask->addSeparator();
  item(ask, QStringLiteral("Сходи в &магазин"), goshopClick);
  // "give" must stay first, since refresh looks for the gifts in careMenus_[0]. applyLayout shows
  // or hides all four together.
  careMenus_ = {give, feed, act, ask};

  buildDictionaries(menuBar()->addMenu(QStringLiteral("Сл&овари")));

  QMenu* help = menuBar()->addMenu(QStringLiteral("&Справка"));
  item(help, QStringLiteral("&Шпаргалка"), ShparClick);
  item(help, QStringLiteral("&О программе"), AboutPokazClick);
}

// Each entry opens the theme editor on one base, without going through run.
void MainWindow::buildDictionaries(QMenu* menu) {
  struct Entry {
    int base;  // -1: a separator
    const char* caption;
  };
  // The menu has two columns; the second, under a heading of its own, begins with subject 6. Within
  // a column no two entries share a letter (the whole menu has more entries than the alphabet
  // letters): a letter of both columns goes to each in turn, as Qt does with a shared letter.
  const Entry entries[] = {
      {SubjectBase(1), "&Искусство"}, {SubjectBase(2), "&Литература"}, {SubjectBase(3), "&Фильмы"},
      {SubjectBase(4), "&Музыка"}, {SubjectBase(24), "Т&ворчество"}, {-1, nullptr},
      {SubjectBase(21), "&Компьютер"}, {SubjectBase(19), "&Программы"}, {SubjectBase(20), "Иг&ры"},
      {SubjectBase(18), "Ин&тернет"}, {-1, nullptr},
      {SubjectBase(15), "&Человек"}, {SubjectBase(8), "&Друзья"}, {SubjectBase(5), "Разговоры, &общение"},
      {SubjectBase(17), "Ум и &глупость"}, {SubjectBase(26), "Мы&шление"}, {SubjectBase(16), "&Жизнь"},
      {SubjectBase(12), "М&ужчины"}, {SubjectBase(13), "Же&нщины"}, {SubjectBase(10), "Л&юбовь"},
      {SubjectBase(11), "&Секс"},
  };
  // These follow the section heading in the same menu. The bases in both lists must not be
  // negative, because add takes a negative number for a separator.
  const Entry second[] = {
      {SubjectBase(6), "&Работа"}, {SubjectBase(25), "&Деньги"}, {SubjectBase(7), "Пробле&мы"},
      {SubjectBase(9), "Родст&венники"}, {SubjectBase(14), "&Брак"}, {SubjectBase(22), "&Еда"},
      {SubjectBase(23), "&Алкоголь"}, {-1, nullptr},
      {kAboutBase, "О &себе"}, {kYouBase, "О &тебе"}, {-1, nullptr},
      {SubjectBase(27), "Ане&кдоты"}, {kTalkBase, "&Поддержание беседы"}, {kEmptyBase, "Пустые &фразы"},
      {kLanswerBase, "\"Тебе &нравится ...?\""}, {kAnswerBase, "&Ответ на любой вопрос"},
  };
  auto add = [this](QMenu* into, const Entry& e) {
    if (e.base < 0) {
      into->addSeparator();
      return;
    }
    QAction* a = into->addAction(QString::fromUtf8(e.caption));
    // The number is copied out because the handler outlives the local arrays that e refers to.
    const int base = e.base;
    connect(a, &QAction::triggered, this, [this, base] {
      // The menu is built before main attaches the windows, so the pointer is looked at on the
      // click and not when the entry is made.
      if (windows_ != nullptr) windows_->showThemeEditor(base);
    });
  };
  for (const Entry& e : entries) add(menu, e);
  menu->addSection(QStringLiteral("Быт и общие фразы"));
  for (const Entry& e : second) add(menu, e);
}

// To be called once, after the window is shown. The model's own FormShow runs first and may change
// the size and the layout; only then does laidOut_ let resizeEvent write sizes back. Set earlier,
// it would let a passing size from the start replace the model's.
void MainWindow::FormShow() {
  run(tav::FormShow);
  applyLayout();
  resize(windowSizeFor(m_.win.Width, m_.win.Height));
  laidOut_ = true;
  timersRunning_ = true;
  // The refresh inside run came while timersRunning_ was still false and started nothing, so the
  // timers are started here.
  followIntervals();
  Replika_->setFocus();
  // The reaction base's index is built a slice at a time whenever the window has nothing to do;
  // while an operation waits on a dialog (and may be searching the base) it waits too.
  auto* indexing = new QTimer(this);
  connect(indexing, &QTimer::timeout, this, [this, indexing] {
    // An interval of 0 fires whenever the event loop is idle. While an operation is open that
    // would only spin, so the timer looks every 100 ms and returns to 0 at its first firing after
    // the guard is lifted.
    indexing->setInterval(busy_ ? 100 : 0);
    // BuildIndexSlice returns true once nothing is left to build. The timer is deleted later, not
    // at once, because this code runs from its own signal.
    if (!busy_ && BuildIndexSlice(m_.Reacword, m_.menu.ReacTeach)) indexing->deleteLater();
  });
  indexing->start(0);
}

// Brings each timer in line with the interval the model wants now; no interval means stopped. It
// runs on every refresh, so a timer that already has the right interval is left alone: start()
// begins the countdown anew, and with an operation every 300 ms a 1000 ms timer would never fire.
void MainWindow::followIntervals() {
  if (!timersRunning_) return;
  for (std::size_t i = 0; i < timers_.size(); ++i) {
    const auto interval = RunningInterval(m_, TimerTable()[i]);
    if (!interval) {
      timers_[i]->stop();
    } else if (!timers_[i]->isActive() || timers_[i]->interval() != *interval) {
      timers_[i]->start(*interval);
    }
  }
}

// The gate for operations on the model, one at a time. A call made while another operation is
// running, for instance while its dialog is open, is dropped and not queued; only clock ticks are
// kept, by tick. Afterwards the held ticks run, the widgets are refreshed, and the window closes
// if the model asked for it.
void MainWindow::run(const std::function<void(Model&)>& operation) {
  if (busy_) return;
  busy_ = true;
  operation(m_);
  // Ticks held back meanwhile run still inside the guard: one of them may show a message box,
  // and a tick firing while it is open must wait for it too instead of opening another over it.
  for (bool ran = true; ran;) {
    // Another pass follows whenever a tick ran, since more ticks may have been held while it had a
    // message box open.
    ran = false;
    for (std::size_t t = 0; t < tickWaiting_.size(); ++t) {
      if (!tickWaiting_[t]) continue;
      // Cleared before the tick runs, so that the same timer firing during it is held for the next
      // pass. A timer has one flag and no count: ten firings during a long dialog become one tick.
      tickWaiting_[t] = false;
      TimerTable()[t].tick(m_);
      ran = true;
    }
  }
  busy_ = false;
  refresh();
  // quitRequested is still set when closeEvent comes, which tells it not to save again.
  if (m_.quitRequested) close();
}

// For what the user starts from the menus, the room or the input line; ticks and resizing use run,
// which does not touch the focus.
void MainWindow::command(const std::function<void(Model&)>& operation) {
  run(operation);
  if (!room_->hasFocus()) focusInputLine();
}

// Typing to her is always one keystroke away after she has been asked something. The keyboard
// walking the room stays there, and the clock's ticks leave the focus alone.
void MainWindow::focusInputLine() {
  // The focus is not taken from a window that is closing, from another active window or from an
  // open modal dialog.
  if (!m_.quitRequested && isActiveWindow() && QApplication::activeModalWidget() == nullptr) {
    Replika_->setFocus();
  }
}

// run would silently drop a tick that comes during an operation, so it is noted here and run makes
// up for it before lifting the guard.
void MainWindow::tick(std::size_t timer) {
  if (busy_) {
    tickWaiting_[timer] = true;
    return;
  }
  run(TimerTable()[timer].tick);
}

// Learning is split into many short operations, with the state between them in "learning". Between
// two slices the guard is down, so the clock can tick and the window repaint. If the first run is
// refused or the start fails, "started" stays false and nothing more happens.
void MainWindow::learnDialogFile() {
  DialogLearning learning;
  bool started = false;
  run([&](Model& m) { started = BeginDialogLearning(m, learning); });
  if (!started) return;
  QProgressDialog progress(QStringLiteral("Тавиола учит диалог..."), QStringLiteral("Остановить"), 0,
                           static_cast<int>(learning.lines.size()), this);
  // Blocks input to this window while the events between slices are handled, so the user cannot
  // start other operations from it meanwhile.
  progress.setWindowModality(Qt::WindowModal);
  progress.setMinimumDuration(300);
  bool more = true;
  while (more && !progress.wasCanceled()) {
    // "more" turns false when nothing is left to learn. "Остановить" is noticed only between
    // slices, so a slice that has begun is always completed.
    run([&](Model& m) { more = LearnDialogLines(m, learning, 200); });
    progress.setValue(static_cast<int>(learning.next));
    QApplication::processEvents();
  }
  // Runs after a stop as well as after the last line, so what was begun is closed off in both
  // cases.
  run([&](Model& m) { FinishDialogLearning(m, learning); });
}

// Copies the model's state into the widgets. It follows every operation, ticks included, so it
// must be cheap and do nothing visible when nothing changed; hence the comparisons before several
// of the updates.
void MainWindow::refresh() {
  setWindowTitle(QString::fromStdString(m_.win.Caption));
  const auto& log = m_.Dialog.lines();
  // The number of lines alone cannot show that the log was cleared: with 5 lines seen, then a
  // clear and 7 new ones, only the last two would be added below the old text. The count of clears
  // gives it away, and the log is filled from the start.
  if (m_.Dialog.clears() != dialogClears_) {
    dialogClears_ = m_.Dialog.clears();
    dialogSeen_ = 0;
    Dialog_->clear();
  }
  for (std::size_t i = dialogSeen_; i < log.size(); ++i) {
    // Each log line becomes one text block. showOrigin relies on this when it takes a block number
    // as an index into the model's origins.
    Dialog_->appendPlainText(QString::fromStdString(ToUtf8(log[i])));
  }
  dialogSeen_ = log.size();
  const QString replika = QString::fromStdString(ToUtf8(m_.Replika));
  // setText moves the caret to the end and drops the undo history, so an unchanged line is left
  // alone while the user is typing.
  if (Replika_->text() != replika) Replika_->setText(replika);
  Say_->setEnabled(m_.SayEnabled);
  const auto params = m_.hero.params();
  for (std::size_t i = 0; i < bars_.size(); ++i) {
    // Most ticks leave a bar as it was; a screen reader hears of one only when it changes.
    const int value = BarValue(params[i]);
    // The description is empty until the first pass, so each bar is filled in once even if its
    // value happens to match already.
    if (bars_[i]->value() == value && !bars_[i]->accessibleDescription().isEmpty()) continue;
    bars_[i]->setValue(value);
    bars_[i]->setToolTip(QString::number(value));
    bars_[i]->setAccessibleDescription(QString::number(value));
  }
  if (HisNastrBar_->value() != m_.hero.HisNastr) {
    // The slider clamps to 0..1000. Without the block, a model value of 1200 would set it to 1000,
    // and valueChanged would write that 1000 back into the model.
    const QSignalBlocker block(HisNastrBar_);
    HisNastrBar_->setValue(m_.hero.HisNastr);
  }
  for (const auto& [action, member] : checks_) action->setChecked(m_.menu.*member);
  for (const auto& [action, member] : enables_) action->setEnabled(m_.menu.*member);
  for (QAction* a : careMenus_[0]->actions()) {
    if (a->objectName() == QStringLiteral("dat")) {
      a->setEnabled(GiveEnabled(m_.hero, static_cast<TableItem>(a->data().toInt())));
    }
  }
  followIntervals();
  applyLayout();
  room_->refresh();
  if (windows_ != nullptr) windows_->refresh();
}

// Places the controls from the model's layout, in design pixels. It runs on each refresh, so
// repeating it with the same layout must change nothing.
void MainWindow::applyLayout() {
  const WindowLayout& l = m_.layout;
  // The room has the same place in every view and is only shown or hidden; the places of the other
  // controls come from the layout.
  room_->setGeometry(4, 4, 737, 265);
  room_->setVisible(l.roomShown);
  parametry_->setGeometry(Q(l.parametry));
  Bevel1_->setGeometry(Q(l.Bevel1));
  Label9_->setGeometry(l.Label9.left, l.Label9.top, 98, 17);
  HisNastrBar_->setGeometry(Q(l.HisNastrBar));
  for (QWidget* w : {static_cast<QWidget*>(parametry_), static_cast<QWidget*>(Bevel1_),
                     static_cast<QWidget*>(Label9_), static_cast<QWidget*>(HisNastrBar_)}) {
    w->setVisible(l.valuesShown);
  }
  Dialog_->setGeometry(Q(l.Dialog));
  Replika_->setGeometry(Q(l.Replika));
  Say_->setGeometry(Q(l.Say));
  // A menu disappears from the menu bar by hiding its action, not the menu widget.
  for (QMenu* menu : careMenus_) menu->menuAction()->setVisible(l.careMenusShown);
  // The full view's controls keep their places whatever the size, so it is exactly as big as they
  // need; the other views stretch the log and take any size from their smallest on.
  const QSize smallest = MinimumOuterSize(l) - kDesignFrame;
  // The limits go on the central widget and not on the window, so the menu bar's height is left
  // out of them. They must be set before windowSizeFor below, which clamps to them.
  centralWidget()->setMinimumSize(smallest);
  centralWidget()->setMaximumSize(l.roomShown && l.valuesShown ? smallest : QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
  const QSize wanted = windowSizeFor(m_.win.Width, m_.win.Height);
  // Until FormShow has laid the window out, the constructor and FormShow do the resizing
  // themselves.
  if (laidOut_ && size() != wanted) resize(wanted);
}

// Carries a resize by the user into the model. A resize during an operation is ignored here, and
// the refresh that ends the operation restores the model's size.
void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  if (!laidOut_ || busy_) return;
  // Measured from the inside, so a menu bar wrapped onto two lines does not count: 745 x 478
  // inside is 753 x 533 to the model.
  const QSize outer = centralWidget()->size() + kDesignFrame;
  // This ends the circle in which a refresh resizes the window and the resize would start another
  // operation with its own refresh.
  if (outer == QSize(m_.win.Width, m_.win.Height)) return;
  const int w = outer.width();
  const int h = outer.height();
  run([w, h](Model& m) {
    m.win.Width = w;
    m.win.Height = h;
    podgonkaClick(m);
  });
}

// Explains where the log line at this point came from, as a tool tip or through a small menu. The
// position is in viewport coordinates. A line with no origin, or an empty log, gives an empty
// text: the tool tip is hidden, or the menu's first entry is disabled.
void MainWindow::showOrigin(const QPoint& logPosition, bool asToolTip) {
  const QTextCursor cursor = Dialog_->cursorForPosition(logPosition);
  const auto line = static_cast<std::size_t>(cursor.block().blockNumber());
  const auto& origins = m_.Dialog.origins();
  const std::string text = line < origins.size() ? OriginText(origins[line]) : std::string();
  if (asToolTip) {
    if (text.empty()) {
      QToolTip::hideText();
    } else {
      QToolTip::showText(Dialog_->viewport()->mapToGlobal(logPosition), QString::fromStdString(text), Dialog_);
    }
    return;
  }
  QMenu menu(this);
  QAction* why = menu.addAction(QStringLiteral("&Откуда эта реплика?"));
  why->setEnabled(!text.empty());
  QAction* copy = menu.addAction(QStringLiteral("&Копировать"));
  // Closing the menu without a choice gives null, which matches neither entry.
  QAction* chosen = menu.exec(Dialog_->viewport()->mapToGlobal(logPosition));
  if (chosen == why) {
    QMessageBox::information(this, QStringLiteral("Откуда эта реплика"), QString::fromStdString(text));
  } else if (chosen == copy) {
    // Copies the user's selection, not the line pointed at: the cursor used to find the line is
    // separate from the widget's own.
    Dialog_->copy();
  }
}

// Returning true ends the event, so the text widget's standard context menu does not open on top
// of this one.
bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == Dialog_->viewport()) {
    if (event->type() == QEvent::ToolTip) {
      showOrigin(static_cast<QHelpEvent*>(event)->pos(), true);
      return true;
    }
    if (event->type() == QEvent::ContextMenu) {
      showOrigin(static_cast<QContextMenuEvent*>(event)->pos(), false);
      return true;
    }
  }
  // Only the keyboard's request is taken here, as the mouse's was handled at the viewport.
  // cursorRect is in viewport coordinates too, as showOrigin expects.
  if (watched == Dialog_ && event->type() == QEvent::ContextMenu &&
      static_cast<QContextMenuEvent*>(event)->reason() == QContextMenuEvent::Keyboard) {
    showOrigin(Dialog_->cursorRect().center(), false);
    return true;
  }
  return QMainWindow::eventFilter(watched, event);
}

// The save is called directly and not through run, which would drop it if the window were closed
// while an operation is waiting on a dialog.
void MainWindow::closeEvent(QCloseEvent* event) {
  // "Выход" has saved and closed already; any other close saves here.
  if (!m_.quitRequested) tav::FormClose(m_);
  event->accept();
}

}  // namespace tav
