// The dialogue's operations as the program calls them: the switches of teaching and of talk, a new
// dialog and the settings window of the keyword counts.
#pragma once

namespace tav {

struct Model;

// "Разрешить обучение репликам": switching it on reads the bases from their files first.
void ReacTeachClick(Model& m);
void AutoTeachClick(Model& m);
void TeachRezhimClick(Model& m);
void TeachClick(Model& m);
void NeznakReplClick(Model& m);
void NewVariantReplClick(Model& m);
void PoluNewReplClick(Model& m);
void NastroiRaznicaReplClick(Model& m);
// "Использовать персональные базы реплик": kept with the settings, nothing more.
void lichnbaseClick(Model& m);
// "Говорить во сне и на улице".
void SleepSayClick(Model& m);
// "Начать новый диалог".
void NewDialog(Model& m);

}  // namespace tav
