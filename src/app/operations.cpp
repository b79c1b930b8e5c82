// The table of operations by handler name.
#include "app/operations.h"

#include "app/model.h"
#include "app/protocol.h"
#include "app/startup.h"
#include "app/view_mode.h"
#include "appearance/clothing.h"
#include "appearance/wardrobe.h"
#include "bases/combined_theme.h"
#include "appearance/decoration.h"
#include "appearance/face.h"
#include "appearance/outfits.h"
#include "bases/dialog_files.h"
#include "bases/theme_bases.h"
#include "app/say.h"
#include "app/dialogue_operations.h"
#include "dialogue/teaching.h"
#include "app/life_operations.h"
#include "app/profile_flows.h"

namespace tav {
namespace {

using Plain = void (*)(Model&);

// Wraps a handler that takes only the model into a table row. The argument text handed to run is
// dropped, so what is written in arguments is there to be shown and is never parsed here. Only
// functions of the exact type void(Model&) convert to Plain. sohrClick returns bool, so its row
// goes through a captureless lambda that discards the result; a caller of that row can't learn
// from run whether the save succeeded.
Operation Op(std::string name, Plain fn, std::string arguments = {}) {
  return {std::move(name), std::move(arguments), [fn](Model& m, const std::string&) { fn(m); }};
}

// Builds the whole table in four steps: a hand-written block, one row per food handler, a second
// hand-written block, then families of rows generated by loops. Several names may share one
// function, as "UbratkresloClick" and "N28Click" do, and each such name needs its own row because
// lookup is by name alone. A name needs its window prefix when the same handler name could belong
// to several windows.
std::vector<Operation> MakeOperations() {
  std::vector<Operation> ops = {
      {"newgameClick", "[sender=main] Newname=TEXT face=N close=ok|box",
       [](Model& m, const std::string& args) {
         // The one row that reads its argument text in this table. The text "sender=main" may
         // stand anywhere in it. Anything else, an empty string included, means novaja, and that
         // sender makes newgameClick clear the outfit list and open the name and face window. With
         // Main both of those steps are skipped.
         newgameClick(m, args.find("sender=main") != std::string::npos ? NewGameSender::Main
                                                                        : NewGameSender::novaja);
       }},
      Op("sohrClick", [](Model& m) { sohrClick(m); }),
      Op("saveasClick", saveasClick, "PATH"),
      Op("loadgameClick", loadgameClick, "PATH"),
      Op("N21Click", N21Click, "PATH"),
      Op("N22Click", N22Click, "PATH"),
      Op("SaveRazgovorClick", SaveRazgovorClick, "PATH"),
      Op("PokazatReacwordClick", PokazatReacwordClick),
      Op("DannyePokazatClick", DannyePokazatClick),
      Op("MustSaveClick", MustSaveClick),
      Op("DialogIzFailaClick", DialogIzFailaClick, "PATH"),
      Op("OdnaOdezhdaClick", OdnaOdezhdaClick),
      Op("NewKomplektOdezhdyClick", NewKomplektOdezhdyClick),
      Op("NeNadevatClick", NeNadevatClick),
      Op("ClearKomplektOdezhdyClick", ClearKomplektOdezhdyClick),
      Op("Tnewface.ButtonFaceClick", ButtonFaceClick, "PATH"),
      Op("Tnewface.newfaceOKClick", newfaceOKClick),
      Op("colorwallClick", colorwallClick),
      Op("N24Click", N24Click, "stolvarN=1 oboivarN=1 bedvarN=1 polvarN=1 kovrikvarN=1 stenavarN=1 polkavarN=1"),
      Op("TOboiForm.Button1Click", Button1Click),
      Op("TOboiForm.OKButtonClick", Button1Click),
      Op("TOboiForm.OboiButtonClick", OboiButtonClick, "PATH"),
      Op("TOboiForm.stenaButtonClick", stenaButtonClick, "PATH"),
      Op("TOboiForm.PolkaButtonClick", PolkaButtonClick, "PATH"),
      Op("showoboiClick", showoboiClick),
      Op("bathshtoraClick", bathshtoraClick),
      Op("CloseDoorClick", CloseDoorClick),
      Op("kresloButtonClick", kresloButtonClick, "PATH"),
      Op("N25Click", kresloButtonClick, "PATH"),
      Op("UbratkresloClick", UbratkresloClick),
      Op("N28Click", UbratkresloClick),
      Op("predmetButtonClick", predmetButtonClick, "PATH"),
      Op("N26Click", predmetButtonClick, "PATH"),
      Op("UbratPredmetClick", UbratPredmetClick),
      Op("N29Click", UbratPredmetClick),
      Op("redakYourNameClick", redakYourNameClick, "NewName=TEXT"),
      Op("QuitClick", QuitClick),
      Op("FormClose", FormClose),
      Op("FormShow", FormShow),
      Op("SayClick", SayClick),
      Op("NewDialog", NewDialog),
      Op("ReplikaChange", ReplikaChange),
      Op("gotoshkafClick", gotoshkafClick),
      Op("gotocompClick", gotocompClick),
      Op("gotostolClick", gotostolClick),
      Op("gotobedClick", gotobedClick),
      Op("gosleepClick", gosleepClick),
      Op("gobathClick", gobathClick),
      Op("vstavaiClick", vstavaiClick),
      Op("vstanClick", vstanClick),
      Op("vozleshkafaClick", vozleshkafaClick),
      Op("zastolomClick", zastolomClick),
      Op("stolClick", zastolomClick),
      Op("vozlecompaClick", vozlecompaClick),
      Op("krovatClick", krovatClick),
      Op("bathClick", bathClick),
      Op("podush1DblClick", podush1DblClick),
      Op("bathDblClick", bathDblClick),
      Op("penaDblClick", penaDblClick),
      Op("openshkafClick", openshkafClick),
      Op("closeshkafClick", closeshkafClick),
      Op("levdverMouseUp", levdverMouseUp),
      Op("pravdverMouseUp", pravdverMouseUp),
      Op("ruchkadvervannyMouseUp", ruchkadvervannyMouseUp),
      Op("zanavesMouseUp", zanavesMouseUp),
      Op("sysblokClick", sysblokClick),
      Op("mouseClick", mouseClick),
      Op("zastClick", zastClick),
      Op("monitorClick", monitorClick),
      Op("ekranClick", ekranClick),
      Op("boxcloseClick", boxcloseClick),
      Op("boxopenClick", boxopenClick),
      Op("boxopenDblClick", boxopenDblClick),
      Op("boxcloseDblClick", boxcloseDblClick),
      Op("thingClick", thingClick),
      Op("thingDblClick", thingDblClick),
      Op("datthingClick", datthingClick),
      Op("noteClick", noteClick),
      Op("givenoteClick", givenoteClick),
      Op("Tzapiska.FormClose", NoteClosed),
      Op("samostClick", samostClick),
      Op("SleepSayClick", SleepSayClick),
      Op("lichnbaseClick", lichnbaseClick),
      Op("vestiprotokolClick", vestiprotokolClick),
      Op("bloknotClick", bloknotClick),
      Op("givebloknotClick", givebloknotClick),
      Op("ShparClick", ShparClick),
      Op("AboutPokazClick", AboutPokazClick),
      Op("clockClick", samostClick),
      Op("zagrsamostClick", zagrsamostClick),
      Op("chatClick", chatClick),
      Op("OneLineClick", OneLineClick),
      Op("ChatRandomClick", ChatRandomClick),
      Op("WriteNameClick", WriteNameClick),
      Op("FajlChataClick", FajlChataClick, "Imya=TEXT"),
      Op("TChatFile.ObzorClick", ChatFileBrowseClick, "PATH"),
      Op("newekranClick", newekranClick),
      Op("skorostmenuClick", skorostmenuClick, "Skorost=N ChatTime=TEXT"),
      Op("odensaClick", odensaClick),
      Op("obnovkaClick", obnovkaClick, "vmaikaaN=1 ... vubkaeN=1"),
      Op("TGarderob.primenitClick", primenitClick),
      Op("TGarderob.OKClick", primenitClick),
      Op("SamostGarderobClick", SamostGarderobClick),
      Op("ubrsostolaClick", ubrsostolaClick),
  };
  // The handlers of the table's items, named from the rows of the food table.
  for (const NamedFoodHandler& food : FoodHandlers()) ops.push_back(Op(food.name, food.run));
  // A second block is needed because the food rows come from a loop and can't sit inside an
  // initializer list. Appending here keeps them between the two hand-written blocks in table
  // order. Four names in this block, from "lumbustClick" to "pravraClick", run the same
  // lumbustClick, so a change to that function reaches all of them.
  ops.insert(ops.end(), {
      Op("kroshkiClick", kroshkiClick),
      Op("kroshki2Click", kroshki2Click),
      Op("RandPivoClick", RandPivoClick),
      Op("RandGamburClick", RandGamburClick),
      Op("dattabletClick", dattabletClick),
      Op("lechitClick", lechitClick),
      Op("goshopClick", goshopClick),
      Op("ididoktorClick", ididoktorClick),
      Op("vodaClick", vodaClick),
      Op("lumgolovaClick", lumgolovaClick),
      Op("lumstupniClick", lumstupniClick),
      Op("lumkoleniClick", lumkoleniClick),
      Op("levrbClick", levrbClick),
      Op("pravrbClick", pravrbClick),
      Op("lumbustClick", lumbustClick),
      Op("lumpopaClick", lumpopaClick),
      Op("lumrukiClick", lumbustClick),
      Op("levraClick", lumbustClick),
      Op("pravraClick", lumbustClick),
      Op("metlaClick", metlaClick),
      Op("podush1Click", podush1Click),
      Op("penaClick", penaClick),
      Op("korzinaClick", korzinaClick),
      Op("razdetClick", razdetClick),
      Op("randbelieClick", randbelieClick),
      Op("randodezhdaClick", randodezhdaClick),
      Op("KolvoOdezhdyButtonClick", KolvoOdezhdyButtonClick),
      Op("ButtonGardHeightClick", ButtonGardHeightClick),
      Op("zelnostClick", zelnostClick),
      Op("GarderPrimenClick", GarderPrimenClick),
      Op("TGarderob.SbrosClick", SbrosClick),
      Op("MakeSubjClick", MakeSubjClick),
      Op("FromSubjClick", FromSubjClick),
      Op("showroomClick", showroomClick),
      Op("showparametrClick", showparametrClick),
      Op("smenavidaClick", smenavidaClick),
      Op("podgonkaClick", podgonkaClick),
      Op("ReacTeachClick", ReacTeachClick),
      Op("AutoTeachClick", AutoTeachClick),
      Op("TeachRezhimClick", TeachRezhimClick),
      Op("TeachClick", TeachClick),
      Op("NeznakReplClick", NeznakReplClick),
      Op("NewVariantReplClick", NewVariantReplClick),
      Op("PoluNewReplClick", PoluNewReplClick),
      Op("NastroiRaznicaReplClick", NastroiRaznicaReplClick, "KolvoAll=N Kolvo=N"),
  });
  // Faces count from 1 and kCustomFace itself is included, unlike the loops below, which start at
  // 0 and stop before their limit. The number in the name is the number passed on:
  // "Tnewface.face7Click" calls faceClick(m, 7).
  for (int face = 1; face <= kCustomFace; ++face) {
    // The loop number is captured by value. These functions run long after the loop has ended, so
    // a reference would point at a variable that no longer exists. The loops below capture their
    // index the same way.
    ops.push_back({"Tnewface.face" + std::to_string(face) + "Click", {},
                   [face](Model& m, const std::string&) { faceClick(m, face); }});
  }
  // The position of a name is the setting number given to ColourButtonClick: "colorroomClick" is
  // 0, "colortorezClick" is 4 and "conturbathdecorClick" is 13. Reordering the names would make a
  // button change another colour. If kColourSettings grows, a name must be added too, because
  // missing entries become null pointers and the loop below builds a string from each one.
  const char* colourHandlers[kColourSettings] = {
      "colorroomClick",   "colorpolClick",     "colorshkafClick",  "colortumbaClick",
      "colortorezClick",  "colorbathClick",    "colorkafelClick",  "colorbathdecorClick",
      "conturshkafClick", "conturtumbaClick",  "conturbathClick",  "colordoorClick",
      "conturdoorClick",  "conturbathdecorClick"};
  for (int setting = 0; setting < kColourSettings; ++setting) {
    // The string conversion comes first because two C strings can't be joined with +.
    // ColourButtonClick receives just the model and the setting number; the "#RRGGBB" hint tells
    // what the platform is asked for and is not passed along.
    ops.push_back({std::string("TColors.") + colourHandlers[setting], "#RRGGBB",
                   [setting](Model& m, const std::string&) { ColourButtonClick(m, setting); }});
  }
  for (int slot = 0; slot < kEditorPictures; ++slot) {
    // The name and the call use the same slot, so the row stays right as long as EditorPictureName
    // and PictureDblClick number the pictures alike.
    ops.push_back({"TGarderob." + EditorPictureName(slot) + "DblClick", "PATH",
                   [slot](Model& m, const std::string&) { PictureDblClick(m, slot); }});
  }
  for (int group = 0; group < kVariantGroups; ++group) {
    // Group boxes are named from 1 while groups are numbered from 0, so
    // "TGarderob.GroupBox1MouseUp" applies group 0 and "TGarderob.GroupBox3MouseUp" applies group
    // 2.
    ops.push_back({"TGarderob.GroupBox" + std::to_string(group + 1) + "MouseUp", {},
                   [group](Model& m, const std::string&) { GroupApply(m, group); }});
  }
  // Each theme base adds two rows, one for its good file and one for its bad file, so this loop
  // adds 2 * kThemeBaseCount rows.
  for (int base = 0; base < kThemeBaseCount; ++base) {
    // The handler names are the same for every base, so the window name in front is what tells the
    // rows apart. Two bases with an equal window name would leave the later one out of reach of
    // FindOperation.
    const std::string window = ThemeBaseWindow(base);
    ops.push_back({window + ".goodOpenClick", "PATH",
                   [base](Model& m, const std::string&) { goodOpenClick(m, base); }});
    ops.push_back({window + ".BadOpenClick", "PATH",
                   [base](Model& m, const std::string&) { BadOpenClick(m, base); }});
  }
  // Item rows come last. If an item's name plus "Click" equals a name already in the table,
  // FindOperation returns the earlier row and the item's row can't be reached by name.
  for (int item = 0; item < kItemCount; ++item) {
    ops.push_back({std::string(ItemName(item)) + "Click", {},
                   [item](Model& m, const std::string&) { ItemClick(m, item); }});
  }
  return ops;
}

}  // namespace

// The table is built on the first call, and later calls return the same vector. The order of its
// rows is the order in which MakeOperations added them.
const std::vector<Operation>& Operations() {
  // Being static and const, the vector neither moves nor changes size once built, which keeps the
  // pointers from FindOperation valid until the program ends.
  static const std::vector<Operation> ops = MakeOperations();
  return ops;
}

// Searches from the front for an exact match, letter case and window prefix included: "SbrosClick"
// does not match the row "TGarderob.SbrosClick". The pointer belongs to the table and must not be
// deleted.
const Operation* FindOperation(const std::string& name) {
  // The loop must take rows by reference. A copy would make the returned address point at a local
  // that is gone on return.
  for (const auto& op : Operations()) {
    if (op.name == name) return &op;
  }
  // An unknown name gives null, so callers must test the result before using run.
  return nullptr;
}


}  // namespace tav
