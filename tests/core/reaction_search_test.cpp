// The reaction base: which entry answers, with which variant, and what LastMatchIndex says after.
#include <gtest/gtest.h>

#include <filesystem>

#include "conversation.h"
#include "dialogue/reaction_search.h"
#include "game_folder.h"

namespace tav {
namespace {

// Drives whole turns with say() and reads the outcome from reply(), log() and LastMatchIndex. The
// constructor switches ReacTeach on, so entries are looked up in m.Reacword; a test that clears
// the flag is answered from reacword.wrd instead.
class ReactionBase : public testing::Conversation {
 protected:
  ReactionBase() {
    m.menu.ReacTeach = true;
    nameEveryThemeList();
  }
  testing::GameFolder folder;
};

// The first double bar divides keywords from answers, so in "ТЫ|ДУРА|||Сам такой." the answers are
// "|Сам такой." and the first variant is empty. A closing bar adds no variant: "x|" gives just
// "x". An entry that starts with the double bar has one empty keyword, not none. A single bar
// alone makes a phrase entry.
TEST(ReactionEntry, LineKindsFollowTheFirstDoubleBarAndBar) {
  const struct {
    const char* line;
    EntryKind kind;
    std::vector<std::string_view> keywords;
    std::vector<std::string_view> variants;
  } cases[] = {
      {"ПРИВЕТ||Привет!|Здравствуй.", EntryKind::Keyword, {"ПРИВЕТ"}, {"Привет!", "Здравствуй."}},
      {"ТЫ|ДУРА||Сам такой.", EntryKind::Keyword, {"ТЫ", "ДУРА"}, {"Сам такой."}},
      {"ТЫ|ДУРА|||Сам такой.", EntryKind::Keyword, {"ТЫ", "ДУРА"}, {"", "Сам такой."}},
      {"A||x|", EntryKind::Keyword, {"A"}, {"x"}},
      {"A||", EntryKind::Keyword, {"A"}, {}},
      {"||x", EntryKind::Keyword, {""}, {"x"}},
      {"КОШК|Я люблю кошек.", EntryKind::Phrase, {"КОШК"}, {}},
      {"просто строка", EntryKind::Other, {}, {}},
      {"", EntryKind::Other, {}, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.line);
    const ReactionEntry e = ParseEntry(c.line);
    EXPECT_EQ(e.kind, c.kind);
    EXPECT_EQ(e.keywords, c.keywords);
    if (c.kind == EntryKind::Keyword) {
      EXPECT_EQ(AnswerVariants(e.answers), c.variants);
    }
  }
  // Seventy variants go in and 60 come out: the list of variants is capped.
  std::string many = "K||";
  for (int i = 0; i < 70; ++i) many += "v|";
  EXPECT_EQ(AnswerVariants(ParseEntry(many).answers).size(), 60u);
}

// Draw 1 picks the second of two variants. The single recorded range {2} shows that one draw was
// made, over the variants of entry 2 alone, and that the equally fitting entry 3 was never
// reached.
TEST_F(ReactionBase, FirstMatchingEntryAnswersWithARandomVariant) {
  m.Reacword = Cp({"нет||Нет.", "ДЕЛА||Первая.", "ПРИВЕТ||Привет!|Здравствуй.", "ПРИВЕТ||Поздняя."});
  host.draws = {1};
  say("привет");
  EXPECT_EQ(reply(), "Здравствуй.");
  EXPECT_EQ(host.drawRanges, std::vector<int>{2});
  EXPECT_EQ(m.dlg.LastMatchIndex, 2);
  EXPECT_EQ(m.Dialog.origins().back().stage, "reaction base");
  EXPECT_EQ(ToUtf8(m.Dialog.origins().back().detail), "#2 ПРИВЕТ||Привет!|Здравствуй.");
}

// She never says her previous reply again; the entry's other variants are not tried.
TEST_F(ReactionBase, APickEqualToHerPreviousReplyIsDiscardedAndTheSearchGoesOn) {
  m.Reacword = Cp({"ПРИВЕТ||Привет!|Здравствуй.", "НИКОГДА||x"});
  m.dlg.LastReply = ToCp1251("Привет!");
  say("привет");
  EXPECT_EQ(reply(), "empty.good");
  EXPECT_EQ(m.dlg.LastMatchIndex, 0);  // the discarded entry
  m.Reacword.push_back(ToCp1251("ПРИВЕТ||Позже."));
  // Set again because the turn before has replaced LastReply. Entry 0 is discarded once more, and
  // this time entry 2 is there to answer.
  m.dlg.LastReply = ToCp1251("Привет!");
  say("привет");
  EXPECT_EQ(reply(), "Позже.");
  EXPECT_EQ(m.dlg.LastMatchIndex, 2);
}

// A keyword after _DP_ is sought in her previous reply, one after _YP_ in the user's previous
// phrase. Saying "чай" first makes it the previous phrase, which the second entry needs when "да"
// follows. The spaces in " ДА " are part of the keyword and fit the padding of the phrase key.
TEST_F(ReactionBase, ContextKeywordsAskForHerPreviousReplyOrTheUsersPreviousPhrase) {
  m.Reacword = Cp({"_DP_ДЕЛА| ДА ||Хорошо.", "_YP_ЧАЙ|ДА||С сахаром."});
  m.dlg.LastReply = ToCp1251("Как дела?");
  say("да");
  EXPECT_EQ(reply(), "Хорошо.");
  say("чай");
  say("да");
  EXPECT_EQ(reply(), "С сахаром.");
  m.menu.ReacTeach = false;  // the file never honours context
  testing::GameFolder::write("reacword.wrd", ToCp1251("_DP_ДЕЛА| ДА ||Хорошо.\r\n"));
  m.dlg.LastReply = ToCp1251("Как дела?");
  say("да");
  EXPECT_NE(reply(), "Хорошо.");
}

// Both entries fit "кошка", but the last field of "КОШК|" is empty, so the search passes on to
// entry 1. A phrase entry has one answer, hence no draw.
TEST_F(ReactionBase, PhraseEntriesAnswerWithTheirLastField) {
  m.Reacword = Cp({"КОШК|", "КОШК|Я люблю кошек."});
  say("у меня кошка");
  EXPECT_EQ(reply(), "Я люблю кошек.");
  EXPECT_TRUE(host.drawRanges.empty());
  EXPECT_EQ(m.dlg.LastMatchIndex, 1);
}

// The empty variant counts in the draw, so the range is 2. Picking it still ends the turn: no
// later stage fills in a reply, and the log holds only the user's line.
TEST_F(ReactionBase, AnEmptyVariantAnswersSilentlyAndEndsTheReply) {
  m.Reacword = Cp({"ТЫ|ДУРА|||Сам такой."});
  m.dlg.LastReply = "x";  // an empty pick is not her previous reply
  say("ты дура");
  EXPECT_EQ(host.drawRanges, std::vector<int>{2});
  EXPECT_EQ(reply(), "");
  EXPECT_EQ(log(), std::vector<std::string>{"ты дура"});
}

// Entry 1 would fit too, but the "@" entry stops the search before it. LastMatchIndex becomes -1,
// as if nothing in the base had matched.
TEST_F(ReactionBase, ABlockingAnswerSilencesTheBaseAndTheThemesAnswer) {
  m.Reacword = Cp({"МУЗЫК||@", "МУЗЫК||Люблю музыку."});
  say("музыка");
  EXPECT_EQ(reply(), "subj4.good");
  EXPECT_EQ(m.dlg.LastMatchIndex, -1);
}

TEST_F(ReactionBase, WithoutTeachingTheFileIsReadOnEveryTurn) {
  m.menu.ReacTeach = false;
  m.Reacword = Cp({"ПРИВЕТ||Из памяти."});
  testing::GameFolder::write("reacword.wrd", ToCp1251("ПОКА||Пока.\r\nПРИВЕТ||Из файла.\r\n"));
  say("привет");
  EXPECT_EQ(reply(), "Из файла.");
  // The answer came from the file's second line, yet 0 is expected: the line number within the
  // file is not recorded here.
  EXPECT_EQ(m.dlg.LastMatchIndex, 0);
  testing::GameFolder::write("reacword.wrd", ToCp1251("ПРИВЕТ||Уже другое.\r\n"));
  say("привет");
  EXPECT_EQ(reply(), "Уже другое.");
  // A base copied from another system may be named in capitals.
  std::filesystem::remove("reacword.wrd");
  testing::GameFolder::write("REACWORD.WRD", ToCp1251("ПРИВЕТ||Из другой системы.\r\n"));
  say("привет");
  EXPECT_EQ(reply(), "Из другой системы.");
  EXPECT_TRUE(host.errors.empty());
}

// A base file that cannot be read stops the turn: the user is told, the phrase stays typed.
TEST_F(ReactionBase, AnUnreadableFileIsReportedAndTheTurnStops) {
  m.menu.ReacTeach = false;
  // A directory of that name exists but cannot be read as a file, which sets this case apart from
  // a base that is simply absent.
  std::filesystem::create_directory("reacword.wrd");
  say("привет");
  ASSERT_EQ(host.errors.size(), 1u);
  EXPECT_NE(host.errors[0].find("reacword.wrd"), std::string::npos);
  EXPECT_EQ(ToUtf8(m.Replika), "привет");
  EXPECT_EQ(log(), std::vector<std::string>{"привет"});
  // The user's line is logged before the search fails, but the context has not moved on, so the
  // same phrase can be said again.
  EXPECT_TRUE(m.dlg.PrevPhraseKey.empty());
}

// An entry is known only when its keywords equal the key's in the same order: "ДРУГ|ПРИВЕТ|" finds
// entry 0 without knowing it. Spaces and context marks compare literally, as entry 1 shows. A
// phrase entry can be found by a longer word that contains it, "КОШКА" for "КОШК", and is then not
// known.
TEST_F(ReactionBase, ProbeFindsKnownAndHalfKnownEntries) {
  m.Reacword = Cp({"ПРИВЕТ|ДРУГ||a", " ДА.|_DP_ ? ||b", "КОШК|c"});
  const struct {
    const char* key;
    bool found, known;
    int index;
    std::vector<std::string> keywords;
  } cases[] = {
      {"ДРУГ|ПРИВЕТ|", true, false, 0, {"ПРИВЕТ", "ДРУГ"}},
      {"ПРИВЕТ|ДРУГ|", true, true, 0, {"ПРИВЕТ", "ДРУГ"}},
      {" ДА.|_DP_ ? |", true, true, 1, {" ДА.", "_DP_ ? "}},
      {"КОШКА|", true, false, 2, {"КОШК"}},
      {"СОБАКА|", false, false, -1, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    m.dlg.LastMatchIndex = -1;
    const ProbeResult r = ProbeReaction(m.Reacword, m.dlg, ToCp1251(c.key));
    EXPECT_EQ(r.found, c.found);
    EXPECT_EQ(r.known, c.known);
    EXPECT_EQ(r.index, c.index);
    EXPECT_EQ(m.dlg.LastMatchIndex, c.index);
    if (c.found) {
      EXPECT_EQ(Utf8(m.dlg.SlovaOtveta), c.keywords);
    }
  }
}

}  // namespace
}  // namespace tav
