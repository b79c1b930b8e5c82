// A long life at the fastest speed: a million 3-second ticks with the user busy now and then, and
// her state checked after every tick.
//
// The full million runs in an optimised build without sanitizers (a second or two). Under the
// sanitizers, or unoptimised, 300 000 ticks run so that the suite keeps within its time; the
// variable TAVIOLA_SOAK_TICKS sets any other count, e.g. TAVIOLA_SOAK_TICKS=20000000 for a long
// life.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/startup.h"
#include "appearance/clothing.h"
#include "app/operations.h"
#include "app/dialogue_operations.h"
#include "app/say.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/life_operations.h"
#include "life/clock.h"
#include "text/cp1251.h"

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_UNDEFINED__)
#define TAV_SOAK_SANITIZED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(undefined_behavior_sanitizer)
#define TAV_SOAK_SANITIZED 1
#endif
#endif

namespace tav {
namespace {

using testing::FakeHost;
using testing::GameFolder;

#if defined(TAV_SOAK_SANITIZED)
constexpr bool kSanitized = true;
#else
constexpr bool kSanitized = false;
#endif

long TickCount() {
  if (const char* text = std::getenv("TAVIOLA_SOAK_TICKS")) return std::strtol(text, nullptr, 10);
#if defined(TAV_SOAK_SANITIZED) || !defined(__OPTIMIZE__)
  return 300000;
#else
  return 1000000;
#endif
}

// Her platform draws from a scripted generator: the same life every run, and every branch reached.
class SeededHost : public FakeHost {
 public:
  int random(int n) override {
    EXPECT_GT(n, 0);
    state_ ^= state_ << 13;
    state_ ^= state_ >> 7;
    state_ ^= state_ << 17;
    return n > 0 ? static_cast<int>(state_ % static_cast<std::uint64_t>(n)) : 0;
  }
  std::uint64_t next() { return static_cast<std::uint64_t>(random(1 << 30)); }

