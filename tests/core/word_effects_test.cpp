// What words do: the exact changes of her parameters and of the user's mood, and bad language.
#include <gtest/gtest.h>

#include "conversation.h"
#include "dialogue/normalize.h"
#include "dialogue/turn.h"
#include "dialogue/word_effects.h"

namespace tav {
namespace {

class WordEffects : public testing::Conversation {
 protected:
  struct Deltas {
    int Nastr = 0, Otnosh = 0, Tvorch = 0, Sexud = 0, HisNastr = 0;
    bool operator==(const Deltas&) const = default;
  };

  Deltas effectsOf(const std::string& cpPhrase) {
    m.hero.setParams({500, 500, 500, 500, 500, 500, 500, 500});
    m.hero.HisNastr = 500;
    m.dlg.PhraseKey = PhraseKeyOf(cpPhrase);
    ApplyWordEffects(m.hero, m.slova, m.tables, m.dlg.PhraseKey, turn);
    return {m.hero.Nastr - 500, m.hero.Otnosh - 500, m.hero.Tvorch - 500, m.hero.Sexud - 500,
            m.hero.HisNastr - 500};
  }

  Turn turn;
};

TEST_F(WordEffects, EachTableAddsItsValuesAndOverlappingKeysAddUp) {
  const struct {
    const char* phrase;
    Deltas want;
  } cases[] = {
      // ":)" of the marks, then ":)", " ТЫ УМН", "УМНИЦА" of her mood table; no " УМНА".
      {"Ты умница :)", {180, 0, 20, 0, 40}},
      // "ТЕБЯ ЛЮБЛЮ" in two tables, then the compliment.
      {"Я тебя люблю", {230, 150, 5, 0, 10}},
      {"Я тебя не люблю", {-70, -30, 0, 0, 0}},
      // "НЕГЛУП" and "ГЛУП" both occur in «НЕГЛУПАЯ».
      {"неглупая", {15 - 10 + 5 - 10, 0, 20 - 10, 0, 20 - 10 + 20 - 10}},
      {"Извини, прости", {3, 30, 0, 0, 0}},
      {"Не обижайся, ты прекрасна", {33, 80, 5, 0, 10}},
      {"целую, глажу", {30, 0, 0, -3 - 7, 0}},
      {"Привет!", {0, 0, 0, 0, 40}},
      {"ты дура", {-20 - 100, -100, 0, 0, 0}},
      {"обычные слова", {0, 0, 0, 0, 0}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    EXPECT_EQ(effectsOf(ToCp1251(c.phrase)), c.want);
  }
}

// The user's mood is limited at every single change, so the order of the steps shows at its ends.
TEST_F(WordEffects, UserMoodIsLimitedAtEverySingleChange) {
  m.dlg.PhraseKey = PhraseKeyOf(ToCp1251(":) плохо"));
  m.hero.HisNastr = 990;
  ApplyWordEffects(m.hero, m.slova, m.tables, m.dlg.PhraseKey, turn);
  EXPECT_EQ(m.hero.HisNastr, 980);
}

TEST_F(WordEffects, EveryStemOfBadLanguageCostsAgain) {
  ASSERT_GE(m.slova.Materno.size(), 2u);
  const std::string phrase = m.slova.Materno[0] + " " + m.slova.Materno[1];
  const Deltas d = effectsOf(phrase);
  EXPECT_TRUE(turn.Profanity);
  EXPECT_LE(d.Nastr, -140);
  EXPECT_LE(d.Otnosh, -300);
}

// Every stem found costs her 70 mood and 150 attitude and the user 20 mood; ordinary words that
// happen to carry a stem's letters cost nothing.
TEST_F(WordEffects, OnlyRealSwearingCostsAnything) {
  const struct {
    const char* phrase;
    int stems;
  } cases[] = {
      // Ordinary sentences around words that hold the letters of a stem.
      {"Я видел барсука в лесу", 0},
      {"Мне нужна страховка на машину", 0},
      {"Врачи не советуют употреблять много соли", 0},
      {"Он долго колебался", 0},
      {"Анна Олеговна проверила тетради", 0},
      {"Ворона сидит на суку", 0},
      {"Это уродливое здание скоро снесут", 0},
      {"Урожай в этом году уродился", 0},
      {"Собака остервенела", 0},
      {"Секретин вырабатывается в кишечнике", 0},
      {"Хватит хлебать суп", 0},
      {"У корабля сломалась мачта", 0},
      // Swearing in several forms, spellings and cases, with and without a mark after it.
      {"Ты сука!", 1},
      {"Сукин сын", 1},
      {"Эти суки опять здесь", 1},
      {"Иди нахуй", 1},
      {"Хуёвая погода", 1},
      {"Ёбаный стыд", 1},
      {"ебать, как холодно", 1},
      {"Заебал уже", 1},
      {"Ты идиот!", 1},
      {"Ну и урод.", 1},
      {"Бля, опять дождь", 1},
      {"Вот сволочь", 1},
      {"Сука, ты урод", 2},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.phrase);
    turn = Turn{};
    const Deltas want{-70 * c.stems, -150 * c.stems, 0, 0, -20 * c.stems};
    EXPECT_EQ(effectsOf(ToCp1251(c.phrase)), want);
    EXPECT_EQ(turn.Profanity, c.stems > 0);
  }
}

TEST_F(WordEffects, BadLanguageIsAnsweredFromTheRepliesAndNothingLaterAnswers) {
  nameEveryThemeList();
  host.draws = {3};
  say(ToUtf8(m.slova.Materno[0]) + " музыка?");
  EXPECT_EQ(reply(), "Я не люблю такие выражения!");
  EXPECT_EQ(host.drawRanges, std::vector<int>{12});
  EXPECT_EQ(m.Dialog.origins().back().stage, "bad language");
}

}  // namespace
}  // namespace tav
