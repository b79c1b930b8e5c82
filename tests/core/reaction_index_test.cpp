// The indexed reaction search against the plain walk: same answers, draws, indices and probe results.
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include "app/model.h"
#include "dialogue/normalize.h"
#include "dialogue/reaction_search.h"
#include "dialogue/reaction_index.h"
#include "dialogue/turn.h"
#include "fake_host.h"
#include "game_folder.h"
#include "text/cp1251.h"

namespace tav {
namespace {

std::vector<std::string> Cp(std::initializer_list<const char*> utf8) {
  std::vector<std::string> out;
  for (const char* s : utf8) out.push_back(ToCp1251(s));
  return out;
}

// Keywords overlap on purpose ("КОТ" inside "КОТЛЕТ", "ДА" bare and framed as " ДА "), and context
// keywords come in every shape the keyword test treats differently.
const std::vector<std::string> kKeywords =
    Cp({"ПРИВЕТ", "КОТ", "КОТЛЕТ", "ДА", " ДА ", "ДЕЛА", "ДЕЛА?", "?", " КАК ", "ТЫ", "МУЗЫК", "Я",
        "ЧАЙ", "_DP_ДЕЛА", "_YP_КОТ", "_DP_ ? ", "Т_DP_Ы", "_DP_", "_YP_ПРИВЕТ", "_DP_КАК"});
const std::vector<std::string> kPhraseWords =
    Cp({"привет", "кот", "котлета", "да", "дела", "дела?", "как", "ты", "музыка", "я", "чай", "ну"});
// Some answers equal a previous reply or a phrase key the generator makes, so picks get discarded.
const std::vector<std::string> kAnswers =
    Cp({"Привет!", "Здравствуй.", "Как дела?", "@", "", "Кот.", "@молчу", " ДА ", " КОТ ", "Чай?"});

class Generator {
 public:
  explicit Generator(std::uint32_t seed) : rng_(seed) {}

  std::size_t below(std::size_t n) { return static_cast<std::size_t>(rng_() % n); }
  bool chance(int percent) { return below(100) < static_cast<std::size_t>(percent); }
  template <typename T>
  const T& pick(const std::vector<T>& v) { return v[below(v.size())]; }

  std::string keywords(std::size_t most) {
    std::string part;
    const std::size_t n = 1 + below(most);
    for (std::size_t i = 0; i < n; ++i) part += (i ? "|" : "") + pick(kKeywords);
    return part;
  }
  std::string answers() {
    std::string part;
    const std::size_t n = below(4);  // none at all now and then
    for (std::size_t i = 0; i < n; ++i) part += (i ? "|" : "") + pick(kAnswers);
    if (chance(10)) part += "|";  // a trailing empty variant does not count
    return part;
  }
  std::string line() {
    const std::size_t kind = below(100);
    if (kind < 60) return keywords(3) + "||" + answers();
    if (kind < 80) return keywords(2) + "|" + (chance(85) ? pick(kAnswers) : std::string());
    if (kind < 90) {
      static const std::vector<std::string> others =
          Cp({"", "просто строка", "|", "||", "||x", "|КОТ||x", "КОТ|||Мяу.", "ДА||||"});
      return pick(others);
    }
    return pick(kAnswers);  // no "|" at all, or a lone "@"
  }
  std::vector<std::string> base(std::size_t most) {
    std::vector<std::string> lines(below(most + 1));
    for (auto& l : lines) l = line();
    return lines;
  }
  std::string phraseKey() {
    std::string phrase;
    const std::size_t n = 1 + below(4);
    for (std::size_t i = 0; i < n; ++i) phrase += (i ? " " : "") + pick(kPhraseWords);
    return PhraseKeyOf(phrase);
  }
  // An auto-teach key: words each followed by "|", now and then exactly an entry's keyword part.
  std::string probeKey(const std::vector<std::string>& lines) {
    if (!lines.empty() && chance(30)) {
      const std::string& l = pick(lines);
      const auto sep = l.find("||");
      if (sep != std::string::npos) return l.substr(0, sep + 1);
    }
    std::string key;
    const std::size_t n = 1 + below(4);
    for (std::size_t i = 0; i < n; ++i) key += pick(kKeywords) + "|";
    return key;
  }
  std::vector<int> draws() {
    std::vector<int> d(8);
    for (auto& v : d) v = static_cast<int>(below(1000));
    return d;
  }

