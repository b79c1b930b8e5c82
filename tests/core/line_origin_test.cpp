// "Where did this come from": what the user reads about each line of hers, for every kind of origin.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/origin_text.h"
#include "app/model.h"
#include "appearance/clothing.h"
#include "app/dialogue_operations.h"
#include "app/say.h"
#include "fake_host.h"
#include "app/life_operations.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// A model whose theme lists and speech lists hold four lines each, so a draw picks a known line.
struct World {
  // Every case starts from this state: built-in tables loaded, an empty reaction base and four
  // lines in each list the hints number. A case then changes only the fields that steer it to its
  // own answer.
  World() {
    m.hero.HeroineName = ToCp1251("Маша");
    m.menu.WriteName = false;
    m.menu.ReacTeach = true;  // an empty base in memory
    m.dlg.LastMatchIndex = -1;
    m.tables = MakeBuiltinTables();
    const std::vector<std::string> four = {"a", "b", "c", "d"};
    // Both moods share the same four lines, so the phrase text cannot tell them apart; the mood
    // named in a hint has to come from the recorded origin.
    for (auto& base : m.themes) base.MemoGood = base.MemoBad = four;
    for (auto& list : m.situations) list = four;
    m.dannye.Orgazm = m.dannye.Vozbuzhd = four;
  }
  // The cases are written in UTF-8 while the model holds code page 1251, so the phrase is
  // converted before it is set and sent.
  void say(const std::string& utf8) {
    SetReplika(m, ToCp1251(utf8));
    SayClick(m);
  }
  // Must stay declared before m: members are built in declaration order, and m is initialised from
  // host.
  testing::FakeHost host;
  Model m{host};
};

