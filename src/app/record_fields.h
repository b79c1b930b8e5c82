// How the two saved records and the model map onto each other: one mapping for start-up, the main
// save, saving a personality under a name and opening one, each flow taking the fields it moves.
#pragma once

#include <functional>

#include "profile/profile_record.h"

namespace tav {

struct Model;

// The flows between the records and the model.
enum class RecordFlow {
  MainSave,  // the exit's save: main.t10 and tav10.dat
  SaveAs,    // "Сохранить личность как...": a personality's record only
  Startup,   // main.t10 and tav10.dat read at start
  Open,      // "Открыть файл внешности": a personality's record
};

// The personality record from the live state. Saving under another name keeps the seven check marks
// the record was opened with and stores only the outfit switch.
void StoreProfile(const Model& m, ProfileRecord& r, RecordFlow flow);

// The personality record into the live state: names, face, parameters, the wardrobe's pictures,
// then `outfits` (start-up reads the outfit files there), colours, decoration and check marks.
// At start-up the decoration's pictures are read whatever the state; opening keeps what is shown
// when a picture cannot be read.
void ApplyProfile(Model& m, const ProfileRecord& r, RecordFlow flow, const std::function<void()>& outfits);

// The settings record from the live state; a field whose window holds no number keeps its value.
void StoreSettings(const Model& m, SettingsRecord& s);
// The settings record into the live state, with the window laid out anew for its view.
void ApplySettings(Model& m, const SettingsRecord& s);

}  // namespace tav
