// Spoken commands: what a phrase makes her do or say, in the order of the command table.
#include <gtest/gtest.h>

#include "conversation.h"
#include "dialogue/normalize.h"

namespace tav {
namespace {

// Feeds phrases through the whole reply path and checks the place, state and reply they leave
// behind. Theme lists are filled with their own names, so a reply such as "subj4.good" tells which
// list answered, while a fixed sentence comes from a command. State carries over between the
// phrases of one test, and several tests rely on that.
class SpokenCommands : public testing::Conversation {
 protected:
  SpokenCommands() {
    m.menu.ReacTeach = true;
    m.menu.OdnaOdezhda = false;
    nameEveryThemeList();
    m.hero.place = Place::Table;
  }
};

TEST(SpokenCommandTable, RequestsMoveHerOrAreAnsweredInWords) {
  const struct {
    const char* phrase;
    std::function<void(Model&)> setup;
    Place place;
    const char* reply;  // "" when she writes no line
  } cases[] = {
      {"Иди к шкафу", {}, Place::Wardrobe, ""},
      {"Ляг в постель", {}, Place::Table, "empty.good"},
      {"Ложись в ванну", {}, Place::Bath, ""},
      {"Подойди к компьютеру", {}, Place::Computer, "subj21.good"},  // the topic still answers
      {"Сходи в магазин", {}, Place::Shop, ""},
      {"Открой шкаф", [](Model& x) { x.hero.LeftDoorOpen = x.hero.RightDoorOpen = true; }, Place::Table,
       "Он и так открыт."},
      {"Закрой коробку", {}, Place::Table, "Она и так закрыта."},
      {"Который час? Достань книгу", {}, Place::Table, "Сейчас 9:05."},
      {"Скажи что-нибудь о музыке", {}, Place::Table, "subj4.good"},
      {"Скажи что-нибудь", {}, Place::Table, "talk.good"},
      {"Скажи анекдот", {}, Place::Table, "subj27.good"},
      {"Выключи компьютер", {}, Place::Table, "Он выключен."},
      {"Выключи компьютер", [](Model& x) { x.hero.ComputerOn = true; }, Place::Table, "subj21.good"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    // A new host and model for each row keep an opened door or a running computer from leaking
    // into the next.
    testing::FakeHost host;
    Model m(host);
    m.tables = MakeBuiltinTables();
    m.menu.ReacTeach = true;
    // With a single entry per list, the reply names its list whatever number is drawn.
    for (int b = 0; b < kThemeBaseCount; ++b) {
      m.themes[static_cast<std::size_t>(b)] = {{ThemeBaseName(b) + ".good"}, {ThemeBaseName(b) + ".bad"}};
    }
    m.hero.place = Place::Table;
    // Runs after the defaults so a row can override them; an empty std::function would throw if
    // called, hence the check.
    if (c.setup) c.setup(m);
    SetReplika(m, ToCp1251(c.phrase));
    SayClick(m);
    EXPECT_EQ(m.hero.place, c.place);
    EXPECT_EQ(ToUtf8(m.dlg.LastReply), c.reply);
  }
}

TEST_F(SpokenCommands, AFetchRequestAnswersOnlyWhenNothingElseHas) {
  host.draws = {1};
  say("Достань книгу");
  EXPECT_EQ(reply(), "Мне лень.");
  // Exactly one draw, out of five, was made: the refusal was picked and no theme list was
  // consulted.
  EXPECT_EQ(host.drawRanges, std::vector<int>{5});
}

TEST_F(SpokenCommands, SilenceCostsAttitudeAboveThreeHundred) {
  // Above 300 the attitude drops straight to 299, however high it was; at 250 it just loses 10.
  for (const auto& [before, after] : {std::pair{800, 299}, {250, 240}}) {
    m.hero.Otnosh = before;
    say("Помолчи");
    EXPECT_EQ(m.hero.Otnosh, after);
    EXPECT_EQ(reply(), "Я молчу...");
  }
}

// The first "повтори" has no earlier reply to give, so the log holds the user's line alone.
TEST_F(SpokenCommands, RepeatAnswersWithHerPreviousReplyEvenWhenItWasNothing) {
  say("повтори");
  EXPECT_EQ(reply(), "");
  EXPECT_EQ(log(), std::vector<std::string>{"повтори"});
  say("музыка");
  say("повтори");
  EXPECT_EQ(reply(), "subj4.good");
}

// The turning point lies between 500 and 600: at 600 and 700 she gains 20 attitude, at 500 she
// loses 20. The first command already takes everything off, yet the later two still change Otnosh.
TEST_F(SpokenCommands, UndressingPleasesHerOnlyWhenSheLikesHim) {
  m.hero.Otnosh = 600;
  m.clothes.Worn.fill(true);
  say("Разденься");
  EXPECT_EQ(m.hero.Sexud, 480);
  EXPECT_EQ(m.hero.Otnosh, 620);
  EXPECT_EQ(m.clothes.Worn, (std::array<bool, kItemCount>{}));
  m.hero.Otnosh = 500;
  say("сними юбку");
  EXPECT_EQ(m.hero.Otnosh, 480);
  m.hero.Otnosh = 700;
  say("сними трусики");
  EXPECT_EQ(m.hero.Otnosh, 720);
  EXPECT_EQ(m.hero.Sexud, 460);
}

TEST_F(SpokenCommands, OnePhraseMayRunSeveralCommandsInTableOrder) {
  say("Открой шкаф и садись");
  EXPECT_EQ(m.hero.place, Place::Table);
  EXPECT_TRUE(m.hero.LeftDoorOpen && m.hero.RightDoorOpen);
  EXPECT_EQ(log(), std::vector<std::string>{"Открой шкаф и садись"});  // a command keeps her quiet
  // The first request switches the computer on and leaves the answer to the topic; the second
  // finds it on and says so.
  say("включи компьютер");
  EXPECT_TRUE(m.hero.ComputerOn);
  EXPECT_EQ(reply(), "subj21.good");
  say("включи компьютер");
  EXPECT_EQ(reply(), "Он включен.");
}

// The flag is still false after the capitalised phrase, so letter case counts here.
TEST_F(SpokenCommands, TheCodePhrasesMatchOnlyExactly) {
  say("Выдра данные");
  EXPECT_FALSE(m.dannye.phraseListsShown);
  say("выдра данные");
  EXPECT_TRUE(m.dannye.phraseListsShown);
  say("выдра спрячь данные");
  EXPECT_FALSE(m.dannye.phraseListsShown);
}

}  // namespace
}  // namespace tav