TEST(LineOrigin, TheUserReadsWhereEachLineOfHersCameFrom) {
  const struct {
    const char* kind;
    std::function<void(World&)> act;  // ends with her line last in the log
    const char* hint;
  } cases[] = {
      {"reaction base",
       [](World& w) {
         // Only the third entry matches the phrase. It sits at index 2, and the hint counts from
         // one, so it reads "запись 3" and quotes the entry whole, key and both replies.
         w.m.Reacword = {ToCp1251("нет||Нет."), ToCp1251("ДЕЛА||Первая."),
                         ToCp1251("ПРИВЕТ||Привет!|Здравствуй.")};
         w.say("привет");
       },
       "Ответ из базы реплик, запись 3: «ПРИВЕТ||Привет!|Здравствуй.»"},
      {"theme, good mood",
       [](World& w) {
         // Draws count from zero and hints from one: a draw of 3 picks "d", shown as phrase 4.
         // Cases that queue no draw expect phrase 1.
         w.host.draws = {3};
         w.say("Я люблю музыку");
       },
       "Ответ по теме разговора: словарь «Музыка», хорошее настроение, фраза 4"},
      {"theme, bad mood",
       [](World& w) {
         // This value alone moves the answer to the bad-mood list; the theme cases that leave
         // Nastr untouched expect the good one.
         w.m.hero.Nastr = 150;
         w.say("Расскажи о семье");
       },
       "Ответ по теме разговора: словарь «Родственники», плохое настроение, фраза 1"},
      {"theme about herself", [](World& w) { w.say("Ты"); },
       "Ответ по теме разговора: словарь «О себе», хорошее настроение, фраза 1"},
      {"like question",
       [](World& w) {
         w.host.draws = {1};
         w.say("Ты любишь пиво?");
       },
       "Ответ на вопрос о том, что ей нравится: словарь «Тебе нравится ...?», хорошее настроение, "
       "фраза 2"},
      {"universal answer", [](World& w) { w.say("Почему?"); },
       "Ответ на вопрос, в котором она не нашла знакомой темы: словарь «Ответ на любой вопрос», "
       "хорошее настроение, фраза 1"},
      {"empty phrase", [](World& w) { w.say("Почему"); },
       "Она не поняла вашу реплику: словарь «Пустые фразы», хорошее настроение, фраза 1"},
      {"clock question", [](World& w) { w.say("Который час?"); }, "Встроенный ответ на вопрос, который час"},
      {"introduction", [](World& w) { w.say("Меня зовут Петя"); },
       "Встроенный ответ, когда вы представились"},
      {"state question", [](World& w) { w.say("Как дела?"); }, "Встроенный ответ на вопрос, как у неё дела"},
      {"refused request",
       [](World& w) {
         // With both doors already open there is nothing left to open, so she answers with a line
         // instead of acting.
         w.m.hero.LeftDoorOpen = w.m.hero.RightDoorOpen = true;
         w.say("Открой шкаф");
       },
       "Встроенный ответ на просьбу открыть шкаф"},
      {"box already closed", [](World& w) { w.say("Закрой коробку"); },
       "Встроенный ответ на просьбу закрыть коробку"},
      {"excuse",
       [](World& w) {
         w.host.draws = {2};
         w.say("Достань книгу");
       },
       "Встроенный ответ на просьбу что-нибудь достать или запустить, отговорка 3"},
      {"silence", [](World& w) { w.say("Помолчи"); }, "Встроенный ответ на просьбу помолчать"},
      {"repeat",
       [](World& w) {
         // The first question gives her a line to repeat. The repeated line must carry an origin
         // of its own, not the clock answer's.
         w.say("Который час?");
         w.say("Повтори это");
       },
       "Она повторила свою прошлую реплику, как вы просили"},
      {"request answered from a base",
       [](World& w) {
         w.host.draws = {1};
         w.say("Скажи что-нибудь");
       },
       "Ответ на вашу просьбу: словарь «Поддержание беседы», хорошее настроение, фраза 2"},
      {"joke", [](World& w) { w.say("Скажи анекдот"); },
       "Ответ на вашу просьбу: словарь «Анекдоты», хорошее настроение, фраза 1"},
      {"bad language",
       [](World& w) {
         // The word is taken from the loaded list, which is in code page 1251; it goes to UTF-8
         // first because say() converts it back.
         w.host.draws = {3};
         w.say(ToUtf8(w.m.slova.Materno[0]));
       },
       "Ответ на грубое слово: встроенный список, фраза 4"},
      {"by herself, situation",
       [](World& w) {
         w.m.hero.Sytost = 50;
         w.m.menu.samost = false;  // with autonomy on she feeds herself instead
         // The spontaneous cases call SpontaneousSpeech directly instead of say(), so no phrase
         // from the user comes before her line.
         w.m.hero.IdleTicks = 1;
         w.host.draws = {3};
         SpontaneousSpeech(w.m);
       },
       "Сказала сама, пока вы молчали: список «Если она голодна», строка 4"},
      {"by herself, mood",
       [](World& w) {
         w.m.hero.Sexud = 150;
         w.m.hero.Nastr = 400;
         w.m.hero.IdleTicks = 1;
         SpontaneousSpeech(w.m);
       },
       "Сказала сама, пока вы молчали: список «Если она настроена на секс», строка 1"},
      {"by herself, afterglow",
       [](World& w) {
         // The same field as in the mood case, but at 996 and with Nastr untouched it leads to the
         // afterglow list.
         w.m.hero.Sexud = 996;
         w.m.hero.IdleTicks = 1;
         w.host.draws = {1};
         SpontaneousSpeech(w.m);
       },
       "Сказала сама, пока вы молчали: список «После оргазма», строка 2"},
      {"wardrobe",
       [](World& w) {
         // Setting the flag by hand reaches the limit without putting on eight items first; the
         // hint must still name the item that was clicked.
         w.m.clothes.TooMuchClothes = true;
         ItemClick(w.m, ItemIndex("maika13"));
       },
       "Не стала надевать ещё одну вещь (Маечка 13): больше восьми вещей сразу она не носит"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.kind);
    World w;
    c.act(w);
    // Guards the back() below, which is undefined on an empty list.
    ASSERT_FALSE(w.m.Dialog.empty());
    EXPECT_EQ(OriginText(w.m.Dialog.origins().back()), c.hint);
  }
}

// Her lines are explained; the user's own lines, her acknowledgements and notices are not.
TEST(LineOrigin, OnlyHerAnswersHaveAnOrigin) {
  // The question gives two entries, the user's line without a hint and her explained answer. The
  // dotted phrase and NewDialog add two more, both without hints. Comparing whole vectors checks
  // the number of log lines as well.
  World w;
  w.say("Который час?");
  w.say(".Как дела?");
  NewDialog(w.m);
  std::vector<std::string> hints;
  for (const auto& origin : w.m.Dialog.origins()) hints.push_back(OriginText(origin));
  EXPECT_EQ(hints, (std::vector<std::string>{"", "Встроенный ответ на вопрос, который час", "", ""}));
}

}  // namespace
}  // namespace tav
