// Her computer: the twenty kinds of program, the texts they show and the clicks around the monitor.
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "app/model.h"
#include "fake_host.h"
#include "app/life_operations.h"
#include "life/computer.h"
#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {
namespace {

using testing::FakeHost;
using Lines = std::vector<std::string>;

// "стем0", "стем1", ...: every list a different length, so the recorded draw ranges tell which
// list was drawn from; Cyrillic, so a second conversion of an entry would show.
std::vector<std::string> Entries(const std::string& stem, int count) {
  // Entry n carries its own index as a number, so a screen that reads "книга9" proves that draw 9
  // picked the entry at index 9. The stem and the number are joined as UTF-8 and converted once,
  // because the model keeps its lists in code page 1251.
  std::vector<std::string> list;
  for (int i = 0; i < count; ++i) list.push_back(ToCp1251(stem + std::to_string(i)));
  return list;
}

// A model with known names and lists. UserName and UserNameEdit differ on purpose: a screen that
// says "Прежний" would show that the old name was used instead of the one in the window. The list
// sizes are part of the expectations below, so a changed count here means changed draw ranges in
// the tests.
struct Scene {
  Scene() {
    m.hero.HeroineName = ToCp1251("Маша");
    m.hero.UserName = ToCp1251("Прежний");
    m.win.UserNameEdit = ToCp1251("Петя");
    DataLists& d = m.dannye;
    d.ManNames = Entries("Иван", 2);
    d.WomanNames = Entries("Анна", 3);
    d.ManSurnames = Entries("Петров", 4);
    d.WomanSurnames = Entries("Сидорова", 5);
    d.email1 = Entries("ящик", 6);
    d.email2 = Entries("почта", 7);
    d.links = Entries("сайт", 8);
    d.yandex = Entries("запрос", 9);
    d.books = Entries("книга", 10);
    d.DocumentWord = Entries("документ", 11);
    d.folders = Entries("папка", 12);
    // The second row has an empty description, so the web page test can check that such a row
    // still takes up its line on the screen.
    d.sitePages = {{"www.sad.test", ToCp1251("Главная"), ToCp1251("Всё о нашем саде")},
                   {"www.sad.test/rozy", ToCp1251("Розы"), ""},
                   {"www.sad.test/yabloni", ToCp1251("Яблони"), ToCp1251("Как растить яблони")}};
  }

  // A new program with these draws (k first); the screen as UTF-8 lines.
  Lines Show(const std::vector<int>& draws) {
    // Assigning replaces the queue, so values a previous call left unused cannot leak into this
    // one. Several tests pass a trailing draw that only some of their cases consume. The ranges
    // are cleared for the same reason: afterwards they describe this one program only.
    host.draws.assign(draws.begin(), draws.end());
    host.drawRanges.clear();
    newekranClick(m);
    return Screen();
  }
  // The model's text is in code page 1251 and the literals in this file are UTF-8, so the lines
  // are converted before they are compared.
  Lines Screen() const {
    Lines lines;
    for (const std::string& line : m.MemoText) lines.push_back(ToUtf8(line));
    return lines;
  }
  // The log is never cleared here, so it holds a line from each logged program since the model was
  // built, unlike the screen text, which is replaced.
  Lines Protocol() const {
    Lines lines;
    for (const std::string& line : m.protokol) lines.push_back(ToUtf8(line));
    return lines;
  }

