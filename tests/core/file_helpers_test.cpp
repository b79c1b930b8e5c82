// Tests of whole-file reading, line splitting and atomic replacement of files.
#include "text/atomic_write.h"
#include "text/file_read.h"
#include "text/lines.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <signal.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

namespace tav {
namespace {

using namespace std::string_literals;
using namespace std::string_view_literals;
namespace fs = std::filesystem;

using Lines = std::vector<std::string>;

// The counter is an int so that the loop can pass 0xFF and end; an 8-bit counter would wrap round
// and run forever. The result holds 128 bytes, from 0x80 to 0xFF.
std::string AllHighBytes() {
  std::string s;
  for (int b = 0x80; b <= 0xFF; ++b) s += static_cast<char>(b);
  return s;
}

// With an empty reason this gives the fixed start of the message, up to the colon and space, which
// tests use as a prefix when the reason is not pinned.
std::string ReadMessage(const std::string& path, const std::string& reason) {
  return "Не удалось прочитать файл «" + path + "»: " + reason;
}

std::string WriteMessage(const std::string& path, const std::string& reason) {
  return "Не удалось записать файл «" + path + "»: " + reason;
}

// ---------------------------------------------------------------------------------------------
// Splitting and joining.

struct SplitCase {
  const char* what;
  // A view made from an sv literal carries its length, so the cases with a NUL inside reach
  // SplitLines whole. A plain C string would be cut at the NUL and those cases would prove
  // nothing.
  std::string_view bytes;
  Lines lines;
};

TEST(TextFileSplitLines, EachLineEndFormEndsOneLineAndFinalEndAddsNone) {
  // In "a\r\r\nb" the first CR ends "a", the CR LF pair after it ends an empty line, and "b" is
  // left without an end. The literal "\x85" "d" is in two pieces because a hex escape would
  // otherwise take the d as one more digit.
  const SplitCase cases[] = {
      {"empty text has no line", ""sv, {}},
      {"no final line end", "a"sv, {"a"}},
      {"final CR LF", "a\r\n"sv, {"a"}},
      {"final lone CR", "a\r"sv, {"a"}},
      {"final lone LF", "a\n"sv, {"a"}},
      {"empty line before final end", "a\r\n\r\n"sv, {"a", ""}},
      {"only a line end is one empty line", "\r\n"sv, {""}},
      {"two LFs are two empty lines", "\n\n"sv, {"", ""}},
      {"CR LF in the middle", "a\r\nb"sv, {"a", "b"}},
      {"lone CR in the middle", "a\rb"sv, {"a", "b"}},
      {"lone LF in the middle", "a\nb"sv, {"a", "b"}},
      {"LF CR is two ends, not one", "a\n\rb"sv, {"a", "", "b"}},
      {"CR then CR LF", "a\r\r\nb"sv, {"a", "", "b"}},
      {"mixed ends", "one\rtwo\r\nthree\nfour"sv, {"one", "two", "three", "four"}},
      {"empty lines in the middle", "a\r\n\r\n\r\nb\r\n"sv, {"a", "", "", "b"}},
      {"leading empty line", "\nb"sv, {"", "b"}},
      {"spaces and tabs are kept", " a \t\r\n\t"sv, {" a \t", "\t"}},
      {"other control bytes do not end lines", "a\vb\fc\x85" "d"sv, {"a\vb\fc\x85" "d"}},
      {"text stops at NUL", "a\0b\nc"sv, {"a"}},
      {"NUL right after a line end", "a\n\0\nb"sv, {"a"}},
      {"NUL first", "\0a\nb"sv, {}},
      {"LF after NUL does not pair with CR", "a\r\0\nb"sv, {"a"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(SplitLines(c.bytes), c.lines);
  }
}

TEST(TextFileSplitLines, BytesAbove0x7FAreKeptAsTheyAre) {
  const std::string high = AllHighBytes();
  // The extra parentheses are needed: the preprocessor does not see braces as grouping, so the
  // comma in the list would split the macro's arguments.
  EXPECT_EQ(SplitLines(high + "\r\n" + high), (Lines{high, high}));
}

TEST(TextFileJoinLines, EveryLineIncludingTheLastGetsCrLf) {
  // An empty list and a list with one empty line must differ on disk, nothing against one CR LF,
  // or reading could not tell them apart.
  EXPECT_EQ(JoinLines({}), "");
  EXPECT_EQ(JoinLines({""}), "\r\n");
  EXPECT_EQ(JoinLines({"a", "", "b"}), "a\r\n\r\nb\r\n");
}

// ---------------------------------------------------------------------------------------------
// Files on disk, each test in a folder of its own.

class TextFileOnDisk : public ::testing::Test {
 protected:
  // mkdtemp replaces the X's in the buffer it is given, so it needs a writable string, and dir_ is
  // taken from that string afterwards. A fatal failure here keeps the test body from running.
  void SetUp() override {
    std::string pattern = (fs::temp_directory_path() / "taviola-text-XXXXXX").string();
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    dir_ = pattern;
  }
  void TearDown() override {
    std::error_code ec;
    // A test may have left the folder read-only, and entries of such a folder cannot be deleted,
    // so the owner's rights come back before the removal. The error_code overloads report trouble
    // through ec instead of throwing during cleanup.
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }

  std::string Path(const std::string& name) const { return (dir_ / name).string(); }

  // Binary mode keeps the line ends exactly as given, and trunc drops old contents. The ASSERT
  // leaves just this helper: the calling test records the failure but runs on.
  static void Put(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    ASSERT_TRUE(out.good()) << path;
  }

  // A file that cannot be opened gives an empty string, not a failure. The stream buffer iterator
  // takes raw bytes, so white space and NULs are kept.
  static std::string Get(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  std::set<std::string> Entries() const { return EntriesOf(dir_); }

  // Names come from one level, without descending, and hidden ones are included, so a leftover
  // temporary file shows up. The set makes the comparison independent of the order in which the
  // folder is listed.
  static std::set<std::string> EntriesOf(const fs::path& dir) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(dir)) names.insert(e.path().filename().string());
    return names;
  }

  // The mask drops the file type and keeps the permission bits with setuid, setgid and sticky.
  // stat follows links, so a link reports its target's mode; if stat fails, the failure is
  // recorded and 0 is returned.
  static unsigned Mode(const std::string& path) {
    struct stat st{};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
  }

  fs::path dir_;
};

TEST_F(TextFileOnDisk, LinesSurviveWriteAndReadIncludingEmptyAndHighByteLines) {
  const std::string path = Path("lines.txt");
  // Empty lines stand first, in the middle and last because they are the easiest to lose. The last
  // one is stored as a lone CR LF after "last\r\n" and must come back as a line.
  const Lines written = {"", "first", "", "", AllHighBytes(), "last", ""};
  std::string error;
  ASSERT_TRUE(WriteLines(path, written, &error)) << error;
  EXPECT_EQ(Get(path), JoinLines(written));

  // The old element shows that a successful read replaces the list and does not append to it.
  Lines read = {"stale"};
  ASSERT_TRUE(ReadLines(path, read, &error)) << error;
  EXPECT_EQ(read, written);
}

TEST_F(TextFileOnDisk, EmptyListWritesEmptyFileThatReadsAsNoLines) {
  const std::string path = Path("empty.txt");
  // The file starts with contents, so a write that skipped an empty list would leave them and fail
  // the size check.
  Put(path, "old contents");
  std::string error;
  ASSERT_TRUE(WriteLines(path, {}, &error)) << error;
  EXPECT_EQ(fs::file_size(path), 0u);

  Lines read = {"stale"};
  ASSERT_TRUE(ReadLines(path, read, &error)) << error;
  EXPECT_TRUE(read.empty());
}

TEST_F(TextFileOnDisk, ReadLinesSplitsForeignLineEndsAndStopsAtNul) {
  const std::string path = Path("foreign.txt");
  // The s suffix keeps the bytes after the NUL in the string. Reading gives "a" at the CR, "b" at
  // the CR LF, an empty line at the lone LF, and "c", which the NUL cuts off before "junk".
  Put(path, "a\rb\r\n\nc\0junk\r\n"s);
  Lines read;
  std::string error;
  ASSERT_TRUE(ReadLines(path, read, &error)) << error;
  EXPECT_EQ(read, (Lines{"a", "b", "", "c"}));
}

TEST_F(TextFileOnDisk, ReadWholeFileKeepsEveryByteOfLargeBinaryFile) {
  // Larger than any sensible read buffer, with NULs and line ends that only line reading treats
  // specially.
  std::string bytes;
  // Since 7 is odd, each full run of 256 positions holds all byte values, and i / 256 shifts the
  // pattern by one from run to run: position 0 holds 0, position 256 holds 1. A lost or swapped
  // block would therefore change the contents.
  for (int i = 0; i < 300000; ++i) bytes += static_cast<char>((i * 7 + i / 256) & 0xFF);
  const std::string path = Path("binary.bin");
  Put(path, bytes);
  std::string error;
  const auto read = ReadWholeFile(path, &error);
  ASSERT_TRUE(read.has_value()) << error;
  // Comparing inside EXPECT_TRUE keeps a failure from printing 300000 bytes of binary data.
  EXPECT_TRUE(*read == bytes);

  Put(path, "");
  // An empty file is a success with an empty string, which is distinct from the nullopt of a
  // failed read.
  EXPECT_EQ(ReadWholeFile(path, &error), std::optional<std::string>(""));
}

TEST_F(TextFileOnDisk, ReadingMissingFileOrFolderFailsWithMessageNamingIt) {
  const std::string missing = Path("missing.txt");
  const std::string folder = Path("folder");
  fs::create_directory(folder);
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {missing, ReadMessage(missing, "нет такого файла или папки")},
      {folder, ReadMessage(folder, "это папка")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_EQ(ReadWholeFile(c.path, &error), std::nullopt);
    EXPECT_EQ(error, c.message);

    // On failure the caller's list must stay as it was, in contrast to a successful read, which
    // replaces it.
    Lines lines = {"kept"};
    // Clearing the text first proves that ReadLines sets the message itself and that it is not
    // left over from ReadWholeFile.
    error.clear();
    EXPECT_FALSE(ReadLines(c.path, lines, &error));
    EXPECT_EQ(error, c.message);
    EXPECT_EQ(lines, Lines{"kept"});
  }
}

TEST_F(TextFileOnDisk, ReadErrorWithoutRussianReasonStillNamesTheFile) {
  const std::string file = Path("plain.txt");
  Put(file, "x");
  const std::string through_file = file + "/inner.txt";  // ENOTDIR
  std::string error;
  EXPECT_EQ(ReadWholeFile(through_file, &error), std::nullopt);
  // rfind with position 0 can match just at the start, so this is a "starts with" test. The size
  // check below then requires some reason after the prefix without fixing its wording.
  EXPECT_EQ(error.rfind(ReadMessage(through_file, ""), 0), 0u) << error;
  EXPECT_GT(error.size(), ReadMessage(through_file, "").size()) << "reason is missing";
}

TEST_F(TextFileOnDisk, FileExistsOnlyForRegularFilesAndLinksToThem) {
  Put(Path("file"), "x");
  Put(Path("empty"), "");
  fs::create_directory(Path("folder"));
  fs::create_symlink(Path("file"), Path("link-to-file"));
  fs::create_symlink(Path("folder"), Path("link-to-folder"));
  // A link may be created to a target that does not exist; the answer follows the link, so this
  // one counts as missing although the link itself is there.
  fs::create_symlink(Path("nowhere"), Path("dangling"));
  const struct {
    const char* name;
    bool exists;
  } cases[] = {
      {"file", true},           {"empty", true},           {"link-to-file", true},
      {"folder", false},        {"link-to-folder", false}, {"dangling", false},
      {"missing", false},
  };
  for (const auto& c : cases) EXPECT_EQ(FileExists(Path(c.name)), c.exists) << c.name;
}

TEST_F(TextFileOnDisk, WriteReplacesLongerOldFileAndLeavesNoTemporaryFile) {
  const std::string path = Path("target.txt");
  // The old file is far longer than the three new bytes, so any tail left from it would show in
  // the comparison.
  Put(path, std::string(5000, 'o'));
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(path, "new", &error)) << error;
  EXPECT_EQ(Get(path), "new");
  EXPECT_EQ(Entries(), std::set<std::string>{"target.txt"});
}

TEST_F(TextFileOnDisk, WriteWorksWithPathRelativeToCurrentFolder) {
  // The current folder belongs to the whole process, so it is put back before the ASSERT, which
  // could leave the test early. The bare name also covers a path with no folder part.
  const fs::path before = fs::current_path();
  fs::current_path(dir_);
  std::string error;
  const bool ok = WriteFileAtomic("relative.txt", "r", &error);
  fs::current_path(before);
  ASSERT_TRUE(ok) << error;
  EXPECT_EQ(Get(Path("relative.txt")), "r");
  EXPECT_EQ(Entries(), std::set<std::string>{"relative.txt"});
}

TEST_F(TextFileOnDisk, NewFileFollowsUmaskInsteadOfPrivateTemporaryMode) {
  for (const mode_t mask : {mode_t{022}, mode_t{027}}) {
    const std::string path = Path("new-" + std::to_string(mask));
    // The umask is shared by the process too and is restored before anything can return. The
    // expected modes are 0644 under 022 and 0640 under 027.
    const mode_t previous = ::umask(mask);
    std::string error;
    const bool ok = WriteFileAtomic(path, "x", &error);
    ::umask(previous);
    ASSERT_TRUE(ok) << error;
    EXPECT_EQ(Mode(path), 0644u & ~static_cast<unsigned>(mask)) << "umask " << mask;
  }
}

TEST_F(TextFileOnDisk, ReplacedFileKeepsItsPermissionBits) {
  // The modes include one tighter and one with execute bits, so neither the mode of a new file nor
  // a private temporary mode would pass for all three. The names carry the mode in decimal: 0600
  // gives "kept-384".
  for (const unsigned mode : {0600u, 0640u, 0755u}) {
    const std::string path = Path("kept-" + std::to_string(mode));
    Put(path, "old");
    ASSERT_EQ(::chmod(path.c_str(), mode), 0);
    std::string error;
    ASSERT_TRUE(WriteFileAtomic(path, "new", &error)) << error;
    EXPECT_EQ(Mode(path), mode) << path;
  }
}

TEST_F(TextFileOnDisk, WritingThroughSymlinkReplacesItsTargetAndKeepsTheLink) {
  fs::create_directory(Path("real"));
  const std::string real = Path("real/data.txt");
  Put(real, "old");
  const std::string link = Path("link.txt");
  // A relative target is resolved from the folder of the link, not from the current folder, so the
  // writer has to combine the two to find real/data.txt.
  fs::create_symlink("real/data.txt", link);
  std::string error;
  ASSERT_TRUE(WriteFileAtomic(link, "new", &error)) << error;
  EXPECT_TRUE(fs::is_symlink(link));
  EXPECT_EQ(Get(real), "new");
  // Looking in the target's folder catches a temporary file left beside the real file rather than
  // beside the link.
  EXPECT_EQ(EntriesOf(Path("real")), std::set<std::string>{"data.txt"});
}

TEST_F(TextFileOnDisk, WriteIntoMissingFolderOrOverFolderFailsAndChangesNothing) {
  Put(Path("bystander.txt"), "b");
  fs::create_directory(Path("folder"));
  Put(Path("folder/inside.txt"), "i");
  const std::string into_missing = Path("no-such-folder/file.txt");
  const std::string over_folder = Path("folder");
  const struct {
    std::string path;
    std::string message;
  } cases[] = {
      {into_missing, WriteMessage(into_missing, "нет такого файла или папки")},
      {over_folder, WriteMessage(over_folder, "это папка")},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.path);
    std::string error;
    EXPECT_FALSE(WriteFileAtomic(c.path, "data", &error));
    EXPECT_EQ(error, c.message);
  }
  // Both failures come before these checks, so the folder must hold just what was put there: no
  // folder created for the missing path and no temporary file.
  EXPECT_EQ(Entries(), (std::set<std::string>{"bystander.txt", "folder"}));
  EXPECT_EQ(EntriesOf(Path("folder")), std::set<std::string>{"inside.txt"});
  EXPECT_EQ(Get(Path("folder/inside.txt")), "i");
}

TEST_F(TextFileOnDisk, WriteIntoReadOnlyFolderFailsAndKeepsOldFile) {
  if (::geteuid() == 0) GTEST_SKIP() << "permissions do not stop root";
  const std::string path = Path("target.txt");
  Put(path, "old");
  // Without write permission on the folder no temporary file can be created in it, though
  // target.txt itself is still writable. Writing in place would succeed here and fail the test.
  ASSERT_EQ(::chmod(dir_.c_str(), 0555), 0);
  std::string error;
  const bool ok = WriteLines(path, {"new"}, &error);
  ::chmod(dir_.c_str(), 0700);
  EXPECT_FALSE(ok);
  EXPECT_EQ(error, WriteMessage(path, "нет доступа"));
  EXPECT_EQ(Get(path), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"target.txt"});
}

