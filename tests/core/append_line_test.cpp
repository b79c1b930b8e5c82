// Appending a line to a file other processes append to: nothing of theirs or ours is cut.
#include <gtest/gtest.h>
#include <utime.h>

#include <chrono>
#include <ctime>
#include <fstream>
#include <string>
#include <thread>

#include "game_folder.h"
#include "text/append_line.h"
#include "text/lines.h"

namespace tav {
namespace {

using testing::GameFolder;

// Another writer's line may be half visible when ours is appended: its end arrives a moment later
// in the same write. Ours must then follow it directly, not after a line end of its own that
// would leave an empty line in the file.
TEST(AppendLine, ALineStillArrivingIsNotCutOffByAnEmptyLine) {
  GameFolder folder;
  GameFolder::write("chat.txt", "Masha: hi\r\nGuest: hal");
  std::thread other([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(3));
    std::ofstream("chat.txt", std::ios::binary | std::ios::app) << "f a line\r\n";
  });
  std::string error;
  const bool ok = AppendLine("chat.txt", "Olya: hello", &error);
  other.join();
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(GameFolder::read("chat.txt"), "Masha: hi\r\nGuest: half a line\r\nOlya: hello\r\n");
}

// A last line someone left without its end (and that stays so) is ended before ours, new or old.
TEST(AppendLine, ALineLeftWithoutItsEndIsEndedFirst) {
  GameFolder folder;
  for (const bool old : {true, false}) {
    GameFolder::write("chat.txt", "Masha: hi");
    if (old) {
      const utimbuf times{std::time(nullptr) - 10, std::time(nullptr) - 10};
      ::utime("chat.txt", &times);
    }
    ASSERT_TRUE(AppendLine("chat.txt", "Olya: hello", nullptr));
    EXPECT_EQ(GameFolder::read("chat.txt"), "Masha: hi\r\nOlya: hello\r\n") << old;
  }
}

// Whatever line end the file's last line has (one of ours, an editor's LF, an old Mac's lone CR),
// the appended line follows it directly: no empty line between them when the file is read back.
TEST(AppendLine, EveryLineEndOfTheLastLineIsKept) {
  GameFolder folder;
  const struct {
    const char* before;
    const char* after;
  } cases[] = {
      {"", "Olya: hello\r\n"},
      {"Masha: hi\r\n", "Masha: hi\r\nOlya: hello\r\n"},
      {"Masha: hi\n", "Masha: hi\nOlya: hello\r\n"},
      {"Masha: hi\r", "Masha: hi\rOlya: hello\r\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.before);
    GameFolder::write("chat.txt", c.before);
    ASSERT_TRUE(AppendLine("chat.txt", "Olya: hello", nullptr));
    const std::string bytes = GameFolder::read("chat.txt");
    EXPECT_EQ(bytes, c.after);
    for (const auto& line : SplitLines(bytes)) EXPECT_FALSE(line.empty());
  }
}

}  // namespace
}  // namespace tav
