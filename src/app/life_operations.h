// The life subsystem's operations as the program calls them: each handler takes the model and hands
// its subsystem the state the operation touches; an operation that spans subsystems runs each part
// in the order its effects happen.
#pragma once

#include <string>
#include <vector>

#include "life/food.h"
#include "state/heroine_state.h"

namespace tav {

struct Model;

using PlainOperation = void (*)(Model&);

// The four walks; each works from any place.
void gotoshkafClick(Model& m);
void gotocompClick(Model& m);
void gotostolClick(Model& m);
void gotobedClick(Model& m);

// Lying down and getting into the bath undress her first.
void gosleepClick(Model& m);
void gobathClick(Model& m);
// She gets up from the bed or out of the bath, and puts on underwear.
void vstavaiClick(Model& m);
// "Вставай" of the menu: gets up, or leaves the table.
void vstanClick(Model& m);

// Clicks on the room, each acting only from the places it names.
void vozleshkafaClick(Model& m);
void zastolomClick(Model& m);
void vozlecompaClick(Model& m);
// By the bed she lies down; from elsewhere she comes to it.
void krovatClick(Model& m);
// In the bath a click is a touch; from elsewhere she gets into it.
void bathClick(Model& m);
void podush1DblClick(Model& m);
void bathDblClick(Model& m);
void penaDblClick(Model& m);

void openshkafClick(Model& m);
void closeshkafClick(Model& m);
void levdverMouseUp(Model& m);
void pravdverMouseUp(Model& m);
void ruchkadvervannyMouseUp(Model& m);
void zanavesMouseUp(Model& m);

// Tidying: the broom cleans the room, the bedding makes the bed, the foam washes the bath (while
// she lies in them they are touches instead), the bin is emptied.
void metlaClick(Model& m);
void podush1Click(Model& m);
void penaClick(Model& m);
void korzinaClick(Model& m);

// A click on the closed box opens it, on the open box closes it; a double click on either takes a
// thing out onto the table, and a click on the thing puts it back.
void boxcloseClick(Model& m);
void boxopenClick(Model& m);
void boxopenDblClick(Model& m);
void boxcloseDblClick(Model& m);
void thingClick(Model& m);
void thingDblClick(Model& m);
void datthingClick(Model& m);

// A click on the note reads it in a modal window; "givenote" shows it beside the room; closing
// that window takes the note off the table.
void noteClick(Model& m);
void givenoteClick(Model& m);
void NoteClosed(Model& m);

// Medicine: a tablet, and treatment.
void dattabletClick(Model& m);
void lechitClick(Model& m);
// She dresses at the wardrobe, leaves a note and goes out: to the shop only from home and awake,
// to the doctor from anywhere.
void goshopClick(Model& m);
void ididoktorClick(Model& m);
// Her return from the shop, run by the 30-second tick; bored, she may change her wardrobe.
void ReturnFromShop(Model& m);
// The puddle by the bath.
void vodaClick(Model& m);
// Touches on her standing figure: head, feet, knees, either hand, the chest (and both arms), the
// hips.
void lumgolovaClick(Model& m);
void lumstupniClick(Model& m);
void lumkoleniClick(Model& m);
void levrbClick(Model& m);
void pravrbClick(Model& m);
void lumbustClick(Model& m);
void lumpopaClick(Model& m);

// Every action on every item of the table is a handler of its own, named from the item's row
// (FoodHandlerName): "givepizzaClick", "datpizzaClick", "eatpizzaClick", "kormpizzaClick" and the
// click on its picture, "pizzaClick".
PlainOperation FoodHandler(FoodAction action, TableItem item);
struct NamedFoodHandler {
  std::string name;
  PlainOperation run;
};
// All of them in the order the program lists them: each action over the nine items.
std::vector<NamedFoodHandler> FoodHandlers();
// Which pictures the beer mug and the hamburger show.
void RandPivoClick(Model& m);
void RandGamburClick(Model& m);
// Everything off the table; the crumbs of any meal, and those of a dinner.
void ubrsostolaClick(Model& m);
void kroshkiClick(Model& m);
void kroshki2Click(Model& m);

// The system unit or "Включить/выключить компьютер".
void sysblokClick(Model& m);
// A new program on her screen, its texts naming the user as the name window now does.
void newekranClick(Model& m);
// The computer's part of the 30-second tick: a new program while she sits at it, otherwise the
// screen saver.
void ComputerMinuteStep(Model& m);
// The mouse on her desk: the screen wakes and a new program comes up.
void mouseClick(Model& m);
// A click on the screen saver, or on the monitor around it, wakes the screen.
void zastClick(Model& m);
void monitorClick(Model& m);
// The program on the screen: shows the window "Что на экране:" with its text.
void ekranClick(Model& m);

// One tick of the chat timer: maybe read and answer the newest line, write a pending reply, or
// (chat off) let her speak by herself; then the user has been idle one tick longer.
void ChatTick(Model& m);
// One chance for her to speak by herself; what she says goes into the dialog log.
void SpontaneousSpeech(Model& m);
// The chat's menu items: chat with other programs, one line in the file, a random interval, names
// written; the chat file's window and its "Обзор..." button.
void chatClick(Model& m);
void OneLineClick(Model& m);
void ChatRandomClick(Model& m);
void WriteNameClick(Model& m);
void FajlChataClick(Model& m);
void ChatFileBrowseClick(Model& m);

// The six timers' ticks. In bed or in the bath she is undressed at every 3-second tick; the
// 30-second tick dresses her after she got up, runs her computer and her errands, and while
// autonomy is on her needs.
void TimerSecTimer(Model& m);
void TimerMinTimer(Model& m);
void Timer2minTimer(Model& m);
void Timer10secTimer(Model& m);
void ChatTimerTimer(Model& m);
void TimerOtklTimer(Model& m);
// "Скорость": the speed window, whose closing applies its settings.
void skorostmenuClick(Model& m);

// Her needs, checked by the 30-second tick while autonomy is on and she is at home: getting up,
// eating, sleeping, bathing, errands and the box, chained in one tick.
void AutonomousNeeds(Model& m);
// "Самостоятельные действия" and the click on the clock; "Начинать игру в режиме
// самостоятельности".
void samostClick(Model& m);
void zagrsamostClick(Model& m);

}  // namespace tav