// A write that breaks off half way (here: the file size limit, which the kernel enforces even
// for root) must remove the partial temporary file and leave the old file whole.
TEST_F(TextFileOnDisk, WriteFailingHalfWayRemovesTemporaryFileAndKeepsOldFile) {
  const std::string path = Path("target.txt");
  Put(path, "old");
  // This is 1048576 bytes against a limit of 65536, so the write is sure to pass the limit after
  // part of the data could be stored.
  const std::string big(1 << 20, 'n');

  rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // Just the soft limit is lowered. The hard limit stays, which lets an unprivileged process raise
  // the soft one again afterwards.
  rlimit small = saved;
  small.rlim_cur = 64 * 1024;
  struct sigaction ignore{};
  // Passing the limit raises SIGXFSZ, which kills the process by default. With the signal ignored,
  // the write call returns an error that WriteFileAtomic can handle.
  ignore.sa_handler = SIG_IGN;
  struct sigaction previous{};
  ASSERT_EQ(::sigaction(SIGXFSZ, &ignore, &previous), 0);
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
  // Nothing may be written to a file (test output included) until the limit is lifted.
  std::string error;
  const bool ok = WriteFileAtomic(path, big, &error);
  const int restored = ::setrlimit(RLIMIT_FSIZE, &saved);
  ::sigaction(SIGXFSZ, &previous, nullptr);
  // The result is checked after both the limit and the signal handler are back, since a failing
  // ASSERT writes output and leaves the test.
  ASSERT_EQ(restored, 0);

  EXPECT_FALSE(ok);
  EXPECT_EQ(error.rfind(WriteMessage(path, ""), 0), 0u) << error;
  EXPECT_EQ(Get(path), "old");
  EXPECT_EQ(Entries(), std::set<std::string>{"target.txt"});
}

