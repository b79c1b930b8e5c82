// Her computer: switching it on and off, and what its screen shows.
#include "life/computer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "app/model.h"
#include "life/food.h"
#include "app/profile_flows.h"
#include "platform/calendar.h"
#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {

void sysblokClick(Model& m) { SwitchComputer(m.hero, m.protokol); }

void SwitchComputer(HeroineState& h, Protocol& protocol) {
  h.ScreenSaver = false;
  if (h.ComputerOn) {
    h.ComputerOn = false;
    protocol.appendUtf8("Компьютер выключен.");
  } else {
    h.ComputerOn = true;
    h.screenPhase = ScreenPhase::Booting;
    protocol.appendUtf8("Компьютер включен.");
  }
}

// Booting leads to the logo and the program while the computer is on; switched off, the program
// winds down through the logo to a dark screen. An off computer stays on its boot picture.
void AdvanceScreenPhase(Model& m) {
  HeroineState& h = m.hero;
  if (h.ComputerOn && h.screenPhase == ScreenPhase::Booting) {
    h.screenPhase = ScreenPhase::Logo;
  } else if (h.ComputerOn && h.screenPhase == ScreenPhase::Logo) {
    h.screenPhase = ScreenPhase::Program;
  } else if (!h.ComputerOn && h.screenPhase == ScreenPhase::Program) {
    h.screenPhase = ScreenPhase::Logo;
  } else if (!h.ComputerOn && h.screenPhase == ScreenPhase::Logo) {
    h.screenPhase = ScreenPhase::Dark;
  }
}

void ComputerMinuteStep(Model& m) {
  HeroineState& h = m.hero;
  if (h.place == Place::Computer && h.ComputerOn) {
    h.ScreenSaver = false;
    newekranClick(m);
  } else if (h.ComputerOn && h.screenPhase != ScreenPhase::Booting &&
             h.screenPhase != ScreenPhase::Logo) {
    h.ScreenSaver = true;
    m.protokol.appendUtf8("У компьютера никого нет. Работает хранитель экрана.");
    h.ScreenSaverPicture = m.host.random(2) + 1;
  }
}