 private:
  std::uint64_t state_ = 20261215;
};

// What the user does, by the console's names of the operations.
const std::vector<std::string> kOperations = {
    // feeding
    "givesupClick",
    "givepizzaClick",
    "givegamburClick",
    "givetortClick",
    "givecremClick",
    "giveteaClick",
    "givecofeClick",
    "givepivoClick",
    "givebokalClick",
    "datsupClick",
    "datpizzaClick",
    "dattortClick",
    "datteaClick",
    "kormsupClick",
    "kormpizzaClick",
    "kormtortClick",
    "kormpivoClick",
    "eatsupClick",
    "eatcremClick",
    "ubrsostolaClick",
    "dattabletClick",
    "lechitClick",
    "vodaClick",
    // walking
    "gotoshkafClick",
    "gotocompClick",
    "gotostolClick",
    "gotobedClick",
    "gosleepClick",
    "gobathClick",
    "vstavaiClick",
    "vstanClick",
    "goshopClick",
    "ididoktorClick",
    "zastolomClick",
    "krovatClick",
    "bathClick",
    // dressing
    "odensaClick",
    "razdetClick",
    "randbelieClick",
    "randodezhdaClick",
    "trus1Click",
    "lif2Click",
    "maika3Click",
    "maika13Click",
    "ubka2Click",
    "ubka5Click",
    "OdnaOdezhdaClick",
    "NewKomplektOdezhdyClick",
    "NeNadevatClick",
    "SamostGarderobClick",
    // touches
    "lumgolovaClick",
    "lumstupniClick",
    "lumkoleniClick",
    "levrbClick",
    "pravrbClick",
    "lumbustClick",
    "lumpopaClick",
    // the room
    "openshkafClick",
    "closeshkafClick",
    "levdverMouseUp",
    "pravdverMouseUp",
    "zanavesMouseUp",
    "ruchkadvervannyMouseUp",
    "boxopenDblClick",
    "boxcloseDblClick",
    "thingClick",
    "sysblokClick",
    "mouseClick",
    "monitorClick",
    "metlaClick",
    "podush1Click",
    "penaClick",
    "korzinaClick",
    // teaching switches
    "AutoTeachClick",
    "TeachClick",
    "NeznakReplClick",
    "NewDialog",
};

// What the user says: a small vocabulary, teaching commands among it.
const std::vector<std::string> kPhrases = {
    "Привет!",
    "Как дела?",
    "Ты любишь музыку?",
    "Я люблю рисовать.",
    "Давай поговорим о книгах",
    "Съешь пиццу",
    "Ложись спать",
    "Ты красивая",
    "Который час?",
    "Как тебя зовут?",
    "Что ты делаешь?",
    "Расскажи о себе",
    "Мне грустно",
    "Включи компьютер",
    "Иди в ванну",
    "Да.",
    "Нет.",
    "Хорошо",
    "Пока!",
    "",
    "..ПРИВЕТ||Салют!|Здорово!",
    ".Понятно.",
    "..+Отлично",
    "Ты умеешь танцевать?",
    "Я никогда не был в Париже.",
};

// Sizes of everything that is neither the log, the protocol nor what she learns: these must stay
// within what a few turns and ticks fill them with, however long she lives.
std::size_t OtherFootprint(const Model& m) {
  std::size_t bytes = 0;
  auto lines = [&](const std::vector<std::string>& list) {
    for (const auto& line : list) bytes += line.size() + 1;
  };
  lines(m.dlg.SlovaRepliki);
  lines(m.dlg.SlovaTmp);
  lines(m.dlg.SlovaOtveta);
  lines(m.dlg.VariantOtveta);
  lines(m.MemoText);
  lines(m.notetext);
  lines(m.GarderobType);
  for (const auto& list : m.situations) lines(list);
  bytes += m.dlg.PhraseKey.size() + m.dlg.LastReply.size() + m.dlg.PrevReply.size() +
           m.dlg.PrevPhraseKey.size() + m.Replika.size() + m.SpisokOdezhdy.size() +
           m.LastOdezhda.size() + m.hero.HeroineName.size() + m.hero.UserName.size();
  return bytes;
}

// What she is allowed to accumulate: the log, the protocol and what she learned.
std::size_t GrowingBytes(const Model& m) {
  std::size_t bytes = 0;
  auto lines = [&](const std::vector<std::string>& list) {
    for (const auto& line : list) bytes += line.size() + 64;  // with the string and its slot
  };
  lines(m.Dialog.lines());
  bytes += m.Dialog.size() * 64;  // each line's origin
  lines(m.protokol.lines());
  lines(m.Reacword.lines());
  lines(m.OdezhdaList);
  for (const auto& base : m.themes) {
    lines(base.MemoGood);
    lines(base.MemoBad);
  }
  return bytes;
}

std::size_t ResidentBytes() {
  std::ifstream statm("/proc/self/statm");
  std::size_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * 4096;
}

int WornCount(const Model& m) {
  int worn = 0;
  for (bool w : m.clothes.Worn) worn += w ? 1 : 0;
  return worn;
}

TEST(Soak, AMillionTicksKeepHerStateWithinItsRulesAndMemoryWithinWhatSheKeeps) {
  GameFolder folder;
  SeededHost host;
  Model m{host};
  FormShow(m);
  m.menu.samost = true;
  m.menu.ReacTeach = m.menu.AutoTeach = m.menu.Teach = m.menu.NeznakRepl = true;
  m.win.Skorost = 5;
  m.timers = IntervalsFor(5, 1);
  m.timers.ChatTimer = 3 * m.timers.TimerSec;
  std::vector<const Operation*> operations;
  for (const auto& name : kOperations) {
    operations.push_back(FindOperation(name));
    ASSERT_NE(operations.back(), nullptr) << name;
  }
  std::vector<std::string> phrases;
  for (const auto& phrase : kPhrases) phrases.push_back(ToCp1251(phrase));

  const long ticks = TickCount();
  const long settled = ticks / 10;
  std::size_t footprintBound = 0;
  std::size_t residentAtSettle = 0;
  std::size_t growingAtSettle = 0;
  long failures = 0;
  auto check = [&](bool ok, const char* what, long tick) {
    if (ok) return;
    if (++failures <= 10) ADD_FAILURE() << what << " after tick " << tick;
  };

  // The other timers follow the 3-second one in simulated time, as their intervals say.
  const TimerIntervals& t = m.timers;
  long long now = 0, nextMin = t.TimerMin, next2min = t.Timer2min, next10sec = t.Timer10sec,
            nextChat = t.ChatTimer, nextOtkl = t.TimerOtkl;
  auto fire = [&](long long& next, int interval, void (*timer)(Model&)) {
    if (now < next) return;
    timer(m);
    next += interval;
  };
  for (long tick = 1; tick <= ticks && failures < 10; ++tick) {
    now += t.TimerSec;
    // The climax of the clamp is the one thing that may leave values out of range, and only
    // when Sexud was below zero as the tick began.
    const bool climax = m.hero.Sexud < 0;
    TimerSecTimer(m);
    const HeroineState& h = m.hero;
    check(static_cast<unsigned>(h.place) <= static_cast<unsigned>(Place::Doctor),
          "a place that is none", tick);
    check((!h.asleep() && !h.inBath()) || WornCount(m) == 0, "dressed in bed or bath", tick);
    auto within = [&](std::int32_t v, std::int32_t low, std::int32_t high) {
      return v >= low && v <= high;
    };
    // After the clamp the tick adds its bonuses: Nastr up to 2, Tvorch up to 4.
    check(within(h.Sytost, climax ? -100 : 0, 1000), "Sytost out of range", tick);
    check(within(h.Bodrost, climax ? -400 : 0, 1000), "Bodrost out of range", tick);
    check(within(h.Zdorov, 0, climax ? 1050 : 1000), "Zdorov out of range", tick);
    check(within(h.Gigiena, 0, 1000), "Gigiena out of range", tick);
    check(within(h.Sexud, 0, 1000), "Sexud out of range", tick);
    check(within(h.Tvorch, 0, 1004), "Tvorch out of range", tick);
    check(within(h.Nastr, 0, 1002), "Nastr out of range", tick);
    check(within(h.Otnosh, 0, 1000), "Otnosh out of range", tick);

    fire(nextOtkl, t.TimerOtkl, TimerOtklTimer);
    fire(next10sec, t.Timer10sec, Timer10secTimer);
    fire(nextChat, t.ChatTimer, ChatTimerTimer);
    fire(nextMin, t.TimerMin, TimerMinTimer);
    fire(next2min, t.Timer2min, Timer2minTimer);

    const std::uint64_t roll = host.next() % 1000;
    if (roll < 100) {
      operations[host.next() % operations.size()]->run(m, {});
    } else if (roll < 140) {
      SetReplika(m, phrases[host.next() % phrases.size()]);
      ReplikaKeyPress(m, 13);
    }

    check(h.HisNastr >= 0 && h.HisNastr <= 1000, "HisNastr out of range", tick);
    check(h.IdleTicks >= 0, "IdleTicks overflowed", tick);
    check(m.clothes.TooMuchClothes == (WornCount(m) > 7), "TooMuchClothes disagrees with a recount",
          tick);

    const std::size_t footprint = OtherFootprint(m);
    if (tick <= settled) {
      footprintBound = std::max(footprintBound, footprint);
      if (tick == settled) {
        footprintBound = 2 * footprintBound + 4096;
        residentAtSettle = ResidentBytes();
        growingAtSettle = GrowingBytes(m);
      }
    } else {
      check(footprint <= footprintBound, "something other than the log, protocol or bases grew",
            tick);
    }
  }
  EXPECT_EQ(failures, 0);

  // The process grows by what she keeps, give or take the allocator's doubling; a leak of even a
  // few bytes a tick would show. (Under the sanitizers memory is theirs to manage, and their leak
  // check takes this place.)
  const std::size_t kept = GrowingBytes(m) - growingAtSettle;
  const std::size_t resident = ResidentBytes();
  if (!kSanitized) {
    EXPECT_LE(resident, residentAtSettle + 2 * kept + (32u << 20))
        << "resident " << resident << " at tick " << settled << ": " << residentAtSettle
        << ", kept since: " << kept;
  }
  RecordProperty("ticks", std::to_string(ticks));
  RecordProperty("log_lines", std::to_string(m.Dialog.size()));
  RecordProperty("protocol_lines", std::to_string(m.protokol.size()));
  RecordProperty("base_entries", std::to_string(m.Reacword.size()));
}

}  // namespace
}  // namespace tav