// Writers in several threads must never pick the same temporary file: the result is one of the
// complete contents, and every write succeeds.
// What a killed save leaves behind is cleared at the next start; files of a save still running in
// another process, and everything not named as our temporary files are, stay.
TEST_F(TextFileOnDisk, AbandonedTemporaryFilesOfEndedProcessesAreRemoved) {
  // This yields a process id that was real and has ended. The child leaves through _exit so that
  // it runs no exit handlers and does not flush output buffers copied from the parent. Until
  // waitpid collects it, the ended child would still hold its id.
  const pid_t ended = ::fork();
  if (ended == 0) ::_exit(0);
  ASSERT_GT(ended, 0);
  ::waitpid(ended, nullptr, 0);
  const std::string dead = std::to_string(ended);
  // The parent of the test process serves as a running process other than the test itself.
  const std::string alive = std::to_string(::getppid());
  // The flag tells whether the file stays. The names that go have a leading dot, a file name,
  // ".tmp-", a process id, a dash and a number; several of the kept ones break one part of that
  // form.
  const std::vector<std::pair<std::string, bool>> files = {
      {".main.t10.tmp-" + dead + "-0", false},
      {".reacword.wrd.tmp-" + dead + "-17", false},
      {".main.t10.tmp-" + alive + "-0", true},  // another copy saving at this moment
      {"main.t10.tmp-" + dead + "-0", true},    // not hidden: not one of ours
      {".main.t10.tmp-" + dead + "-", true},
      {".main.t10.tmp-x" + dead + "-0", true},
      {".tmp-" + dead + "-0", true},
      {"main.t10", true},
  };
  for (const auto& [name, kept] : files) Put(Path(name), "x");
  // The name fits the form and the id is dead, but it is a folder, and folders must be left alone.
  fs::create_directory(Path(".main.clo.tmp-" + dead + "-1"));
  RemoveAbandonedTemporaries(dir_.string());
  for (const auto& [name, kept] : files) EXPECT_EQ(fs::exists(Path(name)), kept) << name;
  EXPECT_TRUE(fs::is_directory(Path(".main.clo.tmp-" + dead + "-1")));
}

