// What she says by herself when the user has been quiet for a while.
#include "life/speech.h"

#include "platform/host.h"
#include "app/model.h"

namespace tav {

SpeechChoice SpeechList(Model& m) {
  HeroineState& h = m.hero;
  const SituationLists& s = m.situations;
  auto situation = [&s](Situation which) {
    return SpeechChoice{&s[which], std::string_view(SituationName(which)).data(), which};
  };
  if (h.Sexud > 995) {
    Shift(h.Sexud, -5);
    return {&m.dannye.Orgazm, "Orgazm", kOrgazmList};
  }
  if (h.Sexud < 20) return {&m.dannye.Vozbuzhd, "Vozbuzhd", kVozbuzhdList};
  // With autonomy on she feeds herself instead of complaining.
  if (h.Sytost < 100 && !m.menu.samost) return situation(kGolod);
  if (h.Zdorov < 70) return situation(kBolen);
  if (h.Bodrost < 55) return situation(kSleep);
  if (h.Nastr > 500 && h.HisNastr < 300) return situation(kUtesh);
  if (h.Nastr < 200 && h.HisNastr > 500) return situation(kZaloba);
  if (h.Nastr > 300 && h.Sexud < 200) return situation(kSex);
  if (h.Tvorch > 500) return situation(kTvorchList);
  if (h.Nastr > 500 && h.HisNastr > 500) return situation(kRazvlek);
  if (h.Nastr < 300 && h.HisNastr < 300) return situation(kRugan);
  if (h.Tvorch >= 300) return {};
  return situation(kSkuka);
}

void SpontaneousSpeech(Model& m) {
  const HeroineState& h = m.hero;
  if (m.menu.chat || h.Otnosh <= 300 || h.IdleTicks <= 0 || !h.homeAndAwake()) return;
  const SpeechChoice choice = SpeechList(m);
  if (choice.list == nullptr || choice.list->empty()) return;
  const int i = m.host.random(static_cast<int>(choice.list->size()));
  const std::string& text = (*choice.list)[static_cast<std::size_t>(i)];
  if (text.empty()) return;
  m.Dialog.append(m.hero.HeroineName + ": " + text,
                  {"by herself", std::string(choice.name) + " #" + std::to_string(i), choice.label, i});
}

}  // namespace tav