namespace {

using Lines = std::vector<std::string>;

// A uniform entry of a list; an empty list gives an empty text and draws nothing.
std::string Pick(Model& m, const std::vector<std::string>& list) {
  if (list.empty()) return {};
  return list[static_cast<std::size_t>(m.host.random(static_cast<int>(list.size())))];
}

template <std::size_t N>
const char* Drawn(Model& m, const std::array<const char*, N>& texts) {
  return texts[static_cast<std::size_t>(m.host.random(static_cast<int>(N)))];
}

// A uniform entry of one of the program's built-in texts (UTF-8, with placeholders).
const std::string& Drawn(Model& m, const std::vector<std::string>& texts) {
  return texts[static_cast<std::size_t>(m.host.random(static_cast<int>(texts.size())))];
}

const std::vector<std::string>& Texts(std::string_view name) { return BuiltinTexts(name); }

// What a placeholder of a screen text stands for. A list's name stands for one of its entries,
// drawn where the placeholder occurs.
std::string Value(Model& m, std::string_view key) {
  if (key == "her") return m.hero.HeroineName;
  if (key == "user") return m.hero.UserName;
  if (key == "date") return DateTimeText(m.host.now());
  if (key == "weekday") return WeekdayName(m.host.now().weekday);
  if (key == "score") return std::to_string(m.host.random(10000) + 1);
  const std::vector<std::string>* list = DataListByName(m.dannye, key);
  return list ? Pick(m, *list) : std::string();
}

// The screen texts are written in UTF-8 with placeholders in braces ("{her}", "{links}"); the
// result is code page 1251, its draws taken left to right.
std::string Fill(Model& m, std::string_view utf8) {
  std::string text;
  for (;;) {
    const std::size_t open = utf8.find('{');
    const std::size_t close = open == std::string_view::npos ? open : utf8.find('}', open);
    if (close == std::string_view::npos) return text + ToCp1251(utf8);
    text += ToCp1251(utf8.substr(0, open));
    text += Value(m, utf8.substr(open + 1, close - open - 1));
    utf8.remove_prefix(close + 1);
  }
}

// Appends one line per line of the text: "a\n" is "a" and an empty line, "" one empty line.
void Put(Model& m, Lines& out, std::string_view utf8) {
  for (;;) {
    const std::size_t end = utf8.find('\n');
    out.push_back(Fill(m, utf8.substr(0, end)));
    if (end == std::string_view::npos) return;
    utf8.remove_prefix(end + 1);
  }
}

// Diary entries 4..10; 0..3 depend on how she is.

const char* DiaryEntry(const HeroineState& h, int draw) {
  switch (draw) {
    case 0:
      return h.Nastr > 399 ? "Думаю, что жизнь, в общем-то, неплохая штука..."
                           : "Настроение у меня плохое... почему - не знаю.";
    case 1:
      if (h.Otnosh >= 801) return "{user}- замечательный человек!";
      if (h.Otnosh >= 200) {
        return "В последнее время {user}, даже не замечая этого, подкидывает мне интересные "
               "идеи...";
      }
      return "В последнее время {user} просто выводит меня из себя!";
    case 2:
      return h.Sexud > 399
                 ? "Жизнь - довольно приятная вещь... если не замечать некоторых мелочей, конечно."
                 : "Мне не хватает ласки...";
    case 3:
      return h.Tvorch > 600 ? "Мне очень хочется создать что-то новое, интересное..."
                            : "В последнее время у меня не очень творческое настроение...";
    default:
      return Texts("diary_entries")[static_cast<std::size_t>(draw - 4)].c_str();
  }
}

void Diary(Model& m, Lines& out) {
  Put(m, out, "Microsoft Word - Мой дневник\n\n{date}");
  Put(m, out, DiaryEntry(m.hero, m.host.random(11)));
}


void HomePage(Model& m, Lines& out) {
  Put(m, out, "Моя домашняя страничка - Microsoft Internet Explorer");
  Put(m, out, Drawn(m, Texts("home_page_headings")));
  Put(m, out, Drawn(m, Texts("home_page_introductions")));
  Put(m, out, Drawn(m, Texts("home_page_footers")));
}


// Friends who write to her are women while she gets on with the user, men otherwise.
void Inbox(Model& m, Lines& out) {
  if (m.hero.Otnosh > 399) {
    Put(m, out, "Входящие - Outlook Express\n\nОт: {WomanNames} {WomanSurnames}\n");
    Put(m, out, Drawn(m, Texts("letters_from_women")));
  } else {
    Put(m, out, "Входящие - Outlook Express\n\nОт: {ManNames} {ManSurnames}\n");
    Put(m, out, Drawn(m, Texts("letters_from_men")));
  }
}


void Letter(Model& m, Lines& out) {
  Put(m, out, "Outlook Express\nСоздать сообщение\nКому: {email1}@{email2}\nКопия:");
  Put(m, out, Drawn(m, Texts("letter_subjects")));
  Put(m, out, "");
  Put(m, out, Drawn(m, Texts("letter_greetings")));
  Put(m, out, Drawn(m, Texts("letter_bodies")));
  Put(m, out, "\n{her}");
}

// The pages come from the data lists, so they are taken as they stand, without placeholders.
void WebPage(Model& m, Lines& out) {
  const std::vector<SitePage>& pages = m.dannye.sitePages;
  SitePage page;
  if (!pages.empty()) {
    page = pages[static_cast<std::size_t>(m.host.random(static_cast<int>(pages.size())))];
  }
  out.push_back(page.title + ToCp1251(" - Microsoft Internet Explorer"));
  out.push_back(page.address);
  out.push_back(page.description);
}

constexpr std::array<const char*, 4> kPresentations = {
    "Уход за ногтями",
    "Косметика Green Mama",
    "Формула красоты",
    "Почувствуйте разницу",
};

void Presentation(Model& m, Lines& out) {
  const std::string name = Drawn(m, kPresentations);
  Put(m, out, "Microsoft PowerPoint -[" + name + ".ppt]\nПрезентация \"" + name + "\"");
}

void Search(Model& m, Lines& out) {
  Put(m, out, "Яndex - Microsoft Internet Explorer\nРезультаты поиска по запросу: \"{yandex}\"");
}

void Book(Model& m, Lines& out) { Put(m, out, "Microsoft Word - {books}"); }

void Document(Model& m, Lines& out) { Put(m, out, "Microsoft Word - {DocumentWord}"); }

void Folder(Model& m, Lines& out) { Put(m, out, "Содержимое папки \"{folders}\""); }

using Builder = void (*)(Model&, Lines&);

struct ProgramKind {
  const char* picture;
  const char* otherPicture;  // shown instead when random(2) gives 1; nullptr: no such draw
  Builder build;
  ParameterChanges changes;
  const char* suffix;  // of her protocol line, UTF-8; nullptr: no line
};

// The twenty kinds; a draw of random(40) picks one through kKindOfDraw, so the favourite
// programs come up more often.
const std::array<ProgramKind, 20> kKinds = {{
    {"ekran1", nullptr,
     [](Model& m, Lines& out) { Put(m, out, "Ничего примечательного. Просто Рабочий стол Windows."); },
     {.Tvorch = -5}, " разглядывает Рабочий Стол Windows."},
    {"ekran2", nullptr, Diary, {.Tvorch = 20}, " работает в Word."},
    {"ekran3", nullptr,
     [](Model& m, Lines& out) {
       Put(m, out, "Тетрис\n{date}\nРезультат последней игры:  {her} набрала {score}!");
     },
     {.Bodrost = -5, .Nastr = 20, .Tvorch = 10}, " играет в Тетрис."},
    {"ekran4", nullptr,
     [](Model& m, Lines& out) {
       Put(m, out,
           "FAR manager\nНа экране список имен файлов, которые Вам ровным счетом ни о чем не "
           "говорят...");
     },
     {}, " работает с FAR."},
    {"ekran5", nullptr,
     [](Model& m, Lines& out) {
       Put(m, out, "СуперЧат - Microsoft Internet Explorer\n{date}\nПо экрану проносятся реплики...");
     },
     {.Bodrost = -5, .Nastr = 5, .Tvorch = 5}, " сидит в чате."},
    {"ekran6", "ekran6a", HomePage, {.Bodrost = -10, .Nastr = 5, .Tvorch = 30},
     " делает свою домашнюю страничку."},
    {"ekran7", nullptr, Inbox, {}, " читает почту..."},
    {"ekran8", nullptr,
     [](Model& m, Lines& out) { Put(m, out, "Outlook Express\nСоздать сообщение\nКому:\nКопия:\nТема:"); },
     {}, nullptr},
    {"ekran9", nullptr, Letter, {}, " пишет письмо."},
    {"ekran10", nullptr, WebPage, {.Nastr = 20, .Tvorch = 40}, " сидит в Интернете."},
    // The PowerPoint and Access lines have always been written with a Latin "c".
    {"ekran11", "ekran11a", Presentation, {}, " работает c PowerPoint."},
    {"ekran12", nullptr, Search, {.Tvorch = 10}, " что-то ищет в Яндексе."},
    {"ekran13", nullptr,
     [](Model& m, Lines& out) { Put(m, out, "Microsoft Access\ndb1: база данных"); }, {},
     " работает c Access."},
    {"ekran14", nullptr, Book, {}, " читает документ Word."},
    {"ekran15", nullptr, Document, {}, " читает документ Word."},
    {"ekran16", nullptr, [](Model& m, Lines& out) { Put(m, out, "(Безимени) - Блокнот"); }, {},
     nullptr},
    {"ekran17", nullptr, Folder, {}, nullptr},
    {"ekran18", nullptr, Folder, {}, nullptr},
    {"ekran19", nullptr, [](Model& m, Lines& out) { Put(m, out, "Microsoft Excel - Книга 1"); },
     {}, " работает с Excel."},
    {"ekran20", nullptr, [](Model& m, Lines& out) { Put(m, out, "Microsoft Excel - Отчет"); }, {},
     " работает с Excel."},
}};

constexpr std::array<std::uint8_t, 40> kKindOfDraw = {
    0, 1,  2,  3,  4,  5,  6,  7,  8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    1, 6,  8,  9,  9,  11, 11, 13, 13, 14, 11, 11, 9, 8,  8,  6,  6,  1,  1,  3,
};

}  // namespace

void newekranClick(Model& m) {
  RefreshUserName(m);
  m.MemoText.clear();
  const ProgramKind& kind = kKinds[kKindOfDraw[static_cast<std::size_t>(m.host.random(40))]];
  const bool other = kind.otherPicture != nullptr && m.host.random(2) == 1;
  m.hero.EkranPicture = other ? kind.otherPicture : kind.picture;
  kind.build(m, m.MemoText);
  ApplyChanges(m.hero, kind.changes);
  if (kind.suffix != nullptr) m.protokol.aboutHer(m.hero, kind.suffix);
}

void mouseClick(Model& m) {
  m.hero.ScreenSaver = false;
  newekranClick(m);
}

void zastClick(Model& m) { m.hero.ScreenSaver = false; }

void monitorClick(Model& m) { zastClick(m); }

void ekranClick(Model& m) { m.host.showWindow("Что на экране:"); }

}  // namespace tav
