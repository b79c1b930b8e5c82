// An operation that asks goes on with the answer, however late it comes, and asks again if it must.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/asking.h"
#include "app/model.h"
#include "fake_host.h"

namespace tav {
namespace {

// An operation that asks for a file and then for a colour, noting what it got.
Step AskTwice(Model&, std::vector<std::string>& got) {
  FileDialog dialog;
  dialog.save = true;
  return AskFile(dialog, [&got](Model&, const Answer& file) {
    got.push_back("file " + file.path);
    return AskColour(0x123456, [&got](Model&, const Answer& colour) {
      got.push_back(colour.colour ? "colour " + std::to_string(*colour.colour) : "no colour");
      return Done();
    });
  });
}

TEST(Asking, AnswersAtOnceCarryTheOperationToItsEnd) {
  testing::FakeHost host;
  Model m(host);
  host.fileAnswers = {"a.t10"};
  host.colourAnswers = {7};
  std::vector<std::string> got;
  bool finished = false;
  Continue(m, AskTwice(m, got), host, [&] { finished = true; });
  EXPECT_TRUE(finished);
  EXPECT_EQ(got, (std::vector<std::string>{"file a.t10", "colour 7"}));
  ASSERT_EQ(host.fileDialogs.size(), 1u);
  EXPECT_TRUE(host.fileDialogs[0].save);
  EXPECT_EQ(host.colourDialogs, std::vector<std::int32_t>{0x123456});
}

// A window that stays open while the program goes on answers later: nothing of the rest runs
// before, and all of it after.
class LateAnswerer : public Answerer {
 public:
  void ask(const Question& question, std::function<void(const Answer&)> answered) override {
    asked.push_back(question.kind);
    pending = std::move(answered);
  }
  void answer(Answer a) { std::exchange(pending, {})(a); }

  std::vector<Question::Kind> asked;
  std::function<void(const Answer&)> pending;
};

TEST(Asking, ALateAnswerResumesTheOperationWhereItWaited) {
  testing::FakeHost host;
  Model m(host);
  LateAnswerer later;
  std::vector<std::string> got;
  bool finished = false;
  Continue(m, AskTwice(m, got), later, [&] { finished = true; });
  EXPECT_TRUE(got.empty());
  EXPECT_FALSE(finished);
  later.answer({"b.t10", std::nullopt, ModalClose::Ok});
  EXPECT_EQ(got, std::vector<std::string>{"file b.t10"});
  EXPECT_FALSE(finished);
  later.answer({});  // the colour dialog cancelled
  EXPECT_EQ(got, (std::vector<std::string>{"file b.t10", "no colour"}));
  EXPECT_TRUE(finished);
  EXPECT_EQ(later.asked, (std::vector<Question::Kind>{Question::Kind::File, Question::Kind::Colour}));
}

TEST(Asking, AnOperationThatAsksNothingFinishesAtOnce) {
  testing::FakeHost host;
  Model m(host);
  bool finished = false;
  Continue(m, Done(), host, [&] { finished = true; });
  EXPECT_TRUE(finished);
  EXPECT_TRUE(host.fileDialogs.empty());
}

}  // namespace
}  // namespace tav
