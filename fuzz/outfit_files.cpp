// Fuzz target: start-up with any outfit list main.clo and wardrobe types main.clh, then dressing.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/model.h"
#include "app/startup.h"
#include "appearance/clothing.h"
#include "appearance/outfits.h"
#include "fuzz_support.h"
#include "app/profile_flows.h"
#include "profile/profile_record.h"
#include "text/file_read.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) { return tav::fuzz::EnterWorkFolder(); }

namespace {

void CheckClothes(const tav::Model& m) {
  int worn = 0;
  for (bool w : m.clothes.Worn) worn += w ? 1 : 0;
  TAV_FUZZ_CHECK(m.clothes.TooMuchClothes == (worn > 7));
  for (int h : m.clothes.TopHeights) TAV_FUZZ_CHECK(h == 32 || h == 85 || h == 125);
}

}  // namespace

// Input: a byte of switches (1 the profile dresses from the list, 2 the list is missing, 4 the
// types are missing), main.clo up to the first empty line ("\n\n"), then main.clh.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tav::fuzz::WorkFolder;
  if (size == 0) return 0;
  const std::uint8_t flags = data[0];
  const std::string_view rest(reinterpret_cast<const char*>(data) + 1, size - 1);
  const auto cut = rest.find("\n\n");
  const std::string_view clo = rest.substr(0, cut);
  const std::string_view clh =
      cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 2);

  WorkFolder::Empty();
  tav::ProfileRecord record;
  record.heroineName = "Tav";
  record.params = {500, 500, 500, 500, 500, 500, 500, 500};
  record.wardrobe = {1, 1, 1, 1, 1, 1, 1, 1, 1};
  record.face = 1;
  record.OdnaOdezhda = (flags & 1) != 0;
  WorkFolder::Write("main.t10", tav::EncodeProfile(record));
  if ((flags & 2) == 0) WorkFolder::Write("main.clo", clo);
  if ((flags & 4) == 0) WorkFolder::Write("main.clh", clh);

  tav::Model m = tav::fuzz::FreshModel::Make(tav::fuzz::Seed(rest));
  tav::FormShow(m);
  CheckClothes(m);
  const auto list = m.OdezhdaList;
  const auto types = m.GarderobType;

  // What she wears follows the list whatever it holds, and the files come back as they were read.
  tav::randodezhdaClick(m);
  CheckClothes(m);
  tav::odensaClick(m);
  CheckClothes(m);
  tav::NewKomplektOdezhdyClick(m);
  tav::NeNadevatClick(m);
  tav::OdnaOdezhdaClick(m);
  tav::randbelieClick(m);
  tav::randodezhdaClick(m);
  CheckClothes(m);
  for (int item = 0; item < tav::kItemCount; ++item) {
    tav::ItemClick(m, item);
    CheckClothes(m);
  }
  tav::ButtonGardHeightClick(m);
  CheckClothes(m);

  m.OdezhdaList = list;
  TAV_FUZZ_CHECK(tav::sohrClick(m));
  std::vector<std::string> saved;
  TAV_FUZZ_CHECK(tav::ReadLines("main.clo", saved, nullptr) && saved == list);
  TAV_FUZZ_CHECK(tav::ReadLines("main.clh", saved, nullptr) && saved == types);
  return 0;
}
