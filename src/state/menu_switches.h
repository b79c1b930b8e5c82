// The check marks and enabled states of the main menu, named after their menu items.
#pragma once

namespace tav {

struct MenuSwitches {
  // Design values, in force until start-up or a file says otherwise.
  bool showroom = true;
  bool showparametr = true;
  bool samost = true;
  bool zagrsamost = true;
  bool ChatRandom = true;
  bool WriteName = true;
  bool SleepSay = true;
  bool NeznakRepl = true;
  bool NewVariantRepl = true;
  bool PoluNewRepl = true;
  bool OdnaOdezhda = true;
  bool chat = false;
  bool OneLine = false;
  bool AutoTeach = false;
  bool Teach = false;
  bool ReacTeach = false;
  bool TeachRezhim = false;
  bool MustSave = false;
  bool lichnbase = false;
  bool showoboi = false;
  bool bathshtora = false;
  bool CloseDoor = false;
  bool vestiprotokol = false;

  // Enabled states of "Сохранить базу реплик как..." and "Загрузить базу реплик".
  bool N21Enabled = true;
  bool N22Enabled = true;
  // Enabled states of the teaching switches, which follow ReacTeach and AutoTeach.
  bool TeachRezhimEnabled = true;
  bool AutoTeachEnabled = true;
  bool PoluNewReplEnabled = true;
  bool NewVariantReplEnabled = true;
  bool NeznakReplEnabled = true;
};

}  // namespace tav
