// What she says by herself: whether she speaks at all, and which list her state calls for.
#include <gtest/gtest.h>

#include <array>

#include "app/life_operations.h"
#include "app/model.h"
#include "fake_host.h"
#include "life/speech.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Drives her unprompted speech at three depths: SpeechList turns her state into a list choice,
// SpontaneousSpeech adds the chosen phrase to the dialog, and ChatTick wraps that with a random
// gate and the idle count. The fixture leaves her ready to speak, with the gate off and IdleTicks
// at 1, because a count of 0 means the user has just typed. Each test then moves only the values
// it is about.
class Speech : public ::testing::Test {
 protected:
  Speech() : m(host) {
    m.hero.HeroineName = ToCp1251("Маша");
    m.menu.ChatRandom = false;
    m.hero.IdleTicks = 1;
  }
  testing::FakeHost host;
  Model m;
};

TEST(SpeechList, TheFirstRuleThatHoldsPicksTheList) {
  const SituationLists situations = LoadSituationLists();
  const DataLists lists = LoadDataLists();
  HeroineState h;
  // Rows 3 and 4 hold the same numbers and differ only in autonomy: with it Utesh wins, without it
  // the hunger of 50 gives Golod, so the comforting rule stands ahead of the hunger one.
  const struct {
    std::array<std::int32_t, 8> params;  // Sytost .. Otnosh
    int hisNastr;
    bool autonomy;
    const char* list;
  } cases[] = {
      {{500, 500, 500, 500, 996, 500, 500, 500}, 500, true, "Orgazm"},
      {{500, 500, 500, 500, 19, 500, 500, 500}, 500, true, "Vozbuzhd"},
      {{50, 500, 500, 500, 500, 500, 600, 500}, 200, true, "Utesh"},
      {{50, 500, 500, 500, 500, 500, 600, 500}, 200, false, "Golod"},
      {{500, 500, 69, 500, 500, 500, 500, 500}, 500, true, "Bolen"},
      {{500, 54, 500, 500, 500, 500, 500, 500}, 500, true, "Sleep"},
      {{500, 500, 500, 500, 500, 500, 150, 500}, 600, true, "Zaloba"},
      {{500, 500, 500, 500, 150, 500, 400, 500}, 500, true, "Sex"},
      {{500, 500, 500, 500, 500, 501, 500, 500}, 500, true, "Tvorch"},
      {{500, 500, 500, 500, 500, 500, 501, 500}, 501, true, "Razvlek"},
      {{500, 500, 500, 500, 500, 400, 250, 500}, 250, true, "Rugan"},
      {{500, 500, 500, 500, 500, 400, 310, 500}, 250, true, ""},
      {{500, 500, 500, 500, 500, 299, 500, 500}, 500, true, "Skuka"},
  };
  for (const auto& c : cases) {
    // One h serves all rows, so both params and HisNastr must be set each time or a row would
    // inherit the last one's mood.
    h.setParams(c.params);
    h.HisNastr = c.hisNastr;
    const SpeechChoice choice = SpeechList(h, situations, lists, c.autonomy);
    EXPECT_EQ(std::string(choice.name), c.list);
    // The list pointer is null exactly when the name is empty, which is how "nothing to say" is
    // told.
    EXPECT_EQ(choice.list == nullptr, std::string(c.list).empty());
  }
}

TEST_F(Speech, AfterglowLowersSexudByFive) {
  m.hero.Sexud = 996;
  SpontaneousSpeech(m);
  EXPECT_EQ(m.hero.Sexud, 991);
  ASSERT_EQ(m.Dialog.size(), 1u);
  EXPECT_EQ(m.Dialog.lines()[0], ToCp1251("Маша: ") + m.dannye.Orgazm[0]);
  EXPECT_EQ(m.Dialog.origins()[0].detail, "Orgazm #0");
}

// Every row starts from a new Model, so one blocking condition cannot hide behind another. An
// attitude of exactly 300 still keeps her quiet.
TEST_F(Speech, SheKeepsQuietUnlessEveryConditionHolds) {
  m.hero.Tvorch = 200;  // bored: she would speak
  const struct {
    const char* name;
    std::function<void(Model&)> change;
  } cases[] = {
      {"attitude 300", [](Model& x) { x.hero.Otnosh = 300; }},
      {"the user typed", [](Model& x) { x.hero.IdleTicks = 0; }},
      {"chat is on", [](Model& x) { x.menu.chat = true; }},
      {"asleep", [](Model& x) { x.hero.place = Place::Asleep; }},
      {"away", [](Model& x) { x.hero.place = Place::Shop; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    Model fresh(host);
    fresh.hero.Tvorch = 200;
    fresh.hero.IdleTicks = 1;
    c.change(fresh);
    SpontaneousSpeech(fresh);
    EXPECT_TRUE(fresh.Dialog.empty());
  }
  // The counterpart: the same Tvorch of 200 with nothing in the way gives one line.
  SpontaneousSpeech(m);
  EXPECT_EQ(m.Dialog.size(), 1u);
}

// IdleTicks goes from 1 to 2 on the held tick and to 3 on the speaking one, so counting must stay
// outside the gate.
TEST_F(Speech, TheChatTickCountsTheIdleTicksWhateverTheGateSays) {
  m.menu.ChatRandom = true;
  m.hero.Tvorch = 200;
  host.draws = {2, 3};
  ChatTick(m);
  EXPECT_TRUE(m.Dialog.empty());  // the gate held this tick back
  EXPECT_EQ(m.hero.IdleTicks, 2);
  ChatTick(m);
  EXPECT_EQ(m.Dialog.size(), 1u);
  EXPECT_EQ(m.hero.IdleTicks, 3);
}

}  // namespace
}  // namespace tav