 private:
  std::mt19937 rng_;
};

// Two identical models: one searched through the index, the other by the plain walk.
class IndexedAgainstPlain : public ::testing::Test {
 protected:
  IndexedAgainstPlain() : indexed(indexedHost), plain(plainHost) {
    indexed.menu.ReacTeach = plain.menu.ReacTeach = true;
  }

  template <typename Change>
  void change(Change c) {
    c(indexed.Reacword.entries());
    c(plain.Reacword.entries());
  }

  void setDialogue(Generator& g) {
    for (Model* m : {&indexed, &plain}) {
      m->dlg.LastMatchIndex = -1;
      m->dlg.LastReply.clear();
    }
    const std::string key = g.phraseKey();
    const std::string prevReply = g.chance(50) ? g.pick(kAnswers) : g.phraseKey();
    const std::string prevPhrase = g.phraseKey();
    const auto draws = g.draws();
    for (Model* m : {&indexed, &plain}) {
      m->dlg.PhraseKey = key;
      m->dlg.PrevReply = prevReply;
      m->dlg.PrevPhraseKey = prevPhrase;
    }
    indexedHost.draws.assign(draws.begin(), draws.end());
    plainHost.draws.assign(draws.begin(), draws.end());
    indexedHost.drawRanges.clear();
    plainHost.drawRanges.clear();
  }

  void turnAgrees(Generator& g) {
    setDialogue(g);
    Turn a, b;
    ASSERT_TRUE(ReactionBaseReply(indexed.Reacword, true, indexed.dlg, indexedHost, a));
    ASSERT_TRUE(PlainReactionBaseReply(plain.Reacword.entries(), plain.menu.ReacTeach, plain.dlg, plainHost, b));
    EXPECT_EQ(indexed.dlg.LastReply, plain.dlg.LastReply);
    EXPECT_EQ(a.ReplyFound, b.ReplyFound);
    EXPECT_EQ(a.origin.detail, b.origin.detail);  // names the entry, with its current index
    EXPECT_EQ(indexed.dlg.LastMatchIndex, plain.dlg.LastMatchIndex);
    EXPECT_EQ(indexedHost.drawRanges, plainHost.drawRanges);
  }

  void probeAgrees(Generator& g) {
    const std::string key = g.probeKey(plain.Reacword.lines());
    for (Model* m : {&indexed, &plain}) {
      m->dlg.LastMatchIndex = -7;
      m->dlg.SlovaOtveta = {"before"};
    }
    const ProbeResult a = ProbeReaction(indexed.Reacword, indexed.dlg, key);
    const ProbeResult b = PlainProbeReaction(plain.Reacword.entries(), plain.dlg, key);
    EXPECT_EQ(a.found, b.found);
    EXPECT_EQ(a.known, b.known);
    EXPECT_EQ(a.index, b.index);
    EXPECT_EQ(indexed.dlg.LastMatchIndex, plain.dlg.LastMatchIndex);
    EXPECT_EQ(indexed.dlg.SlovaOtveta, plain.dlg.SlovaOtveta);
  }

  void searchesAgree(Generator& g, const char* what) {
    SCOPED_TRACE(what);
    for (int i = 0; i < 6; ++i) {
      turnAgrees(g);
      probeAgrees(g);
    }
    ASSERT_FALSE(HasFailure()) << ::testing::PrintToString(plain.Reacword.lines());
  }

