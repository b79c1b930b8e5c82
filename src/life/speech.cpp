// What she says by herself when the user has been quiet for a while.
#include "life/speech.h"

#include "platform/host.h"

namespace tav {

// Picks one line for her to say unprompted. SpeakByHerself checks that she may speak, asks
// SpeechList for the list that fits her state and draws a line from it. SpeechList is a ladder in
// which the first matching test wins, so the order of its tests is their priority. The choice
// points into the caller's lists, which must outlive it, and choosing can lower Sexud, so it is
// not a mere query.
SpeechChoice SpeechList(HeroineState& h, const SituationLists& s, const DataLists& lists,
                        bool autonomy) {
  auto situation = [&s](Situation which) {
    return SpeechChoice{&s[which], std::string_view(SituationName(which)).data(), which};
  };
  if (h.Sexud > 995) {
    Shift(h.Sexud, -5);
    return {&lists.Orgazm, "Orgazm", kOrgazmList};
  }
  if (h.Sexud < 20) return {&lists.Vozbuzhd, "Vozbuzhd", kVozbuzhdList};
  // With autonomy on she feeds herself instead of complaining.
  if (h.Sytost < 100 && !autonomy) return situation(kGolod);
  if (h.Zdorov < 70) return situation(kBolen);
  if (h.Bodrost < 55) return situation(kSleep);
  if (h.Nastr > 500 && h.HisNastr < 300) return situation(kUtesh);
  if (h.Nastr < 200 && h.HisNastr > 500) return situation(kZaloba);
  if (h.Nastr > 300 && h.Sexud < 200) return situation(kSex);
  if (h.Tvorch > 500) return situation(kTvorchList);
  if (h.Nastr > 500 && h.HisNastr > 500) return situation(kRazvlek);
  if (h.Nastr < 300 && h.HisNastr < 300) return situation(kRugan);
  // Values above 500 have already returned, so this is 300 to 500: no list, and she keeps quiet.
  if (h.Tvorch >= 300) return {};
  return situation(kSkuka);
}

std::optional<SpontaneousLine> SpeakByHerself(HeroineState& h, const MenuSwitches& menu,
                                              const SituationLists& situations,
                                              const DataLists& lists, Host& host) {
  if (menu.chat || h.Otnosh <= 300 || h.IdleTicks <= 0 || !h.homeAndAwake()) return std::nullopt;
  const SpeechChoice choice = SpeechList(h, situations, lists, menu.samost);
  // Must come before the draw, which needs at least one line to choose from.
  if (choice.list == nullptr || choice.list->empty()) return std::nullopt;
  const int i = host.random(static_cast<int>(choice.list->size()));
  const std::string& text = (*choice.list)[static_cast<std::size_t>(i)];
  if (text.empty()) return std::nullopt;
  return SpontaneousLine{text, choice, i};
}

}  // namespace tav
