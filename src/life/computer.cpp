// Her computer: switching it on and off, and what its screen shows.
#include "life/computer.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"
#include "life/food.h"
#include "platform/calendar.h"
#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {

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
void AdvanceScreenPhase(HeroineState& h) {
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

bool WorksAtComputer(const HeroineState& h) { return h.place == Place::Computer && h.ComputerOn; }

void IdleComputer(HeroineState& h, Protocol& protocol, Host& host) {
  if (!h.ComputerOn || h.screenPhase == ScreenPhase::Booting || h.screenPhase == ScreenPhase::Logo) {
    return;
  }
  h.ScreenSaver = true;
  protocol.appendUtf8("У компьютера никого нет. Работает хранитель экрана.");
  h.ScreenSaverPicture = host.random(2) + 1;
}

namespace {

using Lines = std::vector<std::string>;

// What the screen texts are written from, and the lines they are written to.
struct Writing {
  const HeroineState& h;
  Host& host;
  const DataLists& lists;
  Lines& out;
};

// A uniform entry of a list; an empty list gives an empty text and draws nothing.
std::string Pick(Host& host, const std::vector<std::string>& list) {
  if (list.empty()) return {};
  return list[static_cast<std::size_t>(host.random(static_cast<int>(list.size())))];
}

template <std::size_t N>
const char* Drawn(Host& host, const std::array<const char*, N>& texts) {
  return texts[static_cast<std::size_t>(host.random(static_cast<int>(N)))];
}

// A uniform entry of one of the program's built-in texts (UTF-8, with placeholders).
const std::string& Drawn(Host& host, const std::vector<std::string>& texts) {
  return texts[static_cast<std::size_t>(host.random(static_cast<int>(texts.size())))];
}

const std::vector<std::string>& Texts(std::string_view name) { return BuiltinTexts(name); }

// What a placeholder of a screen text stands for. A list's name stands for one of its entries,
// drawn where the placeholder occurs.
std::string Value(Writing& w, std::string_view key) {
  if (key == "her") return w.h.HeroineName;
  if (key == "user") return w.h.UserName;
  if (key == "date") return DateTimeText(w.host.now());
  if (key == "weekday") return WeekdayName(w.host.now().weekday);
  if (key == "score") return std::to_string(w.host.random(10000) + 1);
  const std::vector<std::string>* list = DataListByName(w.lists, key);
  return list ? Pick(w.host, *list) : std::string();
}

// The screen texts are written in UTF-8 with placeholders in braces ("{her}", "{links}"); the
// result is code page 1251, its draws taken left to right.
std::string Fill(Writing& w, std::string_view utf8) {
  std::string text;
  for (;;) {
    const std::size_t open = utf8.find('{');
    const std::size_t close = open == std::string_view::npos ? open : utf8.find('}', open);
    if (close == std::string_view::npos) return text + ToCp1251(utf8);
    text += ToCp1251(utf8.substr(0, open));
    text += Value(w, utf8.substr(open + 1, close - open - 1));
    utf8.remove_prefix(close + 1);
  }
}

// Appends one line per line of the text: "a\n" is "a" and an empty line, "" one empty line.
void Put(Writing& w, std::string_view utf8) {
  for (;;) {
    const std::size_t end = utf8.find('\n');
    w.out.push_back(Fill(w, utf8.substr(0, end)));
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

void Diary(Writing& w) {
  Put(w, "Microsoft Word - Мой дневник\n\n{date}");
  Put(w, DiaryEntry(w.h, w.host.random(11)));
}


void HomePage(Writing& w) {
  Put(w, "Моя домашняя страничка - Microsoft Internet Explorer");
  Put(w, Drawn(w.host, Texts("home_page_headings")));
  Put(w, Drawn(w.host, Texts("home_page_introductions")));
  Put(w, Drawn(w.host, Texts("home_page_footers")));
}


// Friends who write to her are women while she gets on with the user, men otherwise.
void Inbox(Writing& w) {
  if (w.h.Otnosh > 399) {
    Put(w, "Входящие - Outlook Express\n\nОт: {WomanNames} {WomanSurnames}\n");
    Put(w, Drawn(w.host, Texts("letters_from_women")));
  } else {
    Put(w, "Входящие - Outlook Express\n\nОт: {ManNames} {ManSurnames}\n");
    Put(w, Drawn(w.host, Texts("letters_from_men")));
  }
}


void Letter(Writing& w) {
  Put(w, "Outlook Express\nСоздать сообщение\nКому: {email1}@{email2}\nКопия:");
  Put(w, Drawn(w.host, Texts("letter_subjects")));
  Put(w, "");
  Put(w, Drawn(w.host, Texts("letter_greetings")));
  Put(w, Drawn(w.host, Texts("letter_bodies")));
  Put(w, "\n{her}");
}

// The pages come from the data lists, so they are taken as they stand, without placeholders.
void WebPage(Writing& w) {
  const std::vector<SitePage>& pages = w.lists.sitePages;
  SitePage page;
  if (!pages.empty()) {
    page = pages[static_cast<std::size_t>(w.host.random(static_cast<int>(pages.size())))];
  }
  w.out.push_back(page.title + ToCp1251(" - Microsoft Internet Explorer"));
  w.out.push_back(page.address);
  w.out.push_back(page.description);
}

constexpr std::array<const char*, 4> kPresentations = {
    "Уход за ногтями",
    "Косметика Green Mama",
    "Формула красоты",
    "Почувствуйте разницу",
};

void Presentation(Writing& w) {
  const std::string name = Drawn(w.host, kPresentations);
  Put(w, "Microsoft PowerPoint -[" + name + ".ppt]\nПрезентация \"" + name + "\"");
}

void Search(Writing& w) {
  Put(w, "Яndex - Microsoft Internet Explorer\nРезультаты поиска по запросу: \"{yandex}\"");
}

void Book(Writing& w) { Put(w, "Microsoft Word - {books}"); }

void Document(Writing& w) { Put(w, "Microsoft Word - {DocumentWord}"); }

void Folder(Writing& w) { Put(w, "Содержимое папки \"{folders}\""); }

using Builder = void (*)(Writing&);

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
     [](Writing& w) { Put(w, "Ничего примечательного. Просто Рабочий стол Windows."); },
     {.Tvorch = -5}, " разглядывает Рабочий Стол Windows."},
    {"ekran2", nullptr, Diary, {.Tvorch = 20}, " работает в Word."},
    {"ekran3", nullptr,
     [](Writing& w) {
       Put(w, "Тетрис\n{date}\nРезультат последней игры:  {her} набрала {score}!");
     },
     {.Bodrost = -5, .Nastr = 20, .Tvorch = 10}, " играет в Тетрис."},
    {"ekran4", nullptr,
     [](Writing& w) {
       Put(w,
           "FAR manager\nНа экране список имен файлов, которые Вам ровным счетом ни о чем не "
           "говорят...");
     },
     {}, " работает с FAR."},
    {"ekran5", nullptr,
     [](Writing& w) {
       Put(w, "СуперЧат - Microsoft Internet Explorer\n{date}\nПо экрану проносятся реплики...");
     },
     {.Bodrost = -5, .Nastr = 5, .Tvorch = 5}, " сидит в чате."},
    {"ekran6", "ekran6a", HomePage, {.Bodrost = -10, .Nastr = 5, .Tvorch = 30},
     " делает свою домашнюю страничку."},
    {"ekran7", nullptr, Inbox, {}, " читает почту..."},
    {"ekran8", nullptr,
     [](Writing& w) { Put(w, "Outlook Express\nСоздать сообщение\nКому:\nКопия:\nТема:"); },
     {}, nullptr},
    {"ekran9", nullptr, Letter, {}, " пишет письмо."},
    {"ekran10", nullptr, WebPage, {.Nastr = 20, .Tvorch = 40}, " сидит в Интернете."},
    // The PowerPoint and Access lines have always been written with a Latin "c".
    {"ekran11", "ekran11a", Presentation, {}, " работает c PowerPoint."},
    {"ekran12", nullptr, Search, {.Tvorch = 10}, " что-то ищет в Яндексе."},
    {"ekran13", nullptr,
     [](Writing& w) { Put(w, "Microsoft Access\ndb1: база данных"); }, {},
     " работает c Access."},
    {"ekran14", nullptr, Book, {}, " читает документ Word."},
    {"ekran15", nullptr, Document, {}, " читает документ Word."},
    {"ekran16", nullptr, [](Writing& w) { Put(w, "(Безимени) - Блокнот"); }, {},
     nullptr},
    {"ekran17", nullptr, Folder, {}, nullptr},
    {"ekran18", nullptr, Folder, {}, nullptr},
    {"ekran19", nullptr, [](Writing& w) { Put(w, "Microsoft Excel - Книга 1"); },
     {}, " работает с Excel."},
    {"ekran20", nullptr, [](Writing& w) { Put(w, "Microsoft Excel - Отчет"); }, {},
     " работает с Excel."},
}};

constexpr std::array<std::uint8_t, 40> kKindOfDraw = {
    0, 1,  2,  3,  4,  5,  6,  7,  8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19,
    1, 6,  8,  9,  9,  11, 11, 13, 13, 14, 11, 11, 9, 8,  8,  6,  6,  1,  1,  3,
};

}  // namespace

void ShowNewProgram(HeroineState& h, Protocol& protocol, Host& host, const DataLists& lists,
                    ScreenText& screen) {
  screen.clear();
  const ProgramKind& kind = kKinds[kKindOfDraw[static_cast<std::size_t>(host.random(40))]];
  const bool other = kind.otherPicture != nullptr && host.random(2) == 1;
  h.EkranPicture = other ? kind.otherPicture : kind.picture;
  Writing writing{h, host, lists, screen};
  kind.build(writing);
  ApplyChanges(h, kind.changes);
  if (kind.suffix != nullptr) protocol.aboutHer(h, kind.suffix);
}

void WakeScreen(HeroineState& h) { h.ScreenSaver = false; }

void ShowScreenText(Host& host) { host.showWindow("Что на экране:"); }

}  // namespace tav
