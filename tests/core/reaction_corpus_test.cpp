// Everyday sentences, each labelled with the entry of her starter reaction base that should answer
// it or with none, against that base: a sentence reached by another entry gets a reply meant for
// something else («Мама заболела» is not «Лечись обязательно!»).
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/model.h"
#include "dialogue/normalize.h"
#include "dialogue/reaction_search.h"
#include "dialogue/turn.h"
#include "fake_host.h"
#include "text/cp1251.h"
#include "text/embedded.h"
#include "text/lines.h"

namespace tav {
namespace {

constexpr const char* kCorpus = TAVIOLA_PHRASES "/reaction_corpus.txt";

// One line of the corpus: SENTENCE => «KEY PART» or none, optionally followed by
// after «HER PREVIOUS REPLY» and previous «HIS PREVIOUS PHRASE» for the context keys.
struct Labelled {
  int line = 0;
  std::string sentence;                 // UTF-8
  std::optional<std::string> expected;  // the key part (code page 1251); none when empty
  std::string after;                    // code page 1251
  std::string previous;
};

// The text in guillemets after `word` in `rest`, if any.
std::optional<std::string> Quoted(std::string_view rest, std::string_view word) {
  const std::size_t at = rest.find(std::string(word) + " «");
  if (at == std::string_view::npos) return std::nullopt;
  const std::size_t open = at + word.size() + std::string_view(" «").size();
  const std::size_t close = rest.find("»", open);
  if (close == std::string_view::npos) return std::nullopt;
  return std::string(rest.substr(open, close - open));
}

std::vector<Labelled> ReadCorpus(std::vector<std::string>& faults) {
  std::ifstream in(kCorpus);
  std::vector<Labelled> corpus;
  int number = 0;
  for (std::string line; std::getline(in, line);) {
    ++number;
    if (line.empty() || line.starts_with('#')) continue;
    const std::size_t arrow = line.find(" => ");
    if (arrow == std::string::npos) {
      faults.push_back("line " + std::to_string(number) + ": no ' => '");
      continue;
    }
    Labelled l;
    l.line = number;
    l.sentence = line.substr(0, arrow);
    const std::string_view rest = std::string_view(line).substr(arrow + 4);
    if (rest.starts_with("«")) {
      const std::size_t close = rest.find("»");
      l.expected = ToCp1251(rest.substr(std::string_view("«").size(), close - 2));
    } else if (!rest.starts_with("none")) {
      faults.push_back("line " + std::to_string(number) + ": neither «KEY PART» nor none");
      continue;
    }
    l.after = ToCp1251(Quoted(rest, "after").value_or(""));
    l.previous = ToCp1251(Quoted(rest, "previous").value_or(""));
    corpus.push_back(std::move(l));
  }
  return corpus;
}

std::string KeyPart(std::string_view entry) {
  const std::size_t bars = entry.find("||");
  if (bars != std::string_view::npos) return std::string(entry.substr(0, bars));
  return std::string(entry.substr(0, entry.rfind('|')));
}

std::string AnswerPart(std::string_view entry) { return std::string(ParseEntry(entry).answers); }

class ReactionCorpus : public ::testing::Test {
 protected:
  ReactionCorpus() : m(host) {
    m.menu.ReacTeach = true;  // the context keys count only in memory
    for (const EmbeddedFile& file : EmbeddedFiles()) {
      if (file.path == "starter/reacword.wrd") m.Reacword = SplitLines(file.bytes);
    }
  }

  // The entry that answers the sentence, or -1 when none does (a blocking "@" answer is none:
  // the theme bases answer instead).
  int answeringEntry(const Labelled& l) {
    m.dlg.PhraseKey = PhraseKeyOf(ToCp1251(l.sentence));
    m.dlg.PrevReply = l.after;
    m.dlg.PrevPhraseKey = l.previous.empty() ? "" : PhraseKeyOf(l.previous);
    m.dlg.LastReply.clear();
    m.dlg.LastMatchIndex = -1;
    Turn t;
    EXPECT_TRUE(PlainReactionBaseReply(m.Reacword.entries(), true, m.dlg, host, t));
    if (!t.ReplyFound || m.dlg.LastReply.starts_with('@')) return -1;
    return m.dlg.LastMatchIndex;
  }

  testing::FakeHost host;
  Model m;
};

TEST_F(ReactionCorpus, EverySentenceIsAnsweredByTheEntryMeantForIt) {
  std::vector<std::string> faults;
  const std::vector<Labelled> corpus = ReadCorpus(faults);
  ASSERT_TRUE(faults.empty()) << faults.front();
  ASSERT_GT(corpus.size(), 200u) << kCorpus << " is missing or short";
  // Entries with the same answers are one entry written for several wordings.
  std::map<std::string, std::string> answersOf;
  for (std::size_t i = 0; i < m.Reacword.size(); ++i) {
    answersOf.emplace(KeyPart(m.Reacword[i]), AnswerPart(m.Reacword[i]));
  }
  int wrong = 0;
  for (const Labelled& l : corpus) {
    if (l.expected && !answersOf.contains(*l.expected)) {
      ADD_FAILURE() << "line " << l.line << ": no entry has the key part «" << ToUtf8(*l.expected) << "»";
      continue;
    }
    const int entry = answeringEntry(l);
    const std::string got = entry < 0 ? "none" : "«" + ToUtf8(KeyPart(m.Reacword[static_cast<std::size_t>(entry)])) + "»";
    const bool right = l.expected ? entry >= 0 && AnswerPart(m.Reacword[static_cast<std::size_t>(entry)]) ==
                                                     answersOf[*l.expected]
                                  : entry < 0;
    if (right) continue;
    ++wrong;
    ADD_FAILURE() << "line " << l.line << ": «" << l.sentence << "» is answered by " << got
                  << (entry < 0 ? "" : ": " + ToUtf8(m.Reacword[static_cast<std::size_t>(entry)]))
                  << ", meant for " << (l.expected ? "«" + ToUtf8(*l.expected) + "»" : "none");
  }
  EXPECT_EQ(wrong, 0) << "of " << corpus.size() << " sentences";
}

}  // namespace
}  // namespace tav
