// Care that is not food: medicine, the errands to the shop and the doctor, and her touches.
#pragma once

#include "life/note.h"
#include "state/heroine_state.h"
#include "state/protocol.h"

namespace tav {

class Host;

// Medicine helps only when she needs it; given to a healthy girl it harms her.
void GiveTablet(HeroineState& h);
void Treat(HeroineState& h);

// The shop only from home and awake; the doctor from anywhere, even from her bed.
bool CanGoShopping(const HeroineState& h);
// Dressed at the wardrobe, she leaves for an errand (the shop or the doctor): her computer
// switched off and a note signed with her name on the table, its words drawn from the errand's.
void LeaveFor(HeroineState& h, Protocol& protocol, Host& host, NoteText& note, Place errand);
// Her return, run by the 30-second tick while she is at the shop or at the doctor.
void ComeBackFromShop(HeroineState& h, Protocol& protocol);
void ComeBackFromDoctor(HeroineState& h, Protocol& protocol);
// Whether coming back from the shop, bored and not set on one outfit, makes her change her
// wardrobe by herself.
bool ChangesWardrobeAfterShop(const HeroineState& h, bool oneOutfit);

// The puddle by the bath is wiped.
void WipePuddle(HeroineState& h, Protocol& protocol);

// Touches on her standing figure; the figure exists only while she is home and awake.
void StrokeHead(HeroineState& h);
void StrokeFeet(HeroineState& h);
void StrokeKnees(HeroineState& h);
// Either hand.
void TouchHand(HeroineState& h);
// The chest, and also both arms.
void TouchChest(HeroineState& h);
void TouchHips(HeroineState& h);
// A click on the bath while she lies in it.
void BathTouch(HeroineState& h);

}  // namespace tav
