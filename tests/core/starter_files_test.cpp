// A new game folder gets her starter bases; a folder in use keeps every file of its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "app/game_folder.h"
#include "app/model.h"
#include "app/startup.h"
#include "fake_host.h"
#include "game_folder.h"
#include "app/say.h"
#include "text/cp1251.h"
#include "text/embedded.h"

namespace tav {
namespace {

using testing::GameFolder;

std::string_view StarterBytes(const std::string& name) {
  for (const EmbeddedFile& file : EmbeddedFiles()) {
    if (file.path == "starter/" + name) return file.bytes;
  }
  return {};
}

TEST(StarterFiles, EveryThemeFileAndTheReactionBaseAreCarried) {
  const auto names = StarterFileNames();
  std::vector<std::string> expected = {"reacword.wrd"};
  for (const char* base : {"empty", "answer", "lanswer", "talk", "about", "you"}) {
    expected.push_back(std::string(base) + ".wrd");
    expected.push_back(std::string(base) + "2.wrd");
  }
  for (int subject = 1; subject <= 27; ++subject) {
    expected.push_back("subj" + std::to_string(subject) + ".wrd");
    expected.push_back("subj" + std::to_string(subject) + "a.wrd");
  }
  for (const auto& name : expected) {
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
    EXPECT_FALSE(StarterBytes(name).empty()) << name;
  }
  EXPECT_EQ(names.size(), expected.size());
}

TEST(StarterFiles, ANewFolderIsMadeAndFilledAndBecomesTheWorkingFolder) {
  GameFolder outer;
  const std::string folder = (std::filesystem::current_path() / "deep" / "taviola").string();
  std::string error;
  ASSERT_TRUE(EnterGameFolder(folder, &error)) << error;
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(folder));
  for (const auto& name : StarterFileNames()) {
    EXPECT_EQ(GameFolder::read(name), StarterBytes(name)) << name;
  }
}

// What the user has, in whatever letter case, stays as it is; only what is missing is added.
TEST(StarterFiles, AFolderInUseKeepsItsOwnFiles) {
  GameFolder folder;
  GameFolder::write("REACWORD.WRD", "МОЁ||моё\r\n");
  GameFolder::write("subj4.wrd", "");
  std::string error;
  ASSERT_TRUE(EnterGameFolder(".", &error)) << error;
  EXPECT_EQ(GameFolder::read("REACWORD.WRD"), "МОЁ||моё\r\n");
  EXPECT_FALSE(GameFolder::exists("reacword.wrd") && GameFolder::read("reacword.wrd") != "МОЁ||моё\r\n");
  EXPECT_EQ(GameFolder::read("subj4.wrd"), "");
  EXPECT_EQ(GameFolder::read("subj5.wrd"), StarterBytes("subj5.wrd"));
}

TEST(StarterFiles, AFolderThatCannotBeMadeIsReported) {
  GameFolder folder;
  GameFolder::write("taken", "a file, not a folder");
  std::string error;
  EXPECT_FALSE(EnterGameFolder("taken/taviola", &error));
  // In Russian throughout, the system's reason included, with what the user can do about it.
  EXPECT_EQ(error,
            "Не удалось создать папку игры «taken/taviola»: в пути вместо папки стоит файл. Программа не "
            "запущена: укажите после --game-folder другую папку или откройте доступ к этой.");
}

// Started in a fresh game folder she answers a greeting from her starter base at once.
TEST(StarterFiles, SheAnswersAGreetingFromTheStarterBase) {
  GameFolder folder;
  ASSERT_TRUE(EnterGameFolder(".", nullptr));
  testing::FakeHost host;
  Model m(host);
  FormShow(m);
  SetReplika(m, ToCp1251("Привет!"));
  SayClick(m);
  ASSERT_FALSE(m.Dialog.origins().empty());
  EXPECT_EQ(m.Dialog.origins().back().stage, "reaction base");
}

}  // namespace
}  // namespace tav