  testing::FakeHost indexedHost, plainHost;
  Model indexed, plain;
};

TEST_F(IndexedAgainstPlain, RandomBasesPhrasesAndKeysGiveTheSameResults) {
  for (std::uint32_t seed = 1; seed <= 60; ++seed) {
    SCOPED_TRACE(seed);
    Generator g(seed);
    const auto lines = g.base(40);
    change([&](ReactionList& l) { l = lines; });
    searchesAgree(g, "fresh base");
    if (HasFailure()) return;
  }
}

// Teaching changes the list between searches: each change alone is followed in place, several
// in a row are caught up by a rebuild. Positions shift on every insertion.
TEST_F(IndexedAgainstPlain, RandomTeachingSequencesKeepTheIndexInStep) {
  for (std::uint32_t seed = 100; seed < 130; ++seed) {
    SCOPED_TRACE(seed);
    Generator g(seed);
    const auto lines = g.base(20);
    change([&](ReactionList& l) { l = lines; });
    for (int step = 0; step < 40; ++step) {
      const std::size_t changes = g.chance(80) ? 1 : 2 + g.below(3);
      for (std::size_t c = 0; c < changes; ++c) {
        const std::string line = g.line();
        const std::size_t size = plain.Reacword.size();
        const std::size_t op = g.below(100);
        if (op < 35 || size == 0) {
          change([&](ReactionList& l) { l.push_back(line); });
        } else if (op < 70) {
          const std::size_t at = g.below(size + 1);
          change([&](ReactionList& l) { l.insert(at, line); });
        } else if (op < 95) {
          const std::size_t at = g.below(size);
          // Auto-teach adds a variant; the data panel may rewrite the entry entirely.
          const std::string updated = g.chance(50) ? std::string(plain.Reacword[at]) + "|" + g.pick(kAnswers) : line;
          change([&](ReactionList& l) { l.set(at, updated); });
        } else if (op < 98) {
          const auto all = g.base(20);
          change([&](ReactionList& l) { l = all; });
        } else {
          change([](ReactionList& l) { l.clear(); });
        }
      }
      searchesAgree(g, "after teaching");
      if (HasFailure()) return;
    }
  }
}

// The index may be built in slices while the program is idle: a search may come before the first
// slice, between any two, or after the last, and a list may change half way through. Every moment
// must answer as the plain walk does.
TEST_F(IndexedAgainstPlain, SearchesAgreeBeforeDuringAndAfterASlicedBuild) {
  for (std::uint32_t seed = 300; seed < 360; ++seed) {
    SCOPED_TRACE(seed);
    Generator g(seed);
    const auto lines = g.base(60);
    change([&](ReactionList& l) { l = lines; });
    const std::size_t budget = 1 + g.below(8);
    // Slices needed at this budget: three passes over every entry.
    const std::size_t all = 3 * ((lines.size() + budget - 1) / budget) + 1;
    const std::size_t before = g.below(all + 2);  // 0: before the first, past `all`: after the last
    bool done = false;
    for (std::size_t i = 0; i < before && !done; ++i) done = indexed.Reacword.buildIndexSlice(budget);
    if (g.chance(30)) {
      // Teaching while the build is under way: the build starts again from the changed list.
      const std::string line = g.line();
      const std::size_t at = g.below(lines.size() + 1);
      change([&](ReactionList& l) { l.insert(at, line); });
      const std::size_t more = g.below(all);
      for (std::size_t i = 0; i < more; ++i) indexed.Reacword.buildIndexSlice(budget);
    }
    searchesAgree(g, done ? "after the last slice" : "before or during the build");
    if (HasFailure()) return;
    // The search finished the build; slices after it have nothing left to do.
    EXPECT_TRUE(indexed.Reacword.buildIndexSlice(budget));
  }
}

// The positions a walk over the candidates for a phrase (UTF-8) names.
std::vector<std::size_t> walk(ReactionBase& list, const char* text) {
  ReactionIndex& index = list.index();
  index.start(ToCp1251(text), false);
  std::vector<std::size_t> positions;
  for (std::size_t p = 0; index.next(p);) positions.push_back(p);
  return positions;
}

TEST(ReactionIndex, ASlicedBuildTakesThreePassesAndFinishesOnce) {
  std::vector<std::string> lines;
  for (int i = 0; i < 1000; ++i) lines.push_back(ToCp1251("КОТ") + std::to_string(i % 37) + ToCp1251("Ы||a"));
  ReactionBase list(lines);
  std::size_t slices = 1;
  while (!list.buildIndexSlice(100)) ++slices;
  EXPECT_EQ(slices, 30u);
  ReactionIndex& index = list.index();
  EXPECT_EQ(index.rebuilds(), 1u);
  EXPECT_EQ(walk(list, " КОТ36Ы ").size(), 27u);  // entries 36, 73, ... 999

  // One change since is followed at once; a replaced list is built again, a slice at a time,
  // and a change half way starts that build afresh.
  list.push_back(ToCp1251("КОТ36Ы||b"));
  EXPECT_TRUE(list.buildIndexSlice(100));
  EXPECT_EQ(index.rebuilds(), 1u);
  list = lines;
  EXPECT_FALSE(list.buildIndexSlice(100));
  list.set(0, ToCp1251("КОТ36Ы||c"));
  slices = 1;
  while (!list.buildIndexSlice(100)) ++slices;
  EXPECT_EQ(slices, 30u);
  EXPECT_EQ(index.rebuilds(), 3u);
  EXPECT_EQ(walk(list, " КОТ36Ы ").front(), 0u);
  EXPECT_TRUE(list.buildIndexSlice(100));
  EXPECT_EQ(index.rebuilds(), 3u);
}

// Keywords too long to be looked up (whole pasted texts) leave their entry to be tried on every
// search; it must still answer, and in its place.
TEST_F(IndexedAgainstPlain, EntriesOfHugeKeywordsStillAnswerInTheirPlace) {
  std::string huge;
  while (huge.size() < 400) huge += ToCp1251("КОТ ЛЮБИТ РЫБУ ");
  const std::string phrase = PhraseKeyOf(huge + ToCp1251("и чай"));
  const std::vector<std::string> lines = {ToCp1251("СОБАКА||нет"), huge + "||" + ToCp1251("длинно"),
                                          huge + "|" + ToCp1251("ЧАЙ||длинно с чаем"), ToCp1251("КОТ||коротко")};
  change([&](ReactionList& l) { l = lines; });
  for (Model* m : {&indexed, &plain}) {
    m->dlg.PhraseKey = phrase;
    m->dlg.LastReply.clear();
    m->dlg.PrevReply.clear();
  }
  Turn a, b;
  ReactionBaseReply(indexed.Reacword, true, indexed.dlg, indexedHost, a);
  PlainReactionBaseReply(plain.Reacword.entries(), plain.menu.ReacTeach, plain.dlg, plainHost, b);
  EXPECT_EQ(ToUtf8(indexed.dlg.LastReply), "длинно");
  EXPECT_EQ(indexed.dlg.LastMatchIndex, plain.dlg.LastMatchIndex);
  const std::string key = ToCp1251("ЧАЙ|") + huge + "|";
  EXPECT_EQ(ProbeReaction(indexed.Reacword, indexed.dlg, key).index, 1);
  EXPECT_EQ(PlainProbeReaction(plain.Reacword.entries(), plain.dlg, key).index, 1);
}

// Insertions are held apart and moved into place in batches, by the list and by the index alike;
// thousands of them, far more than one batch, must leave every line where a vector puts it.
TEST_F(IndexedAgainstPlain, ThousandsOfInsertionsKeepEveryLineInItsPlace) {
  Generator g(4242);
  std::vector<std::string> reference = g.base(30);
  change([&](ReactionList& l) { l = reference; });
  for (int step = 1; step <= 3000; ++step) {
    const std::string line = g.line();
    const std::size_t op = g.below(100);
    if (op < 70) {
      const std::size_t at = g.below(reference.size() + 1);
      reference.insert(reference.begin() + static_cast<std::ptrdiff_t>(at), line);
      change([&](ReactionList& l) { l.insert(at, line); });
    } else if (op < 85 && !reference.empty()) {
      const std::size_t at = g.below(reference.size());
      reference[at] = line;
      change([&](ReactionList& l) { l.set(at, line); });
    } else {
      reference.push_back(line);
      change([&](ReactionList& l) { l.push_back(line); });
    }
    indexed.Reacword.index();  // follows each change on its own, as teaching between turns does
    ASSERT_EQ(indexed.Reacword.size(), reference.size());
    const std::size_t probe = g.below(reference.size());
    ASSERT_EQ(indexed.Reacword[probe], reference[probe]) << "step " << step << " line " << probe;
    ASSERT_EQ(indexed.Reacword.back(), reference.back());
    if (step % 100 == 0) {
      turnAgrees(g);
      probeAgrees(g);
      ASSERT_FALSE(HasFailure()) << "step " << step;
    }
    if (step % 1000 == 0) {
      ASSERT_EQ(plain.Reacword.lines(), reference);  // moves everything into place
    }
  }
  EXPECT_EQ(indexed.Reacword.lines(), reference);
  EXPECT_EQ(indexed.Reacword.index().rebuilds(), 1u);
}

TEST(ReactionIndex, SingleChangesAreFollowedWithoutRebuildingAndBurstsRebuild) {
  ReactionBase list(Cp({"ПРИВЕТ||a", "КОТ||b"}));
  ReactionIndex& index = list.index();
  EXPECT_EQ(index.rebuilds(), 1u);
  list.insert(0, ToCp1251("ЧАЙ||c"));
  list.index();
  list.set(1, ToCp1251("ПРИВЕТ||a|d"));
  list.index();
  list.push_back(ToCp1251("ДА||e"));
  list.index();
  EXPECT_EQ(index.rebuilds(), 1u);
  list.push_back(ToCp1251("ДЕЛА||f"));
  list.push_back(ToCp1251("ТЫ||g"));
  list.index();
  EXPECT_EQ(index.rebuilds(), 2u);
  // Two rewrites leave the size as it was; both must be seen.
  list.set(0, ToCp1251("КОТ||h"));
  list.set(1, ToCp1251("КОТ||i"));
  EXPECT_EQ(walk(list, " КОТ "), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(index.rebuilds(), 3u);
  list = Cp({"КОТ||x"});
  list.index();
  EXPECT_EQ(index.rebuilds(), 4u);

  // A candidate walk names positions, shifted by the insertions.
  list.insert(0, ToCp1251("ПРИВЕТ||y"));
  list.insert(0, ToCp1251("Я||z"));  // three changes in a row: caught up by a rebuild
  list.push_back(ToCp1251("КОТ||w"));
  EXPECT_EQ(walk(list, " КОТ ПРИВЕТ "), (std::vector<std::size_t>{1, 2, 3}));
}

// A copied list is searched through an index of its own; the original's keeps following the
// original.
TEST(ReactionIndex, CopiesAndMovesKeepTheirOwnIndexRight) {
  ReactionBase a(Cp({"ПРИВЕТ||a"}));
  a.index();
  ReactionBase b = a;
  b.insert(0, ToCp1251("КОТ||b"));
  ReactionBase c = std::move(b);
  a = c;
  a.push_back(ToCp1251("ЧАЙ||c"));
  EXPECT_EQ(walk(a, " КОТ ЧАЙ ПРИВЕТ "), (std::vector<std::size_t>{0, 1, 2}));
  EXPECT_EQ(walk(c, " КОТ ЧАЙ ПРИВЕТ "), (std::vector<std::size_t>{0, 1}));
}

// The file is read in blocks: lines cut by block ends, CR, LF and CR LF endings, a NUL that ends
// the text, and lines longer than a block must give what reading the whole file gives.
class FileInBlocks : public ::testing::Test {
 protected:
  FileInBlocks() : fast(fastHost), plain(plainHost) {}

  void agree(const std::string& bytes, Generator& g) {
    testing::GameFolder::write("reacword.wrd", bytes);
    for (const std::size_t block : {std::size_t{1}, std::size_t{3}, std::size_t{16}, std::size_t{1} << 20}) {
      SCOPED_TRACE(block);
      const std::string key = g.phraseKey();
      const std::string prevReply = g.pick(kAnswers);
      const auto draws = g.draws();
      for (Model* m : {&fast, &plain}) {
        m->dlg.PhraseKey = key;
        m->dlg.PrevReply = prevReply;
        m->dlg.LastMatchIndex = -1;
        m->dlg.LastReply.clear();
      }
      fastHost.draws.assign(draws.begin(), draws.end());
      plainHost.draws.assign(draws.begin(), draws.end());
      fastHost.drawRanges.clear();
      plainHost.drawRanges.clear();
      Turn a, b;
      EXPECT_EQ(ReactionFileReply(fast.dlg, fastHost, a, block), PlainReactionBaseReply(plain.Reacword.entries(), plain.menu.ReacTeach, plain.dlg, plainHost, b));
      EXPECT_EQ(fast.dlg.LastReply, plain.dlg.LastReply);
      EXPECT_EQ(a.ReplyFound, b.ReplyFound);
      EXPECT_EQ(a.origin.detail, b.origin.detail);
      EXPECT_EQ(fast.dlg.LastMatchIndex, plain.dlg.LastMatchIndex);
      EXPECT_EQ(fastHost.drawRanges, plainHost.drawRanges);
      EXPECT_EQ(fastHost.errors, plainHost.errors);
    }
  }

  testing::GameFolder folder;
  testing::FakeHost fastHost, plainHost;
  Model fast, plain;
};

TEST_F(FileInBlocks, RandomFilesGiveWhatTheWholeFileGives) {
  static const std::vector<std::string> ends = {"\r\n", "\n", "\r", "\r\n\r\n", "\n\r"};
  for (std::uint32_t seed = 200; seed < 260; ++seed) {
    SCOPED_TRACE(seed);
    Generator g(seed);
    std::string bytes;
    for (const auto& line : g.base(12)) {
      bytes += line;
      if (g.chance(3)) bytes += std::string(40, 'x');  // longer than the small blocks
      if (g.chance(8)) bytes += '\0';  // the text ends here
      bytes += g.pick(ends);
    }
    if (g.chance(50) && !bytes.empty()) bytes.pop_back();  // no final line end
    agree(bytes, g);
    if (HasFailure()) return;
  }
}

TEST_F(FileInBlocks, AMissingFileIsAnEmptyBaseAndAFolderIsAnError) {
  Generator g(7);
  Turn t;
  EXPECT_TRUE(ReactionFileReply(fast.dlg, fastHost, t, 16));
  EXPECT_FALSE(t.ReplyFound);
  std::filesystem::create_directory("reacword.wrd");
  Turn a, b;
  EXPECT_FALSE(ReactionFileReply(fast.dlg, fastHost, a, 16));
  EXPECT_FALSE(PlainReactionBaseReply(plain.Reacword.entries(), plain.menu.ReacTeach, plain.dlg, plainHost, b));
  ASSERT_EQ(fastHost.errors.size(), 1u);
  EXPECT_EQ(fastHost.errors, plainHost.errors);
}

}  // namespace
}  // namespace tav
