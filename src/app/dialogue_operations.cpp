// The dialogue's operations on the model.
#include "app/dialogue_operations.h"

#include <string>

#include "app/model.h"
#include "app/say.h"
#include "bases/bases_in_memory.h"
#include "dialogue/teaching.h"
#include "platform/host.h"

namespace tav {

void ReacTeachClick(Model& m) {
  m.menu.ReacTeach = !m.menu.ReacTeach;
  if (m.menu.ReacTeach) {
    LoadTeachingBases(m);
  } else {
    m.menu.TeachRezhim = false;
  }
  UpdateTeachingEnabledStates(m.menu);
}

void AutoTeachClick(Model& m) { ToggleAutoTeach(m.menu); }
void TeachRezhimClick(Model& m) { ToggleTeachingDialog(m.menu, m.dlg, m.Dialog); }
void TeachClick(Model& m) { m.menu.Teach = !m.menu.Teach; }
void lichnbaseClick(Model& m) { m.menu.lichnbase = !m.menu.lichnbase; }
void NeznakReplClick(Model& m) { m.menu.NeznakRepl = !m.menu.NeznakRepl; }
void NewVariantReplClick(Model& m) { m.menu.NewVariantRepl = !m.menu.NewVariantRepl; }
void PoluNewReplClick(Model& m) { m.menu.PoluNewRepl = !m.menu.PoluNewRepl; }
void SleepSayClick(Model& m) { m.menu.SleepSay = !m.menu.SleepSay; }
void NewDialog(Model& m) { StartNewDialog(m.dlg, m.Dialog); }

// The window keeps the differing count within the total whenever it shows and whenever the
// total changes, so both are brought into their bounds before and after it.
void NastroiRaznicaReplClick(Model& m) {
  auto normalise = [&m] {
    const KeywordCounts c = CurrentKeywordCounts(m);
    m.win.KolvoAll = std::to_string(c.all);
    m.win.Kolvo = std::to_string(c.differing);
  };
  normalise();
  m.host.showModal(ModalWindow::TRaznicaRepl);
  normalise();
}

}  // namespace tav
