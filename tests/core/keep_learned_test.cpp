// Nothing she learned is lost: random runs of teaching, switching, saving, opening and starting
// again, with the files damaged between runs, against a model of what each file must still hold.
//
// TAVIOLA_KEEP_RUNS sets how many random histories are tried (thirty by default, so the test
// command stays quick) and TAVIOLA_KEEP_SEED the first seed; README.md gives a longer run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "app/model.h"
#include "app/startup.h"
#include "appearance/outfits.h"
#include "bases/dialog_files.h"
#include "app/say.h"
#include "app/dialogue_operations.h"
#include "dialogue/teaching.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/profile_flows.h"
#include "profile/profile_record.h"
#include "text/lines.h"

namespace tav {
namespace {

using testing::FakeHost;
using testing::GameFolder;

unsigned long EnvNumber(const char* name, unsigned long fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::strtoul(text, nullptr, 10) : fallback;
}

// The file and every copy of it set aside (NAME.bad, NAME.bad.1, ...).
std::vector<std::string> FileAndSetAsideCopies(const std::string& name) {
  std::vector<std::string> contents;
  for (const auto& entry : std::filesystem::directory_iterator(".")) {
    const std::string file = entry.path().filename().string();
    if (file == name || file.rfind(name + ".bad", 0) == 0) contents.push_back(GameFolder::read(file));
  }
  return contents;
}

std::optional<std::vector<std::string>> LinesOf(const std::string& name) {
  if (!GameFolder::exists(name)) return std::nullopt;
  return SplitLines(GameFolder::read(name));
}

// What the user did and what the files must therefore hold. Each taught entry carries a token of
// its own ("tok12q"), so it can be found again in any file.
class History {
 public:
  explicit History(unsigned seed) : random_(seed) {}

  void run() {
    const int runs = pick(2, 6);
    for (int r = 0; r < runs && !::testing::Test::HasFailure(); ++r) {
      if (r > 0) damageBetweenRuns();
      oneRun();
    }
  }

  std::string story() const { return story_.str(); }

 private:
  int pick(int low, int high) { return std::uniform_int_distribution<int>(low, high)(random_); }
  bool chance(int percent) { return pick(1, 100) <= percent; }
  void tell(const std::string& what) { story_ << what << '\n'; }

  // ---- between runs: the kinds of damage real folders come with --------------------------------

  void damageBetweenRuns() {
    static const char* const kFiles[] = {"main.t10", "tav10.dat", "main.clo", "main.clh"};
    const int count = pick(0, 2);
    for (int i = 0; i < count; ++i) {
      const std::string file = kFiles[pick(0, 3)];
      if (!GameFolder::exists(file)) continue;
      const std::string bytes = GameFolder::read(file);
      switch (pick(0, 3)) {
        case 0:
          GameFolder::write(file, bytes.substr(0, static_cast<std::size_t>(pick(0, static_cast<int>(bytes.size())))));
          tell("truncate " + file);
          break;
        case 1:
          GameFolder::write(file, "");
          tell("empty " + file);
          break;
        case 2:
          std::filesystem::remove(file);
          tell("delete " + file);
          break;
        default:
          settingsFromAnotherRun();
          break;
      }
      // What a damaged outfit file holds is what the user has now; the model follows it.
      if (file == "main.clo") savedOutfits_ = LinesOf(file);
    }
  }

  void settingsFromAnotherRun() {
    SettingsRecord s;
    s.ReacTeach = chance(70);
    s.MustSave = chance(70);
    GameFolder::write("tav10.dat", EncodeSettings(s));
    tell(std::string("settings from another run, ReacTeach ") + (s.ReacTeach ? "on" : "off") +
         ", MustSave " + (s.MustSave ? "on" : "off"));
  }

  // ---- one run of the program ----------------------------------------------------------------

  void oneRun() {
    FakeHost host;
    Model m(host);
    tell("start");
    FormShow(m);
    checkAfterStart(m);
    baseInMemory_ = m.menu.ReacTeach;
    unsaved_.clear();
    outfits_ = LinesOf("main.clo").value_or(std::vector<std::string>{});
    const int steps = pick(3, 14);
    for (int s = 0; s < steps && !::testing::Test::HasFailure(); ++s) step(m, host);
    tell("quit");
    QuitClick(m);
    afterMainSave(m);
  }

  void checkAfterStart(Model& m) {
    const auto bases = FileAndSetAsideCopies("reacword.wrd");
    for (const auto& token : saved_) {
      const bool kept = std::any_of(bases.begin(), bases.end(),
                                    [&](const std::string& b) { return b.find(token) != std::string::npos; });
      ASSERT_TRUE(kept) << token << " was taught and saved, and is now nowhere";
    }
    if (savedOutfits_) {
      const auto lists = FileAndSetAsideCopies("main.clo");
      const bool kept = std::any_of(lists.begin(), lists.end(),
                                    [&](const std::string& l) { return SplitLines(l) == *savedOutfits_; });
      ASSERT_TRUE(kept) << "the saved outfit list is nowhere";
    }
    const auto onDisk = LinesOf("main.clo");
    if (onDisk) {
      ASSERT_EQ(m.OdezhdaList, *onDisk) << "main.clo was not read";
    }
  }

