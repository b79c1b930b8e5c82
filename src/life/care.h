// Care that is not food: medicine, the errands to the shop and the doctor, and her touches.
#pragma once

namespace tav {

struct Model;

// Medicine helps only when she needs it; given to a healthy girl it harms her.
void dattabletClick(Model& m);
void lechitClick(Model& m);

// She dresses, leaves a note and goes out. The shop only from home and awake; the doctor from
// anywhere, even from her bed.
void goshopClick(Model& m);
void ididoktorClick(Model& m);
// Her return, run by the 30-second tick while she is at the shop or at the doctor.
void ReturnFromShop(Model& m);
void ReturnFromDoctor(Model& m);
// Whether coming back from the shop, bored and not set on one outfit, makes her change her
// wardrobe by herself.
bool ChangesWardrobeAfterShop(const Model& m);

// The puddle by the bath is wiped.
void vodaClick(Model& m);

// Touches on her standing figure; the figure exists only while she is home and awake.
void lumgolovaClick(Model& m);
void lumstupniClick(Model& m);
void lumkoleniClick(Model& m);
void levrbClick(Model& m);
void pravrbClick(Model& m);
// The chest, and also both arms (lumruki, levra, pravra).
void lumbustClick(Model& m);
void lumpopaClick(Model& m);
// A click on the bath while she lies in it.
void BathTouch(Model& m);

}  // namespace tav
