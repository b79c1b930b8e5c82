// Requests she carries out when the user asks in words, and the data panel's code phrases.
#include "app/spoken_commands.h"

#include <functional>
#include <initializer_list>
#include <vector>

#include "platform/host.h"
#include "app/model.h"
#include "dialogue/theme_replies.h"
#include "dialogue/turn.h"
#include "app/life_operations.h"
#include "text/cp1251.h"

namespace tav {
namespace {

using Words = std::initializer_list<const char*>;

// Turns a phrase of the user into actions or canned answers by looking for fixed word fragments in
// the phrase key. SpokenCommands walks a table of trigger and act pairs: a matching trigger lets
// its act either run an operation on the model, which sets CommandDone, or write LastReply and set
// ReplyFound. Matching goes on through the whole table, so one phrase can set off several entries,
// and a later answer replaces an earlier one. SilenceAndRepeat uses the same fragment test and
// reply fields, while DataPanelCommands compares the entire phrase and only switches a display
// flag.
bool Any(std::string_view key, Words words) {
  for (const char* w : words) {
    // The words are written in UTF-8 and the key is in CP1251, so each one is converted before the
    // comparison; unconverted Cyrillic would not match.
    if (Occurs(key, ToCp1251(w))) return true;
  }
  return false;
}

// Answers without running an operation: callers return false after it, so CommandDone stays as it
// was. The text overwrites any reply already in LastReply, and the rule is kept in the origin to
// tell which entry spoke.
void Say(Model& m, Turn& t, const char* utf8, const char* rule) {
  m.dlg.LastReply = ToCp1251(utf8);
  t.ReplyFound = true;
  t.origin = {"spoken command", rule};
}

// Taking clothes off in front of him pleases her only when she likes him enough.
void GarmentEffect(Model& m, int pleased, int sexud) {
  HeroineState& h = m.hero;
  // The limit itself belongs to the unfavourable side: at 500 she loses 20 and Sexud is untouched,
  // at 501 both shifts of the other branch apply. The sexud argument is passed as a positive
  // amount and subtracted.
  if (h.Otnosh <= 500) {
    Shift(h.Otnosh, -20);
  } else {
    Shift(h.Otnosh, pleased);
    Shift(h.Sexud, -sexud);
  }
}

// A trigger only looks, since it gets the model and the turn as const; changes belong in act. An
// act that returns false does not clear CommandDone, so an answer in words cannot undo the mark of
// an operation that ran earlier for the same phrase.
struct Command {
  const char* name;
  std::function<bool(std::string_view key, const Model& m, const Turn& t)> trigger;
  // Carries the request out (true: an operation ran) or answers in words.
  std::function<bool(Model& m, Turn& t)> act;
};

// Adapts a plain operation to the result act must give, so that entries with nothing to add fit on
// one line.
bool Run(void (*operation)(Model&), Model& m) {
  operation(m);
  return true;
}

// The order of entries is the order of execution. "Fetch" reads ReplyFound, which the wardrobe and
// box entries above it may set: with both doors open, a phrase holding ОТКРОЙ, ШКАФ and ДОСТАНЬ
// gets only the wardrobe's answer, and moving "fetch" up would change that. Spaces inside a
// fragment mark word edges: " ИДИ " does not match СИДИ or ПРИДИ, which contain the same letters.
std::vector<Command> MakeCommands() {
  return {
      {"shop", [](auto k, auto&, auto&) { return Any(k, {" ИДИ ", " СХОДИ "}) && Any(k, {"В МАГАЗИН"}); },
       [](Model& m, Turn&) { return Run(goshopClick, m); }},
      {"to the wardrobe",
       [](auto k, auto&, auto&) {
         return (Any(k, {"ПОДОЙДИ"}) && Any(k, {"ШКАФ"})) || Any(k, {" К ШКАФУ"});
       },
       [](Model& m, Turn&) { return Run(gotoshkafClick, m); }},
      {"sit down", [](auto k, auto&, auto&) { return Any(k, {"СЯД", "САДИСЬ", "СТОЛ", "ПРИСАЖ"}); },
       [](Model& m, Turn&) { return Run(gotostolClick, m); }},
      {"to the computer",
       [](auto k, auto&, auto&) { return Any(k, {"ПОДОЙДИ", " ИДИ "}) && Any(k, {"КОМП"}); },
       [](Model& m, Turn&) { return Run(gotocompClick, m); }},
      {"to the bed",
       [](auto k, auto&, auto&) {
         // The words for the shelf lead to the same operation as those for the bed. A key with "
         // ИДИ В КРОВАТЬ" matches here and in the next entry too, so gotobedClick runs first and
         // gosleepClick after it.
         return Any(k, {"ПОДОЙДИ", " ИДИ "}) && Any(k, {"КРОВАТ", "ПОСТЕЛ", "ПОЛКЕ", "ЭТАЖЕР"});
       },
       [](Model& m, Turn&) { return Run(gotobedClick, m); }},
      {"to sleep",
       [](auto k, auto&, auto&) {
         // ЛОЖИСЬ alone means sleep, but "ЛОЖИСЬ В ВАННУ" must not: ВАНН blocks this entry, and "
         // В ВАНН" then matches the bath entry below.
         return Any(k, {" ИДИ В КРОВАТЬ", " ИДИ СПАТЬ"}) || (Any(k, {"ЛОЖИСЬ"}) && !Any(k, {"ВАНН"}));
       },
       [](Model& m, Turn&) { return Run(gosleepClick, m); }},
      {"to the bath",
       [](auto k, auto&, auto&) {
         // ДУШ is accepted only when a space or a full stop follows, which keeps longer words that
         // begin with the same letters, such as ДУШЕ, from sending her to the bath.
         return Any(k, {" ИДИ КУПАТЬСЯ", " ИДИ МЫТЬСЯ", " В ВАНН", "МОЙСЯ", "ПРИМИ ВАНН", " В ДУШ ",
                        " В ДУШ."});
       },
       [](Model& m, Turn&) { return Run(gobathClick, m); }},
      {"get up",
       [](auto k, auto&, auto&) {
         return Any(k, {"ВСТАНЬ", "ВСТАВАЙ", "ПОДНИМАЙСЯ", "ВЫЛЕЗАЙ", "ВЫХОДИ", "ПРОСНИСЬ",
                        "ПРОСЫПАЙСЯ"});
       },
       [](Model& m, Turn&) { return Run(vstavaiClick, m); }},
      {"clean up", [](auto k, auto&, auto&) { return Any(k, {"УБЕРИСЬ", "ПРИБЕРИСЬ", "УБОРК", "ПОДМЕТИ"}); },
       [](Model& m, Turn&) {
         metlaClick(m);
         // The chores are graded by effort: Bodrost and Sytost fall by 50 and 100 here, by 10 and
         // 20 for the bin, and by 5 and 5 for the table.
         Shift(m.hero.Bodrost, -50);
         Shift(m.hero.Sytost, -100);
         Shift(m.hero.Otnosh, -15);
         return true;
       }},
      {"empty the bin",
       [](auto k, auto&, auto&) {
         return Any(k, {"ВЫБРОС", "ВЫБРАС", "ВЫНЕСИ", "ВЫКИНЬ", "ЧИСТ"}) && Any(k, {"МУСОР", "КОРЗИН"});
       },
       [](Model& m, Turn&) {
         korzinaClick(m);
         Shift(m.hero.Bodrost, -10);
         Shift(m.hero.Sytost, -20);
         Shift(m.hero.Otnosh, -15);
         return true;
       }},
      {"clear the table", [](auto k, auto&, auto&) { return Any(k, {"УБЕРИ"}) && Any(k, {" СО СТОЛА"}); },
       [](Model& m, Turn&) {
         ubrsostolaClick(m);
         Shift(m.hero.Bodrost, -5);
         Shift(m.hero.Sytost, -5);
         Shift(m.hero.Otnosh, -10);
         return true;
       }},
      {"undress",
       [](auto k, auto&, auto&) {
         // СНИМИ needs " ВСЕ" beside it, because with a named garment it belongs to the take-off
         // entries below. СТРИПТИЗ needs a verb of request, so merely mentioning it does nothing.
         return Any(k, {"РАЗДЕНЬСЯ", "РАЗДЕВАЙСЯ"}) || (Any(k, {"СНИМИ"}) && Any(k, {" ВСЕ"})) ||
                (Any(k, {"СТРИПТИЗ"}) && Any(k, {"УСТРОЙ", "ПОКАЖИ"}));
       },
       [](Model& m, Turn&) {
         razdetClick(m);
         Shift(m.hero.Sexud, -20);
         // The sign is chosen from Otnosh before the shift: 500 gives -20, 501 gives +20. Unlike
         // GarmentEffect, this entry lowers Sexud in both cases.
         Shift(m.hero.Otnosh, m.hero.Otnosh <= 500 ? -20 : 20);
         return true;
       }},
      {"dress",
       [](auto k, auto&, auto&) {
         return Any(k, {"ОДЕНЬ", "НАДЕНЬ", "НАДЕВАЙ"}) ||
                (Any(k, {"СМЕНИ", "ПОМЕНЯЙ", "НАДЕНЬ", "ДРУГУЮ"}) && Any(k, {"ОДЕЖДУ"}));
       },
       [](Model& m, Turn&) {
         // When she is asleep or in the bath, odensaClick runs vstavaiClick and returns without
         // choosing clothes.
         odensaClick(m);
         Shift(m.hero.Sexud, -2);
         Shift(m.hero.Nastr, 5);
         Shift(m.hero.Otnosh, 5);
         return true;
       }},
      {"take off the top",
       [](auto k, auto&, auto&) {
         // The space before ТОП matters: without it the word СТОП would count as a garment.
         return Any(k, {"СНИМИ", "СНИМАЙ"}) && Any(k, {"КОФТ", " МАЙК", " МАЕЧ", " БЛУЗ", " ТОП"});
       },
       [](Model& m, Turn&) {
         TakeOffKind(m, ItemKind::Top);
         GarmentEffect(m, 10, 10);
         return true;
       }},
      {"take off the skirt",
       [](auto k, auto&, auto&) {
         return Any(k, {"СНИМИ", "СНИМАЙ"}) &&
                Any(k, {" ЮБК", " ЮБОЧ", " БРЮК", " БРЮЧ", " ШОРТ", " ВЕЛОСИПЕД"});
       },
       [](Model& m, Turn&) {
         TakeOffKind(m, ItemKind::Skirt);
         GarmentEffect(m, 10, 10);
         return true;
       }},
      {"take off the underpants",
       [](auto k, auto&, auto&) { return Any(k, {"СНИМИ", "СНИМАЙ"}) && Any(k, {"ТРУС"}); },
       [](Model& m, Turn&) {
         TakeOffKind(m, ItemKind::Underpants);
         // Underwear weighs twice as much as a top or skirt: at Otnosh 600 the shifts are +20 and
         // -20 instead of +10 and -10. At 500 or below every garment costs the same 20.
         GarmentEffect(m, 20, 20);
         return true;
       }},
      {"take off the bra",
       [](auto k, auto&, auto&) { return Any(k, {"СНИМИ", "СНИМАЙ"}) && Any(k, {"ЛИФ", "БЮСТ"}); },
       [](Model& m, Turn&) {
         TakeOffKind(m, ItemKind::Bra);
         GarmentEffect(m, 20, 20);
         return true;
       }},
      {"open the wardrobe",
       [](auto k, auto&, auto&) { return Any(k, {"ОТКРОЙ", "ОТКРЫВАЙ"}) && Any(k, {"ШКАФ"}); },
       [](Model& m, Turn& t) {
         // She declines only when both doors are open; with one still shut the operation runs.
         // Closing mirrors this and declines only when both are shut.
         if (m.hero.LeftDoorOpen && m.hero.RightDoorOpen) {
           Say(m, t, "Он и так открыт.", "open the wardrobe");
           return false;
         }
         return Run(openshkafClick, m);
       }},
      {"close the wardrobe",
       [](auto k, auto&, auto&) { return Any(k, {"ЗАКРОЙ", "ЗАКРЫВАЙ"}) && Any(k, {"ШКАФ"}); },
       [](Model& m, Turn& t) {
         if (!m.hero.LeftDoorOpen && !m.hero.RightDoorOpen) {
           Say(m, t, "Он и так закрыт.", "close the wardrobe");
           return false;
         }
         return Run(closeshkafClick, m);
       }},
      {"open the box",
       [](auto k, auto&, auto&) { return Any(k, {"ОТКРОЙ", "ОТКРЫВАЙ"}) && Any(k, {"КОРОБ"}); },
       [](Model& m, Turn& t) {
         // Past this check the box is shut, and boxcloseClick is the operation for that state; the
         // close request runs boxopenClick on an open box. Do not pair them with the requests by
         // name.
         if (m.hero.BoxOpen) {
           Say(m, t, "Она и так открыта.", "open the box");
           return false;
         }
         return Run(boxcloseClick, m);
       }},
      {"close the box",
       [](auto k, auto&, auto&) { return Any(k, {"ЗАКРОЙ", "ЗАКРЫВАЙ"}) && Any(k, {"КОРОБ"}); },
       [](Model& m, Turn& t) {
         if (!m.hero.BoxOpen) {
           Say(m, t, "Она и так закрыта.", "close the box");
           return false;
         }
         return Run(boxopenClick, m);
       }},
      {"fetch",
       [](auto k, auto&, const Turn& t) {
         return !t.ReplyFound && Any(k, {"ДОСТАНЬ", "ДОСТАВАЙ", "ЗАГРУЗИ", "ЗАПУСТИ"});
       },
       [](Model& m, Turn& t) {
         // Converted once, on the first request, and kept for the rest of the run.
         static const std::vector<std::string> excuses = [] {
           std::vector<std::string> v;
           for (const char* e : {"Мне сейчас не найти...", "Мне лень.", "Я не смогу сейчас это сделать.",
                                 "Я не знаю, где мне это искать.", "Я не хочу искать это."}) {
             v.push_back(ToCp1251(e));
           }
           return v;
         }();
         // The draw serves as an index, 0 to 4 for the five excuses, and the same number goes into
         // the origin, so reordering the list changes what a recorded "fetch #3" refers to.
         const int i = m.host.random(static_cast<int>(excuses.size()));
         m.dlg.LastReply = excuses[static_cast<std::size_t>(i)];
         t.ReplyFound = true;
         t.origin = {"spoken command", "fetch #" + std::to_string(i), -1, i};
         return false;
       }},
      {"switch the computer on", [](auto k, auto&, auto&) { return Any(k, {"ВКЛЮЧИ", "ВКЛЮЧАЙ"}); },
       [](Model& m, Turn& t) {
         // Both computer requests run the same sysblokClick, so this check and its opposite below
         // decide the direction; without it, asking to switch on a running computer would operate
         // the switch again. ВЫКЛЮЧИ does not contain ВКЛЮЧИ, so the two triggers stay apart.
         if (m.hero.ComputerOn) {
           Say(m, t, "Он включен.", "switch the computer on");
           return false;
         }
         return Run(sysblokClick, m);
       }},
      {"switch the computer off", [](auto k, auto&, auto&) { return Any(k, {"ВЫКЛЮЧИ", "ВЫКЛЮЧАЙ"}); },
       [](Model& m, Turn& t) {
         if (!m.hero.ComputerOn) {
           Say(m, t, "Он выключен.", "switch the computer off");
           return false;
         }
         return Run(sysblokClick, m);
       }},
      {"say something",
       [](auto k, auto&, auto&) {
         // A preposition that introduces a subject rules the entry out: "СКАЖИ ЧТО-НИБУДЬ О
         // ПОГОДЕ" asks for a particular theme, not for random talk.
         return Any(k, {"СКАЖИ"}) && Any(k, {"ЧТО-НИБУДЬ"}) && !Any(k, {" О ", " ПРО ", " ОБ "});
       },
       [](Model& m, Turn& t) {
         const PickedPhrase p = PickPhrase({m.themes, m.host, BadMood(m.hero, m.dlg)}, kTalkBase);
         m.dlg.LastReply = p.phrase;
         t.ReplyFound = true;
         t.origin = PhraseOrigin("spoken command", p);
         return false;
       }},
      {"tell a joke",
       [](auto k, auto&, auto&) {
         return Any(k, {"СКАЖИ"}) && Any(k, {"АНЕКДОТ"}) && !Any(k, {" О ", " ПРО ", " ОБ "});
       },
       [](Model& m, Turn& t) {
         // Same path as "say something", mood included, but the phrase comes from SubjectBase(27)
         // instead of kTalkBase.
         const PickedPhrase p = PickPhrase({m.themes, m.host, BadMood(m.hero, m.dlg)}, SubjectBase(27));
         m.dlg.LastReply = p.phrase;
         t.ReplyFound = true;
         t.origin = PhraseOrigin("spoken command", p);
         return false;
       }},
  };
}

}  // namespace

// P must equal a code phrase exactly, lower case and without extra punctuation; any other text
// leaves the flag as it is.
void DataPanelCommands(Model& m, const std::string& P) {
  static const std::string show = ToCp1251("выдра данные");
  static const std::string hide = ToCp1251("выдра спрячь данные");
  if (P == show) m.dannye.phraseListsShown = true;
  if (P == hide) m.dannye.phraseListsShown = false;
}

void SilenceAndRepeat(Model& m, Turn& t) {
  const std::string& key = m.dlg.PhraseKey;
  if (Any(key, {"ПОМОЛЧИ", "ЗАМОЛЧИ", " МОЛЧИ,", "ПРЕКРАТИ ", "ПЕРЕСТАНЬ"})) {
    Shift(m.hero.Nastr, -20);
    Shift(m.hero.Otnosh, -10);
    // Tested after the loss above: a value still at 301 or more drops to 299, while 300 and lower
    // values stay. However high Otnosh was, one such request brings it below the 500 that the
    // undressing entries ask for.
    if (m.hero.Otnosh > 300) m.hero.Otnosh = 299;
    Say(m, t, "Я молчу...", "silence");
  }
  // Independent of the test above: if a phrase matches both, the repeated reply replaces "Я
  // молчу...", but the losses remain.
  if (Any(key, {" ПОВТОРИ "})) {
    m.dlg.LastReply = m.dlg.PrevReply;
    t.ReplyFound = true;
    t.origin = {"spoken command", "repeat"};
  }
}

void SpokenCommands(Model& m, Turn& t) {
  static const std::vector<Command> commands = MakeCommands();
  for (const Command& c : commands) {
    // Each trigger is tested only when its turn comes, after the earlier acts, so it sees the
    // state and the reply they left.
    if (!c.trigger(m.dlg.PhraseKey, m, t)) continue;
    if (c.act(m, t)) t.CommandDone = true;
  }
}

}  // namespace tav