  void step(Model& m, FakeHost& host) {
    switch (pick(0, 11)) {
      case 0: return teach(m, ".");
      case 1: return teach(m, "..");
      case 2: return teach(m, "..+");
      case 3:
        tell("switch ReacTeach");
        ReacTeachClick(m);
        if (m.menu.ReacTeach) baseInMemory_ = true;
        return;
      case 4:
        tell("switch MustSave");
        return MustSaveClick(m);
      case 5:
        tell("save");
        sohrClick(m);
        return afterMainSave(m);
      case 6: return saveAs(m, host);
      case 7: return open(m, host);
      case 8:
        tell("new game");
        newgameClick(m, NewGameSender::novaja);
        outfits_.clear();
        return;
      case 9:
        tell("remember the outfit");
        NewKomplektOdezhdyClick(m);
        outfits_.push_back(m.OdezhdaList.back());
        return;
      case 10:
        tell("clear the outfit list");
        ClearKomplektOdezhdyClick(m);
        outfits_.clear();
        return;
      default:
        say(m, "привет");
        return;
    }
  }

  void say(Model& m, const std::string& phrase) {
    SetReplika(m, phrase);
    SayClick(m);
  }

  void teach(Model& m, const std::string& command) {
    const std::string token = "tok" + std::to_string(++tokens_) + "q";
    const std::string phrase = command == ".." ? "..KEY" + token + "||" + token : command + token;
    tell("teach " + phrase);
    // "." and ".." teach only under ReacTeach; "..+" always edits the list, which counts only
    // while it holds the base.
    const bool lands = command == "..+" ? baseInMemory_ : m.menu.ReacTeach;
    say(m, phrase);
    if (lands) unsaved_.insert(token);
  }

  void saveAs(Model& m, FakeHost& host) {
    tell("save as friend.t10");
    host.fileAnswers.push_back("friend.t10");
    saveasClick(m);
  }

  // A friend's personality, or one saved earlier in this folder.
  void open(Model& m, FakeHost& host) {
    std::string path = "friend.t10";
    if (!GameFolder::exists(path) || chance(50)) {
      path = "other.t10";
      ProfileRecord r;
      r.ReacTeach = chance(60);
      r.MustSave = chance(60);
      GameFolder::write(path, EncodeProfile(r));
      if (chance(50)) GameFolder::write("other.clo", " trus1 \r\n");
      tell(std::string("a friend's personality, ReacTeach ") + (r.ReacTeach ? "on" : "off"));
    }
    tell("open " + path);
    const auto companion = LinesOf(CompanionName(path, ".clo"));
    host.fileAnswers.push_back(path);
    loadgameClick(m);
    if (m.menu.ReacTeach) baseInMemory_ = true;
    if (companion) outfits_ = *companion;
  }

  // The main save wrote the outfit list the user made, and the base with everything taught
  // into it since it was read, when MustSave and ReacTeach asked for it.
  void afterMainSave(Model& m) {
    ASSERT_EQ(m.OdezhdaList, outfits_);
    savedOutfits_ = outfits_;
    if (!(m.menu.MustSave && m.menu.ReacTeach)) return;
    const std::string base = GameFolder::read("reacword.wrd");
    for (const auto& token : unsaved_) {
      ASSERT_NE(base.find(token), std::string::npos) << token << " was taught but not saved";
      saved_.insert(token);
    }
    unsaved_.clear();
  }

  std::mt19937 random_;
  std::ostringstream story_;
  int tokens_ = 0;
  bool baseInMemory_ = false;
  std::set<std::string> unsaved_;  // taught into the base in memory since it was last saved
  std::set<std::string> saved_;    // taught and saved: must survive every later run
  std::vector<std::string> outfits_;                       // the outfit list the user has made
  std::optional<std::vector<std::string>> savedOutfits_;  // the list the last main save wrote
};

TEST(KeepLearned, TaughtEntriesAndOutfitListsSurviveEveryHistory) {
  const unsigned long runs = EnvNumber("TAVIOLA_KEEP_RUNS", 30);
  const unsigned long first = EnvNumber("TAVIOLA_KEEP_SEED", 1);
  for (unsigned long seed = first; seed < first + runs && !HasFailure(); ++seed) {
    GameFolder folder;
    History history(static_cast<unsigned>(seed));
    history.run();
    if (HasFailure()) ADD_FAILURE() << "seed " << seed << ":\n" << history.story();
  }
}

}  // namespace
}  // namespace tav