TEST_F(TextFileOnDisk, ConcurrentWritesToOneFileDoNotCollide) {
  const std::string path = Path("shared.txt");
  constexpr int kThreads = 4;
  constexpr int kWrites = 10;
  std::vector<std::string> contents;
  // Each thread writes 10000 copies of its own letter, a to d, so a file mixed from two writers
  // equals none of the contents.
  for (int t = 0; t < kThreads; ++t) contents.emplace_back(10000, static_cast<char>('a' + t));
  // One slot per thread lets the threads count failures without a lock; the slots are read after
  // the joins.
  std::vector<int> failures(kThreads, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t) {
    // The index is captured by value because the loop goes on changing t while the thread runs.
    // The rest is captured by reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int i = 0; i < kWrites; ++i) {
        std::string error;
        if (!WriteFileAtomic(path, contents[t], &error)) ++failures[t];
      }
    });
  }
  for (auto& th : threads) th.join();
  for (int t = 0; t < kThreads; ++t) EXPECT_EQ(failures[t], 0) << "thread " << t;
  const std::string final_contents = Get(path);
  EXPECT_NE(std::find(contents.begin(), contents.end(), final_contents), contents.end());
  EXPECT_EQ(Entries(), std::set<std::string>{"shared.txt"});
}

}  // namespace
}  // namespace tav