  // The order matters: members are constructed as declared, and the model is given the host, so
  // the host must come first.
  FakeHost host;
  Model m{host};
};

// The framework builds a new fixture for each test, so every test starts from a fresh model.
// Within one test the state carries over from one Show to the next, including the changes to her
// parameters.
class ComputerScreen : public ::testing::Test, protected Scene {};

// The hour has no leading zero, while minutes and seconds have two digits. The diary entry that
// names Tuesday depends on the same clock, so changing the clock means changing that text too.
const std::string kDate = "15.12.2026 9:05:00";  // the fake clock

// Each kind with the draws that bring it up, as the first line of its screen reads when every
// later draw is 0.
struct KindRow {
  // All values of the first draw that lead to this kind. A kind with more values comes up more
  // often: the search page has five of the forty, the desktop one.
  std::vector<int> ks;
  const char* picture;
  const char* firstLine;
  const char* suffix;  // nullptr: no protocol line
  // Changes relative to the starting value of 500, not final values: 20 here means that the
  // parameter reads 520 after the program has run once.
  int tvorch, nastr, bodrost;
};

// Values 0 to 19 select the rows in order, so k = 9 gives "ekran10". Values 20 to 39 repeat some
// of these kinds. Rows that differ only in a Cyrillic or a Latin "c" look alike but compare as
// different strings.
const KindRow kKinds[] = {
    {{0}, "ekran1", "Ничего примечательного. Просто Рабочий стол Windows.",
     " разглядывает Рабочий Стол Windows.", -5, 0, 0},
    {{1, 20, 37, 38}, "ekran2", "Microsoft Word - Мой дневник", " работает в Word.", 20, 0, 0},
    {{2}, "ekran3", "Тетрис", " играет в Тетрис.", 10, 20, -5},
    {{3, 39}, "ekran4", "FAR manager", " работает с FAR.", 0, 0, 0},  // Cyrillic "с"
    {{4}, "ekran5", "СуперЧат - Microsoft Internet Explorer", " сидит в чате.", 5, 5, -5},
    {{5}, "ekran6", "Моя домашняя страничка - Microsoft Internet Explorer",
     " делает свою домашнюю страничку.", 30, 5, -10},
    {{6, 21, 35, 36}, "ekran7", "Входящие - Outlook Express", " читает почту...", 0, 0, 0},
    {{7}, "ekran8", "Outlook Express", nullptr, 0, 0, 0},
    {{8, 22, 33, 34}, "ekran9", "Outlook Express", " пишет письмо.", 0, 0, 0},
    {{9, 23, 24, 32}, "ekran10", "Главная - Microsoft Internet Explorer", " сидит в Интернете.",
     40, 20, 0},
    {{10}, "ekran11", "Microsoft PowerPoint -[Уход за ногтями.ppt]", " работает c PowerPoint.", 0,
     0, 0},  // Latin "c"
    {{11, 25, 26, 30, 31}, "ekran12", "Яndex - Microsoft Internet Explorer",
     " что-то ищет в Яндексе.", 10, 0, 0},
    {{12}, "ekran13", "Microsoft Access", " работает c Access.", 0, 0, 0},  // Latin "c"
    {{13, 27, 28}, "ekran14", "Microsoft Word - книга0", " читает документ Word.", 0, 0, 0},
    {{14, 29}, "ekran15", "Microsoft Word - документ0", " читает документ Word.", 0, 0, 0},
    {{15}, "ekran16", "(Безимени) - Блокнот", nullptr, 0, 0, 0},
    {{16}, "ekran17", "Содержимое папки \"папка0\"", nullptr, 0, 0, 0},
    {{17}, "ekran18", "Содержимое папки \"папка0\"", nullptr, 0, 0, 0},
    {{18}, "ekran19", "Microsoft Excel - Книга 1", " работает с Excel.", 0, 0, 0},
    {{19}, "ekran20", "Microsoft Excel - Отчет", " работает с Excel.", 0, 0, 0},
};

TEST(ComputerKinds, EveryDrawOfFortyBringsUpItsKindPictureLineAndChanges) {
  std::set<int> seen;
  for (const KindRow& row : kKinds) {
    for (int k : row.ks) {
      SCOPED_TRACE("k = " + std::to_string(k));
      // Fails if a value is listed under two kinds. Together with the count of 40 after the loop,
      // this shows that the table assigns each tested value exactly once.
      EXPECT_TRUE(seen.insert(k).second);
      // A new scene for every value, because the changes add up: a second diary page on the same
      // model would give 540 rather than 520.
      Scene s;
      const Lines screen = s.Show({k});
      // Only the first range is checked, since the later ones depend on the kind and have their
      // own tests.
      EXPECT_EQ(s.host.drawRanges.front(), 40);
      EXPECT_EQ(s.m.hero.EkranPicture, row.picture);
      // This has to stop the test rather than just record a failure, because front() on an empty
      // vector is undefined.
      ASSERT_FALSE(screen.empty());
      EXPECT_EQ(screen.front(), row.firstLine);
      const Lines expected =
          row.suffix ? Lines{"Маша" + std::string(row.suffix)} : Lines{};
      EXPECT_EQ(s.Protocol(), expected);
      const HeroineState& h = s.m.hero;
      EXPECT_EQ(h.Tvorch, 500 + row.tvorch);
      EXPECT_EQ(h.Nastr, 500 + row.nastr);
      EXPECT_EQ(h.Bodrost, 500 + row.bodrost);
      // The parameters outside the table must keep their starting value whatever the program.
      for (std::int32_t untouched : {h.Sytost, h.Zdorov, h.Gigiena, h.Sexud, h.Otnosh}) {
        EXPECT_EQ(untouched, 500);
      }
    }
  }
  EXPECT_EQ(seen.size(), 40u);
}

// The game's result is the second draw plus one: 9999 reads as 10000 and 0 as 1, so a result of
// zero cannot appear with these draws. The date line belongs to the game and the chat but not to
// the other screens listed here.
TEST_F(ComputerScreen, FixedScreensReadAsTheyAlwaysHave) {
  const struct {
    std::vector<int> draws;
    Lines screen;
  } cases[] = {
      {{0}, {"Ничего примечательного. Просто Рабочий стол Windows."}},
      {{2, 9999}, {"Тетрис", kDate, "Результат последней игры:  Маша набрала 10000!"}},
      {{2, 0}, {"Тетрис", kDate, "Результат последней игры:  Маша набрала 1!"}},
      {{3},
       {"FAR manager",
        "На экране список имен файлов, которые Вам ровным счетом ни о чем не говорят..."}},
      {{4}, {"СуперЧат - Microsoft Internet Explorer", kDate, "По экрану проносятся реплики..."}},
      {{7}, {"Outlook Express", "Создать сообщение", "Кому:", "Копия:", "Тема:"}},
      {{12}, {"Microsoft Access", "db1: база данных"}},
      {{15}, {"(Безимени) - Блокнот"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.back());
    EXPECT_EQ(Show(c.draws), c.screen);
  }
  EXPECT_EQ(host.drawRanges, (std::vector<int>{40}));  // the last one, the notepad, draws k only
}

TEST_F(ComputerScreen, ANewProgramReplacesTheWholeOldText) {
  // Three old lines against a new screen of one line: if the text were appended, or overwritten
  // line by line, "x" and "y" would remain.
  m.MemoText = {ToCp1251("Ничего примечательного..."), "x", "y"};
  EXPECT_EQ(Show({15}), Lines{"(Безимени) - Блокнот"});
}

// Four of the cases draw the last valid index, for example 8 from nine queries, so a range that is
// one too small or an index shifted by one would show. Values 16 and 17 are separate kinds that
// share the folder list.
TEST_F(ComputerScreen, ListScreensDrawOneEntryOfTheirOwnList) {
  const struct {
    std::vector<int> draws;
    Lines screen;
    std::vector<int> ranges;
  } cases[] = {
      {{11, 8},
       {"Яndex - Microsoft Internet Explorer", "Результаты поиска по запросу: \"запрос8\""},
       {40, 9}},
      {{13, 9}, {"Microsoft Word - книга9"}, {40, 10}},
      {{14, 10}, {"Microsoft Word - документ10"}, {40, 11}},
      {{16, 11}, {"Содержимое папки \"папка11\""}, {40, 12}},
      {{17, 3}, {"Содержимое папки \"папка3\""}, {40, 12}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.screen.back());
    EXPECT_EQ(Show(c.draws), c.screen);
    EXPECT_EQ(host.drawRanges, c.ranges);
  }
}

// No draw may be requested from a list without entries, so only the 40 is recorded. The fixed
// words around the missing entry stay, and the web page keeps its three lines, with address and
// description blank.
TEST_F(ComputerScreen, AnEmptyListDrawsNothingAndLeavesItsPlaceEmpty) {
  m.dannye.books.clear();
  EXPECT_EQ(Show({13}), Lines{"Microsoft Word - "});
  EXPECT_EQ(host.drawRanges, (std::vector<int>{40}));
  m.dannye.sitePages.clear();
  EXPECT_EQ(Show({9}), (Lines{" - Microsoft Internet Explorer", "", ""}));
  EXPECT_EQ(host.drawRanges, (std::vector<int>{40}));
}

TEST_F(ComputerScreen, WebPageShowsTheDrawnRowsTitleAddressAndDescription) {
  // Draw 2 takes the third row, and title, address and description must all come from that row. A
  // single draw of range 3 is recorded, so the three fields are not drawn separately.
  EXPECT_EQ(Show({23, 2}),
            (Lines{"Яблони - Microsoft Internet Explorer", "www.sad.test/yabloni", "Как растить яблони"}));
  EXPECT_EQ(host.drawRanges, (std::vector<int>{40, 3}));
  EXPECT_EQ(Show({32, 1}), (Lines{"Розы - Microsoft Internet Explorer", "www.sad.test/rozy", ""}));
}

TEST_F(ComputerScreen, PresentationDrawsItsPictureBeforeItsName) {
  const char* names[] = {"Уход за ногтями", "Косметика Green Mama", "Формула красоты",
                         "Почувствуйте разницу"};
  for (int n = 0; n < 4; ++n) {
    for (int picture = 0; picture < 2; ++picture) {
      const std::string name = names[n];
      SCOPED_TRACE(name + " " + std::to_string(picture));
      // The value for the picture is queued ahead of the one for the name. If the program swapped
      // the two draws, the ranges would read 40, 4, 2 and the screen would show another name for
      // most pairs.
      EXPECT_EQ(Show({10, picture, n}),
                (Lines{"Microsoft PowerPoint -[" + name + ".ppt]", "Презентация \"" + name + "\""}));
      EXPECT_EQ(m.hero.EkranPicture, picture == 1 ? "ekran11a" : "ekran11");
      EXPECT_EQ(host.drawRanges, (std::vector<int>{40, 2, 4}));
    }
  }
}

TEST_F(ComputerScreen, HomePageDrawsPictureHeadingIntroductionAndFooterInThatOrder) {
  // The page's texts are read from the files the program reads; her name fills them.
  auto named = [](const std::string& text) {
    // The search restarts at the beginning after each replacement and still ends, because the
    // inserted name does not contain the placeholder. The 5 is the length of "{her}" in bytes.
    std::string out = text;
    for (auto at = out.find("{her}"); at != std::string::npos; at = out.find("{her}")) out.replace(at, 5, "Маша");
    return out;
  };
  const auto& headings = BuiltinTexts("home_page_headings");
  const auto& introductions = BuiltinTexts("home_page_introductions");
  const auto& footers = BuiltinTexts("home_page_footers");
  // The loop below indexes headings 0 to 4 and expects a range of 5, so another count has to stop
  // the test before the vector is read.
  ASSERT_EQ(headings.size(), 5u);
  const std::string title = "Моя домашняя страничка - Microsoft Internet Explorer";
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(headings[i]);
    // Introduction and footer are both drawn from a range of 3, so the ranges alone cannot tell
    // them apart. Their indices therefore run in opposite directions: i = 0 takes introduction 0
    // and footer 2, i = 2 takes introduction 2 and footer 0. Footers are compared as they stand,
    // without filling in her name.
    EXPECT_EQ(Show({5, 1, i, i % 3, 2 - i % 3}),
              (Lines{title, named(headings[static_cast<std::size_t>(i)]),
                     named(introductions[static_cast<std::size_t>(i % 3)]), footers[static_cast<std::size_t>(2 - i % 3)]}));
    EXPECT_EQ(m.hero.EkranPicture, "ekran6a");
    EXPECT_EQ(host.drawRanges, (std::vector<int>{40, 2, 5, 3, 3}));
  }
  Show({5, 0});
  EXPECT_EQ(m.hero.EkranPicture, "ekran6");
}

// The limits are not all of one kind. Nastr and Sexud count as good from 400 upwards, Tvorch only
// above 600. Otnosh has three bands: above 800, from 200 to 800, and below 200, where negative
// values also belong. Each limit is tested on both sides.
TEST(ComputerDiary, EntriesFollowHerStateAtTheirThresholds) {
  // Builds a setup step from a pointer to a member, so that one table can set a different
  // parameter in each row. Both arguments are captured by value and outlive this call.
  const auto at = [](std::int32_t HeroineState::*field, std::int32_t value) {
    return [=](HeroineState& h) { h.*field = value; };
  };
  const auto same = [](HeroineState&) {};
  const struct {
    // The second draw, the index of the entry among eleven. Entries 0 to 3 have variants that
    // depend on her state, the rest have one text.
    int draw;
    std::function<void(HeroineState&)> setUp;
    std::string entry;
  } cases[] = {
      {0, at(&HeroineState::Nastr, 400), "Думаю, что жизнь, в общем-то, неплохая штука..."},
      {0, at(&HeroineState::Nastr, 399), "Настроение у меня плохое... почему - не знаю."},
      {1, at(&HeroineState::Otnosh, 801), "Петя- замечательный человек!"},
      {1, at(&HeroineState::Otnosh, 800),
       "В последнее время Петя, даже не замечая этого, подкидывает мне интересные идеи..."},
      {1, at(&HeroineState::Otnosh, 200),
       "В последнее время Петя, даже не замечая этого, подкидывает мне интересные идеи..."},
      {1, at(&HeroineState::Otnosh, 199), "В последнее время Петя просто выводит меня из себя!"},
      {1, at(&HeroineState::Otnosh, -7), "В последнее время Петя просто выводит меня из себя!"},
      {2, at(&HeroineState::Sexud, 400),
       "Жизнь - довольно приятная вещь... если не замечать некоторых мелочей, конечно."},
      {2, at(&HeroineState::Sexud, 399), "Мне не хватает ласки..."},
      {3, at(&HeroineState::Tvorch, 601), "Мне очень хочется создать что-то новое, интересное..."},
      // Read before the entry's own +20.
      {3, at(&HeroineState::Tvorch, 600),
       "В последнее время у меня не очень творческое настроение..."},
      {4, same, "Сегодня я, как обычно, "},
      {5, same, "Я, Маша, обещаю себе: больше никогда не "},
      {6, same, "Сегодня я была свидетельницей одной интересной сценки. Это произошло, когда "},
      {7, same,
       "В последнее время я все чаще подозреваю, что Петя тайком просматривает мои документы. "
       "Возможно, это и не так, но почему же тогда "},
      {8, same,
       "Меня не покидает ощущение тотальной слежки. Может быть, у меня мания преследования? Мне "
       "кажется, что Петя следит за каждым моим шагом, читает мои документы, заглядывает через "
       "плечо, когда я работаю на компьютере. Вот и сейчас... "},
      {9, same,
       "Мне пришла в голову странная мысль: почему меня зовут Маша? И что изменилось бы, если бы "
       "меня звали как-то иначе?"},
      {10, same,
       "Сегодня вторник. День недели, похожий на другие - и все же чем-то отличающийся от них... "
       "чем?"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    // A fresh scene keeps one case's parameter, and the +20 that each page adds to Tvorch, out of
    // the next case.
    Scene s;
    c.setUp(s.m.hero);
    EXPECT_EQ(s.Show({1, c.draw}), (Lines{"Microsoft Word - Мой дневник", "", kDate, c.entry}));
    EXPECT_EQ(s.host.drawRanges, (std::vector<int>{40, 11}));
  }
}

TEST_F(ComputerScreen, TheUserIsNamedAfterTheNameWindowNotAStaleName) {
  Show({1, 7});
  // The field in the model must have changed too, not just the text on the screen: it started as
  // "Прежний", and running the program took over the name from the window.
  EXPECT_EQ(ToUtf8(m.hero.UserName), "Петя");
  EXPECT_NE(Screen().back().find("Петя"), std::string::npos);
}

class ComputerInbox : public ComputerScreen {
 protected:
  // The letter with its sender drawn as the second name and the third surname.
  Lines Letter(const std::vector<int>& draws) {
    const Lines screen = Show(draws);
    // Skips the title, a blank line, the sender and another blank line, so just the letter's text
    // remains. The screen must have at least these four lines, or the iterator would start past
    // its end.
    return {screen.begin() + 4, screen.end()};
  }
};

// The sender's sex decides three ranges at once: 3 names, 5 surnames and 8 letters for a woman, 2,
// 4 and 9 for a man. The limit itself, 400, belongs to the women.
TEST_F(ComputerInbox, AtFourHundredAWomanWritesAndBelowAMan) {
  m.hero.Otnosh = 400;
  EXPECT_EQ(Show({6, 1, 2, 0}), (Lines{"Входящие - Outlook Express", "", "От: Анна1 Сидорова2", "",
                                       "Здравствуй, Маша! Как дела?"}));
  EXPECT_EQ(host.drawRanges, (std::vector<int>{40, 3, 5, 8}));
  m.hero.Otnosh = 399;
  EXPECT_EQ(Show({21, 1, 2, 0}), (Lines{"Входящие - Outlook Express", "", "От: Иван1 Петров2", "",
                                        "Здравствуй, Маша! Как дела?"}));
  EXPECT_EQ(host.drawRanges, (std::vector<int>{40, 2, 4, 9}));
}

TEST_F(ComputerInbox, EveryLetterFromAWoman) {
  m.hero.Otnosh = 1000;
  const char* letters[] = {
      "Здравствуй, Маша! Как дела?",
      "Привет, Маша! Что у тебя нового?",
      "Здравствуй, Маша. Извини, что долго не писала тебе...",
      "Маша, привет! Как у тебя дела?!",
      "Маша, привет! Я нашла один интересный сайт, хочу тебе посоветовать. Там много всего "
      "интересного! Если хочешь, посмотри: сайт5",
      "Маша, привет! Как дела? В моей жизни в последнее время произошло столько событий, что сразу "
      "не расскажешь, поэтому отложим на потом... расскажи лучше ты, как живешь.",
      "Маша, привет! Надеюсь, у тебя все в порядке? Что-то ты мне давно не писала...",
      "Маша, привет! Как дела? Как Петя? Напиши мне обо всем подробно.",
  };
  for (int i = 0; i < 8; ++i) {
    SCOPED_TRACE(letters[i]);
    // The fifth value is there for the one letter with a link, index 4, where it gives "сайт5".
    // The other letters leave it in the queue.
    EXPECT_EQ(Letter({35, 0, 0, i, 5}), Lines{letters[i]});
  }
  // These ranges come from the last round, letter 7, which has no link. The 8 is the number of
  // letters, while the second 8 expected below is the size of the link list.
  EXPECT_EQ(host.drawRanges, (std::vector<int>{40, 3, 5, 8}));
  Letter({35, 0, 0, 4, 5});
  EXPECT_EQ(host.drawRanges, (std::vector<int>{40, 3, 5, 8, 8}));  // the link after the letter
}

TEST_F(ComputerInbox, EveryLetterFromAMan) {
  m.hero.Otnosh = 0;
  const char* letters[] = {
      "Здравствуй, Маша! Как дела?",
      "Привет, Маша! Как делишки?",
      "Здравствуй, Маша. Извини, что долго не писал тебе...",
      "Здравствуй, Маша. Что же ты меня совсем позабыла? Если мало времени, черкни хоть несколько "
      "строчек.",
      "Маша, что за глупые вопросы? Конечно, я тебя люблю!",
      "Здравствуй, Маша! Очень рад, что ты мне ответила. Кстати, пришли мне, пожалуйста, "
      "какую-нибудь свою фотографию. Очень хочется на тебя посмотреть.",
      "Маша, привет! Вот тебе одна интересная ссылка: сайт7; здесь есть на что посмотреть...",
      "Маша! Как настроение? Петя тебе его не портит?",
      "Маша, как дела? Петя еще ни о чем не догадывается?",
  };
  for (int i = 0; i < 9; ++i) {
    SCOPED_TRACE(letters[i]);
    // Here the letter with a link is index 6, and the value 7 takes the last of the eight links.
    EXPECT_EQ(Letter({36, 0, 0, i, 7}), Lines{letters[i]});
  }
}

class ComputerLetter : public ComputerScreen {};

TEST_F(ComputerLetter, TheFormIsFilledTopToBottom) {
  // Traced through the draws after the 8: mailbox 5, domain 6, subject 3, greeting 1 with the
  // second man's name, body 3 with book 9. The line positions matter to the tests below, which
  // read the subject at index 4, the greeting at 6 and the body at 7.
  EXPECT_EQ(Show({8, 5, 6, 3, 1, 1, 3, 9}),
            (Lines{"Outlook Express", "Создать сообщение", "Кому: ящик5@почта6", "Копия:",
                   "Тема: Re: а вот и я", "", "Иван1, здравствуй!",
                   "Спрашиваешь, что я сейчас читаю? А вот что: книга9. Довольно интересная книга...",
                   "", "Маша"}));
  // mailbox, domain, subject, greeting, its name, body, its book
  EXPECT_EQ(host.drawRanges, (std::vector<int>{40, 6, 7, 7, 5, 2, 10, 10}));
}

TEST_F(ComputerLetter, EverySubject) {
  const char* subjects[] = {"Просто так", "Привет :)", "Как дела?", "Re: а вот и я",
                            "ответ",      "Re: привет", "Re: просто так"};
  for (int i = 0; i < 7; ++i) {
    SCOPED_TRACE(subjects[i]);
    // Greeting 4 needs no name and body 0 no list entry, so the subject is all that varies between
    // rounds.
    EXPECT_EQ(Show({22, 0, 0, i, 4, 0})[4], "Тема: " + std::string(subjects[i]));
  }
}

// Greetings 0 and 1 address a man, 2 and 3 a woman, which shows as a range of 2 or 3 after the 5.
// The last greeting has no name, so that draw is missing altogether and the body's 10 follows
// directly.
TEST_F(ComputerLetter, EveryGreetingDrawsItsNameFromTheRightList) {
  const struct {
    std::vector<int> draws;  // the greeting, its name if any, a body without an entry
    const char* greeting;
    std::vector<int> ranges;
  } cases[] = {
      {{0, 1, 0}, "Здравствуй, Иван1!", {40, 6, 7, 7, 5, 2, 10}},
      {{1, 1, 0}, "Иван1, здравствуй!", {40, 6, 7, 7, 5, 2, 10}},
      {{2, 1, 0}, "Здравствуй, Анна1!", {40, 6, 7, 7, 5, 3, 10}},
      {{3, 1, 0}, "Привет, Анна1!", {40, 6, 7, 7, 5, 3, 10}},
      {{4, 0}, "Привет!", {40, 6, 7, 7, 5, 10}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.greeting);
    // The kind, then zeros for mailbox, domain and subject. The case's own values are appended
    // behind them, since the form is drawn from top to bottom.
    std::vector<int> draws{33, 0, 0, 0};
    draws.insert(draws.end(), c.draws.begin(), c.draws.end());
    EXPECT_EQ(Show(draws)[6], c.greeting);
    EXPECT_EQ(host.drawRanges, c.ranges);
  }
}

TEST_F(ComputerLetter, EveryBody) {
  const struct {
    const char* body;
    // Tells which list the body used: 8 for links, 10 for books, 4 for men's surnames, 5 for
    // women's. It must match the counts in Scene.
    int listSize;  // of the entry it draws, 0 for none
  } bodies[] = {
      {"О такой книге, про которую ты пишешь, я не слышала... про что она?", 0},
      {"Спасибо за ссылку. Я тоже хочу тебе посоветовать один сайт: сайт2; посмотри, там много "
       "всего интересного.",
       8},
      {"Ты еще находишь время для таких вещей? Завидую тебе...", 0},
      {"Спрашиваешь, что я сейчас читаю? А вот что: книга2. Довольно интересная книга...", 10},
      {"И ты еще спрашиваешь?.. Конечно, присылай!", 0},
      {"Извини, я все еще не посмотрела... тебе ведь это не срочно, кажется?", 0},
      {"Спасибо за информацию! Кстати, ты не знаешь, как поживает Петров2? Ты помнишь, что у него "
       "скоро день рождения? Я уже отправила открытку!",
       4},
      {"Спасибо за информацию! Кстати, ты не знаешь, как поживает Сидорова2? Ты помнишь, что у "
       "нее скоро день рождения? Я уже отправила открытку!",
       5},
      {"Спасибо за помощь! Когда-нибудь я отплачу тебе тем же :)", 0},
      {"Спасибо за помощь! Я тебе этого никогда не забуду :)))", 0},
  };
  for (int i = 0; i < 10; ++i) {
    SCOPED_TRACE(bodies[i].body);
    const Lines screen = Show({34, 0, 0, 0, 4, i, 2});
    EXPECT_EQ(screen[7], bodies[i].body);
    std::vector<int> ranges{40, 6, 7, 7, 5, 10};
    // A body without an entry must not draw at all. The spare 2 then stays in the queue, and the
    // ranges end with the 10 that chose the body.
    if (bodies[i].listSize) ranges.push_back(bodies[i].listSize);
    EXPECT_EQ(host.drawRanges, ranges);
  }
}

class ComputerDesk : public ComputerScreen {};

// The click gives the full effect of a web page, +40 and +20 with its log line, yet leaves the
// computer off and the screen dark.
TEST_F(ComputerDesk, TheMouseRunsAProgramEvenWithTheComputerOff) {
  host.draws = {9, 0};
  mouseClick(m);
  EXPECT_FALSE(m.hero.ComputerOn);
  EXPECT_EQ(m.hero.screenPhase, ScreenPhase::Dark);
  EXPECT_EQ(m.hero.EkranPicture, "ekran10");
  EXPECT_EQ(m.hero.Tvorch, 540);
  EXPECT_EQ(m.hero.Nastr, 520);
  EXPECT_EQ(Protocol(), Lines{"Маша сидит в Интернете."});
}

// One click does both things: it clears the screen saver and starts a new program, here the
// notepad, which needs no draw beyond the first.
TEST_F(ComputerDesk, TheMouseWakesTheScreenSaver) {
  m.hero.ComputerOn = true;
  m.hero.screenPhase = ScreenPhase::Program;
  m.hero.ScreenSaver = true;
  host.draws = {15};
  mouseClick(m);
  EXPECT_FALSE(m.hero.ScreenSaver);
  EXPECT_EQ(m.hero.EkranPicture, "ekran16");
}

TEST_F(ComputerDesk, ClicksOnTheScreenSaverOrMonitorWakeTheScreenAndChangeNothingElse) {
  for (auto click : {zastClick, monitorClick}) {
    // Set again in each round, because the first click has already cleared it and the second would
    // otherwise prove nothing.
    m.hero.ScreenSaver = true;
    click(m);
    EXPECT_FALSE(m.hero.ScreenSaver);
  }
  EXPECT_TRUE(m.protokol.empty());
  EXPECT_TRUE(host.drawRanges.empty());
  EXPECT_EQ(m.hero.EkranPicture, "ekran1");
}

// Opening the window must not start a new program, which the empty list of ranges shows.
TEST_F(ComputerDesk, TheScreenShowsItsTextWindow) {
  ekranClick(m);
  EXPECT_EQ(host.shownWindows, Lines{"Что на экране:"});
  EXPECT_TRUE(host.drawRanges.empty());
}

TEST_F(ComputerDesk, SystemUnitSwitchesOnToBootingAndOffAgain) {
  m.hero.ScreenSaver = true;
  sysblokClick(m);
  EXPECT_TRUE(m.hero.ComputerOn);
  EXPECT_EQ(m.hero.screenPhase, ScreenPhase::Booting);
  EXPECT_FALSE(m.hero.ScreenSaver);
  // Switched on a second time so that switching off is shown to clear the screen saver as well.
  m.hero.ScreenSaver = true;
  sysblokClick(m);
  EXPECT_FALSE(m.hero.ComputerOn);
  EXPECT_FALSE(m.hero.ScreenSaver);
  EXPECT_EQ(Protocol(), (Lines{"Компьютер включен.", "Компьютер выключен."}));
  AdvanceScreenPhase(m.hero);  // on and off within one tick: the boot picture stays
  EXPECT_EQ(m.hero.screenPhase, ScreenPhase::Booting);
}

// Each page adds 20 to Tvorch, so four steps take it from 990 to 1070, past 1000 without being
// held there. The second draw is entry 4, whose text does not depend on her state.
TEST_F(ComputerDesk, AtTheComputerEveryMinuteBringsANewDiaryPageWithoutLimit) {
  m.hero.place = Place::Computer;
  m.hero.ComputerOn = true;
  m.hero.screenPhase = ScreenPhase::Program;
  m.hero.Tvorch = 990;
  for (int k : {1, 20, 37, 38}) {
    m.hero.ScreenSaver = true;
    host.draws = {k, 4};
    ComputerMinuteStep(m);
    EXPECT_FALSE(m.hero.ScreenSaver);
  }
  EXPECT_EQ(m.hero.Tvorch, 1070);
  EXPECT_EQ(m.protokol.size(), 4u);
}

// The desktop takes 5 from Tvorch. Starting 2 above the minimum, the result falls 3 below it and
// wraps to 2 below the maximum. Signed overflow is undefined in C++, so this expectation rules out
// plain 32-bit signed arithmetic for the change.
TEST_F(ComputerDesk, ParameterChangesWrapLikeTheStoredFieldsInsteadOfOverflowing) {
  m.hero.Tvorch = INT32_MIN + 2;
  Show({0});
  EXPECT_EQ(m.hero.Tvorch, INT32_MAX - 2);
}

}  // namespace
}  // namespace tav
