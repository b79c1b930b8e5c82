// The life subsystem's operations on the model.
#include "app/life_operations.h"

#include <array>
#include <optional>
#include <string>
#include <utility>

#include "app/model.h"
#include "app/profile_flows.h"
#include "appearance/clothing.h"
#include "appearance/wardrobe.h"
#include "app/say.h"
#include "life/autonomy.h"
#include "life/box.h"
#include "life/care.h"
#include "life/chat.h"
#include "life/clock.h"
#include "life/computer.h"
#include "life/food.h"
#include "life/note.h"
#include "life/places.h"
#include "life/speech.h"
#include "life/tidying.h"
#include "platform/host.h"

namespace tav {

// Connects clicks, menu items and timer ticks to the life subsystem, mostly by handing the parts
// of the model an operation needs to one function. Larger operations are chains of these same
// handlers, and their order matters because each step reads the hero state the steps before it
// left. The 30-second tick is the longest chain: dressing, the computer, returns from errands,
// running costs, then her own needs. The chat tick feeds incoming lines through the same phrase
// handling the user's input takes, and food handlers come from a table generated at compile time.
void gotoshkafClick(Model& m) { WalkTo(m.hero, m.protokol, Place::Wardrobe); }
void gotocompClick(Model& m) { WalkTo(m.hero, m.protokol, Place::Computer); }
void gotostolClick(Model& m) { WalkTo(m.hero, m.protokol, Place::Table); }
void gotobedClick(Model& m) { WalkTo(m.hero, m.protokol, Place::Bed); }

void gosleepClick(Model& m) {
  razdetClick(m);
  LieDownToSleep(m.hero, m.protokol);
}

void gobathClick(Model& m) {
  razdetClick(m);
  GetIntoBath(m.hero, m.protokol, m.menu.bathshtora);
}

void vstavaiClick(Model& m) {
  // Underwear goes on only when GetUp returns true; otherwise her clothes are left alone.
  if (GetUp(m.hero, m.protokol, m.menu.CloseDoor)) randbelieClick(m);
}

void vstanClick(Model& m) {
  // Bed and bath are tested before the table. At other places, awake and out of the bath, the
  // command does nothing.
  if (m.hero.asleep() || m.hero.inBath()) {
    vstavaiClick(m);
  } else if (m.hero.place == Place::Table) {
    gotoshkafClick(m);
  }
}

void vozleshkafaClick(Model& m) { ComeTo(m.hero, m.protokol, Place::Wardrobe); }
void zastolomClick(Model& m) { ComeTo(m.hero, m.protokol, Place::Table); }
void vozlecompaClick(Model& m) { ComeTo(m.hero, m.protokol, Place::Computer); }

void krovatClick(Model& m) {
  // Being at the bed is not yet sleeping: the first click may only bring her there, and the next
  // one lies her down.
  if (m.hero.place == Place::Bed) {
    gosleepClick(m);
  } else {
    ComeTo(m.hero, m.protokol, Place::Bed);
  }
}

void bathClick(Model& m) {
  // The reach test guards only the click. AutonomousNeeds calls gobathClick directly and so sends
  // her to the bath without it.
  if (m.hero.inBath()) {
    BathTouch(m.hero);
  } else if (ReachesByClick(m.hero.place, Place::Bath)) {
    gobathClick(m);
  }
}

void podush1DblClick(Model& m) { vstavaiClick(m); }

void bathDblClick(Model& m) {
  // vstavaiClick serves the bed as well, so without this test a double click on the bath would
  // also get her up from sleep.
  if (m.hero.inBath()) vstavaiClick(m);
}

void penaDblClick(Model& m) { bathDblClick(m); }

void openshkafClick(Model& m) { OpenWardrobe(m.hero); }
void closeshkafClick(Model& m) { CloseWardrobe(m.hero); }
void levdverMouseUp(Model& m) { ToggleLeftDoor(m.hero); }
void pravdverMouseUp(Model& m) { ToggleRightDoor(m.hero); }
void ruchkadvervannyMouseUp(Model& m) { ToggleBathDoor(m.hero); }
void zanavesMouseUp(Model& m) { ToggleCurtain(m.hero); }

void metlaClick(Model& m) { CleanRoom(m.hero, m.menu, m.protokol); }
void podush1Click(Model& m) { MakeBed(m.hero, m.protokol); }
void penaClick(Model& m) { WashBath(m.hero, m.protokol); }
void korzinaClick(Model& m) { EmptyBin(m.hero, m.protokol); }

void boxcloseClick(Model& m) { OpenBox(m.hero); }
void boxopenClick(Model& m) { CloseBox(m.hero); }
void boxopenDblClick(Model& m) { TakeThing(m.hero, m.protokol, m.host); }
void boxcloseDblClick(Model& m) { TakeThing(m.hero, m.protokol, m.host); }
void thingClick(Model& m) { PutThingBack(m.hero); }
void thingDblClick(Model& m) { PutThingBack(m.hero); }
void datthingClick(Model& m) { GiveThing(m.hero, m.protokol, m.host); }

void noteClick(Model& m) { ReadNote(m.hero, m.host); }
void givenoteClick(Model& m) { ShowNote(m.host); }
void NoteClosed(Model& m) { TakeNoteAway(m.hero); }

void dattabletClick(Model& m) { GiveTablet(m.hero); }
void lechitClick(Model& m) { Treat(m.hero); }

namespace {

// She dresses at the wardrobe before she goes.
void GoOut(Model& m, Place errand) {
  // The old clothes come off before new underwear and an outfit are picked, and LeaveFor comes
  // last so that all the dressing is done before she goes.
  gotoshkafClick(m);
  razdetClick(m);
  randbelieClick(m);
  randodezhdaClick(m);
  LeaveFor(m.hero, m.protokol, m.host, m.notetext, errand);
}

}  // namespace

void goshopClick(Model& m) {
  if (CanGoShopping(m.hero)) GoOut(m, Place::Shop);
}

void ididoktorClick(Model& m) { GoOut(m, Place::Doctor); }

void ReturnFromShop(Model& m) {
  ComeBackFromShop(m.hero, m.protokol);
  // Asked after ComeBackFromShop, so the decision rests on the state her return left.
  if (ChangesWardrobeAfterShop(m.hero, m.menu.OdnaOdezhda)) SamostGarderobClick(m);
}

void vodaClick(Model& m) { WipePuddle(m.hero, m.protokol); }
void lumgolovaClick(Model& m) { StrokeHead(m.hero); }
void lumstupniClick(Model& m) { StrokeFeet(m.hero); }
void lumkoleniClick(Model& m) { StrokeKnees(m.hero); }
void levrbClick(Model& m) { TouchHand(m.hero); }
void pravrbClick(Model& m) { TouchHand(m.hero); }
void lumbustClick(Model& m) { TouchChest(m.hero); }
void lumpopaClick(Model& m) { TouchHips(m.hero); }

namespace {

// Action and item are template arguments because a PlainOperation is a bare function pointer: it
// cannot carry captured values, so each pair needs a function of its own.
template <FoodAction action, std::size_t item>
void FoodOperation(Model& m) {
  ActOnItem(m.hero, m.protokol, m.host, action, static_cast<TableItem>(item));
}

// Expands one action over the item indices, giving a row whose position i holds the handler of
// item i.
template <FoodAction action, std::size_t... item>
constexpr std::array<PlainOperation, kTableItemCount> FoodOperations(std::index_sequence<item...>) {
  return {&FoodOperation<action, item>...};
}

// Expands the rows over the action indices. The result is indexed by action first and item second,
// which FoodHandler relies on.
template <std::size_t... action>
constexpr auto FoodOperationTable(std::index_sequence<action...>) {
  return std::array{FoodOperations<static_cast<FoodAction>(action)>(
      std::make_index_sequence<kTableItemCount>())...};
}

// The handler of each action on each item, made once from the two counts.
constexpr auto kFoodOperations = FoodOperationTable(std::make_index_sequence<kFoodActionCount>());

}  // namespace

PlainOperation FoodHandler(FoodAction action, TableItem item) {
  // There is no bounds check: both values must lie below their counts, as the enumerators' numeric
  // values are used directly as indices.
  return kFoodOperations[static_cast<std::size_t>(action)][static_cast<std::size_t>(item)];
}

std::vector<NamedFoodHandler> FoodHandlers() {
  std::vector<NamedFoodHandler> handlers;
  // The handler of action a and item i lands at a * kTableItemCount + i; with nine items, action 1
  // and item 2 give position 11.
  for (int a = 0; a < kFoodActionCount; ++a) {
    for (int i = 0; i < kTableItemCount; ++i) {
      const auto action = static_cast<FoodAction>(a);
      const auto item = static_cast<TableItem>(i);
      handlers.push_back({FoodHandlerName(action, item), FoodHandler(action, item)});
    }
  }
  return handlers;
}

void RandPivoClick(Model& m) { DrawBeerPicture(m.hero, m.host); }
void RandGamburClick(Model& m) { DrawHamburgerPicture(m.hero, m.host); }
void ubrsostolaClick(Model& m) { ClearTable(m.hero, m.protokol); }
void kroshkiClick(Model& m) { WipeCrumbs(m.hero, m.protokol); }
void kroshki2Click(Model& m) { WipeDinnerCrumbs(m.hero, m.protokol); }

void sysblokClick(Model& m) { SwitchComputer(m.hero, m.protokol); }

void newekranClick(Model& m) {
  RefreshUserName(m);
  ShowNewProgram(m.hero, m.protokol, m.host, m.dannye, m.MemoText);
}

void ComputerMinuteStep(Model& m) {
  if (WorksAtComputer(m.hero)) {
    WakeScreen(m.hero);
    newekranClick(m);
  } else {
    // The idle step runs on each tick she is not working at the computer, including ticks when she
    // is elsewhere.
    IdleComputer(m.hero, m.protokol, m.host);
  }
}

void mouseClick(Model& m) {
  WakeScreen(m.hero);
  newekranClick(m);
}

void zastClick(Model& m) { WakeScreen(m.hero); }
void monitorClick(Model& m) { WakeScreen(m.hero); }
void ekranClick(Model& m) { ShowScreenText(m.host); }

namespace {

// A line of another speaker is said to her as the user's phrase, under the speaker's name; her
// reply is then pending.
bool ReadAndAnswer(Model& m) {
  std::optional<ChatMessage> message;
  // A false result is passed up to ChatTick, which then ends its tick.
  if (!ReceiveChatLine(m.hero, m.menu, m.win.UserNameEdit, m.host, m.chatReports, message)) {
    return false;
  }
  // No message still counts as success: there is nothing to answer, and the tick goes on.
  if (!message) return true;
  // The speaker's name stays in the edit after the reply, so the next read receives it as the
  // current user name. It must be refreshed before SayClick, or the phrase would be said under the
  // previous name.
  m.win.UserNameEdit = message->speaker;
  RefreshUserName(m);
  SetReplika(m, message->text);
  SayClick(m);
  m.hero.ChatReplyPending = true;
  return true;
}

}  // namespace

void ChatTick(Model& m) {
  if (ChatTurnComes(m.menu.ChatRandom, m.host)) {
    // While a reply is pending no new line is read, so LastReply is not replaced before it is
    // sent. A failed read returns here and skips the idle count below.
    if (m.menu.chat && !m.hero.ChatReplyPending && !ReadAndAnswer(m)) return;
    // Tested anew rather than as an else branch: a line answered just above sets the flag, and its
    // reply can go out in the same tick.
    if (m.menu.chat && m.hero.ChatReplyPending) {
      SendChatReply(m.hero, m.menu, m.host, m.chatReports, m.dlg.LastReply);
    }
    if (!m.menu.chat) SpontaneousSpeech(m);
  }
  // Counted even when the chat's turn did not come.
  ++m.hero.IdleTicks;
}

void SpontaneousSpeech(Model& m) {
  const auto said = SpeakByHerself(m.hero, m.menu, m.situations, m.dannye, m.host);
  if (!said) return;
  m.Dialog.append(m.hero.HeroineName + ": " + said->text,
                  {"by herself", std::string(said->from.name) + " #" + std::to_string(said->line),
                   said->from.label, said->line});
}

void chatClick(Model& m) { SwitchChat(m.menu.chat, m.win.ChatTime, m.timers); }
void OneLineClick(Model& m) { m.menu.OneLine = !m.menu.OneLine; }
void ChatRandomClick(Model& m) { m.menu.ChatRandom = !m.menu.ChatRandom; }
void WriteNameClick(Model& m) { m.menu.WriteName = !m.menu.WriteName; }
void FajlChataClick(Model& m) { ShowChatFileWindow(m.host); }
void ChatFileBrowseClick(Model& m) { ChooseChatFile(m.host, m.win.Imya); }

void TimerSecTimer(Model& m) {
  if (m.hero.asleep() || m.hero.inBath()) razdetClick(m);
  SecondTick(m.hero, m.menu.samost, m.host);
}

void TimerMinTimer(Model& m) {
  HeroineState& h = m.hero;
  // A one-shot request, cleared once served. It comes before the computer step, which then sees
  // the place the walk to the wardrobe left her in.
  if (h.DressAfterRising) {
    gotoshkafClick(m);
    randodezhdaClick(m);
    h.DressAfterRising = false;
  }
  ComputerMinuteStep(m);
  // Returns are handled before AutonomousNeeds, so an errand started at the end of this tick is
  // not ended until a later one.
  if (h.place == Place::Shop) ReturnFromShop(m);
  if (h.place == Place::Doctor) ComeBackFromDoctor(h, m.protokol);
  MinuteCosts(h);
  // away() is read after the returns above, so once she is back her needs are looked at in the
  // same tick.
  if (m.menu.samost && !h.away()) AutonomousNeeds(m);
}

void Timer2minTimer(Model& m) { AutonomousHabits(m.hero, m.menu, m.protokol, m.host); }
void Timer10secTimer(Model& m) { UnpackGroceries(m.hero, m.protokol, m.host); }
void ChatTimerTimer(Model& m) { ChatTick(m); }
// Recomputed on every tick, so a change of her state or of the SleepSay switch takes effect no
// later than the next one.
void TimerOtklTimer(Model& m) { m.SayEnabled = MaySpeak(m.hero, m.menu.SleepSay); }

void skorostmenuClick(Model& m) {
  m.host.showModal(ModalWindow::TSkorostForm);
  ApplySpeed(m.host, m.win.Skorost, m.win.ChatTime, m.timers);
}

// Each need is read as the steps before it left her: rested, she gets up and may eat at once.
void AutonomousNeeds(Model& m) {
  HeroineState& h = m.hero;
  // Waking above 995 and going to bed below 50 leaves a wide gap, so she does not swing between
  // the two: at 995 she sleeps on, at 996 she gets up.
  if (h.asleep() && h.Bodrost > 995) vstavaiClick(m);
  if (h.inBath() && h.Gigiena > 995) vstavaiClick(m);
  // Until she has risen, none of the needs below is considered.
  if (h.asleep() || h.inBath()) return;
  // Away from the computer she eats whatever her Sytost; at it, only when hungry: 200 keeps her
  // seated, 199 lets her eat.
  if (h.Sytost < 200 || h.place != Place::Computer) EatWhatIsThere(h, m.protokol, m.host);
  if (h.Bodrost < 50) {
    if (h.ComputerOn) sysblokClick(m);
    gosleepClick(m);
  }
  if (h.Gigiena < 300) gobathClick(m);
  // Checked again because a step above may have put her to bed. The wish is cleared only inside
  // this branch, so otherwise it waits for a later tick.
  if (h.homeAndAwake() && h.WantsShopping) {
    goshopClick(m);
    h.WantsShopping = false;
  }
  if (h.Zdorov < 200) ididoktorClick(m);
  RummageInBox(h, m.protokol, m.host);
}

void samostClick(Model& m) { m.menu.samost = !m.menu.samost; }
void zagrsamostClick(Model& m) { m.menu.zagrsamost = !m.menu.zagrsamost; }

}  // namespace tav
