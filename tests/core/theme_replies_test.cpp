// Theme replies: the topic of a phrase, the memory of the conversation, and the last resorts.
#include <gtest/gtest.h>

#include "conversation.h"
#include "dialogue/normalize.h"
#include "dialogue/theme_replies.h"
#include "dialogue/turn.h"

namespace tav {
namespace {

class ThemeReplies : public testing::Conversation {
 protected:
  ThemeReplies() {
    m.menu.ReacTeach = true;  // an empty base in memory: nothing answers before the themes
    nameEveryThemeList();
  }

  ThemeWeights scoresOf(const char* phrase) {
    m.dlg.ThemeScore.fill(0);
    ScoreThemes(m.slova, m.tables, PhraseKeyOf(ToCp1251(phrase)), m.dlg.ThemeScore);
    return m.dlg.ThemeScore;
  }
};

TEST_F(ThemeReplies, ThemeKeysAndAddressFormsScoreTheirThemes) {
  const struct {
    const char* phrase;
    std::vector<std::pair<int, int>> scores;  // theme, weight; every other theme 0
  } cases[] = {
      {"Я люблю музыку", {{4, 5}, {28, 2}}},
      {"Торт", {{22, 10}}},
      {"Ты", {{29, 2}}},
      {"тебе и тебя", {{29, 4}}},
      {"Я и мне", {{28, 4}}},
      {"девушка и женщина", {{13, 10}}},
      {"книга про любовь", {{2, 5}, {10, 5}}},
      {"просто так", {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    ThemeWeights want{};
    for (const auto& [theme, weight] : c.scores) want[static_cast<std::size_t>(theme)] = weight;
    EXPECT_EQ(scoresOf(c.phrase), want);
  }
}

TEST_F(ThemeReplies, TheLastResortsComeInTheirOrder) {
  const struct {
    const char* phrase;
    const char* reply;
    const char* stage;
  } cases[] = {
      {"Я люблю музыку", "subj4.good", "theme reply"},
      {"Ты любишь пиво?", "lanswer.good", "like question"},
      {"У тебя есть привычка спать?", "lanswer.good", "like question"},
      {"Почему?", "answer.good", "universal answer"},
      {"Почему", "empty.good", "empty phrase"},
      {"Ты", "about.good", "theme reply"},
      {"Я", "you.good", "theme reply"},
      {"музыка и кино", "subj3.good", "theme reply"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    m.dlg.ThemeMemory.fill(0);
    say(c.phrase);
    EXPECT_EQ(reply(), c.reply);
    EXPECT_EQ(m.Dialog.origins().back().stage, c.stage);
  }
}

TEST_F(ThemeReplies, HerMoodChoosesTheList) {
  for (const auto& [nastr, want] : {std::pair{199, "subj4.bad"}, {200, "subj4.good"}}) {
    m.hero.Nastr = nastr;
    say("музыка");
    EXPECT_EQ(reply(), want);
  }
}

// A topic keeps answering theme-less phrases while its weight lasts, losing one a turn.
TEST_F(ThemeReplies, ARememberedTopicFadesOneTurnAtATime) {
  say("расскажи про работу");
  EXPECT_EQ(m.dlg.ThemeMemory[6], 4);
  for (int turn = 0; turn < 4; ++turn) {
    say("ну и");
    EXPECT_EQ(reply(), "subj6.good") << "turn " << turn;
  }
  say("ну и");
  EXPECT_EQ(reply(), "empty.good");
}

TEST_F(ThemeReplies, AnEmptyListAnswersSilentlyAndNoEmptyPhraseFollows) {
  m.themes[SubjectBase(4)].MemoGood.clear();
  say("музыка");
  EXPECT_EQ(reply(), "");
  EXPECT_EQ(log(), std::vector<std::string>{"музыка"});
  EXPECT_TRUE(host.drawRanges.empty());
}

// While she answers, a request to switch the computer on weighs less as talk about computers.
TEST_F(ThemeReplies, SwitchingTheComputerOnWeighsLessAsATopic) {
  say("ты включи комп тебе");
  EXPECT_EQ(reply(), "about.good");   // 4 for her against 5 - 2 for the computer
  EXPECT_EQ(m.dlg.ThemeScore[21], 5);  // restored after the reply
  EXPECT_EQ(m.dlg.ThemeMemory[21], 4);
  m.hero.ComputerOn = false;
  say("включи компьютер тебе");  // one address form (2) weighs less than the lowered topic (3)
  EXPECT_EQ(reply(), "subj21.good");
}

TEST_F(ThemeReplies, PickDrawsOnceOverTheWholeList) {
  m.themes[kTalkBase].MemoGood = {"a", "b", "c"};
  host.draws = {2};
  const PickedPhrase p = PickPhrase({m.themes, host, BadMood(m.hero, m.dlg)}, kTalkBase);
  EXPECT_EQ(p.phrase, "c");
  EXPECT_EQ(p.source, "talk.good #2");
  EXPECT_EQ(host.drawRanges, std::vector<int>{3});
}

}  // namespace
}  // namespace tav
