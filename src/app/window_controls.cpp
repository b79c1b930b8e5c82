// The controls of the modal windows by the names the console gives them in key=value pairs.
#include "app/window_controls.h"

#include "app/fields.h"
#include "app/model.h"
#include "text/decimal.h"

namespace tav {

// Routes a key=value pair to the control of the given modal window. Text and number controls go
// through the field table, while faces, decoration and wardrobe variants are numbers checked here
// against their range before anything is stored. A radio button carries its number in the key, so
// the key is split into a stem and a number. A refused pair returns false and leaves the choice
// unchanged.
bool SetWindowControl(Model& m, ModalWindow window, const std::string& key, const std::string& value) {
  // The result of FindField is used at once, so each name passed to this helper must exist in the
  // field table.
  auto set = [&](const char* field) { return FindField(field)->set(m, value); };
  switch (window) {
    case ModalWindow::TChangeYourName:
      if (key == "NewName") return set("NewName");
      break;
    case ModalWindow::Tnewface:
      if (key == "Newname") return set("Newname");
      if (key == "face") {
        const auto n = ParseDecimal(value);
        if (!n || *n < 1 || *n > kCustomFace) return false;
        faceClick(m, *n);
        return true;
      }
      break;
    case ModalWindow::TOboiForm: {
      // A radio button by its name: "stolvar3", "oboivar2", "bedvar1", "polvar8", "kovrikvar1",
      // "stenavar3", "polkavar2".
      const struct {
        const char* stem;
        int DecorationChoices::*member;
        int count;
      } groups[] = {{"stolvar", &DecorationChoices::table, 10},  {"oboivar", &DecorationChoices::wallpaper, 4},
                    {"bedvar", &DecorationChoices::bed, 3},      {"polvar", &DecorationChoices::floor, 8},
                    {"kovrikvar", &DecorationChoices::curtain, 2}, {"stenavar", &DecorationChoices::wall, 3},
                    {"polkavar", &DecorationChoices::shelf, 3}};
      for (const auto& [stem, member, count] : groups) {
        const std::string prefix = stem;
        // Only a stem at the very start of the key counts. "stolvar3" leaves "3" and selects table
        // 3 of 10; "oboivar5" is refused because wallpaper has 4 choices.
        if (key.rfind(prefix, 0) != 0) continue;
        const auto n = ParseDecimal(key.substr(prefix.size()));
        // A radio button can only be switched on: an empty value or "1" selects it, anything else,
        // "0" included, is refused.
        if (!n || *n < 1 || *n > count || (!value.empty() && value != "1")) return false;
        m.decor.dialog.*member = *n;
        return true;
      }
      break;
    }
    case ModalWindow::TSkorostForm:
      if (key == "Skorost") return set("Skorost");
      if (key == "ChatTime") return set("ChatTime");
      break;
    case ModalWindow::TGarderob:
      // A radio button by its name ("vmaikab3", "vubkae6") chooses that variant of its group.
      for (int g = 0; g < kVariantGroups; ++g) {
        // The stem is the picture name of the group's first variant without its last character,
        // with "v" in front, so that name has to end in a one-digit number.
        const std::string stem = "v" + EditorPictureName(VariantSlot(g, 1)).substr(
                                           0, EditorPictureName(VariantSlot(g, 1)).size() - 1);
        if (key.rfind(stem, 0) != 0) continue;
        const auto n = ParseDecimal(key.substr(stem.size()));
        if (!n || *n < 1 || *n > VariantCount(g) || (!value.empty() && value != "1")) return false;
        // The group index counts from 0, but the stored variant counts from 1.
        m.win.GarderobSelection[static_cast<std::size_t>(g)] = *n;
        return true;
      }
      break;
    case ModalWindow::TRaznicaRepl:  // the counts are whole numbers in spin edits
      if (key == "KolvoAll") return set("KolvoAll");
      if (key == "Kolvo") return set("Kolvo");
      break;
    case ModalWindow::TChatFile:
      if (key == "Imya") return set("Imya");
      break;
    default:
      break;
  }
  return false;
}

}  // namespace tav
