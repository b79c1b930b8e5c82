// Fuzz target: start-up in a folder whose main.t10 and tav10.dat hold any bytes, then the save.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "app/model.h"
#include "app/startup.h"
#include "fuzz_support.h"
#include "app/profile_flows.h"
#include "profile/profile_record.h"


extern "C" int LLVMFuzzerInitialize(int*, char***) { return tav::fuzz::EnterWorkFolder(); }

// The input is the settings record followed by the personality record; a short input leaves one
// or both short, which start-up must set aside. Whatever start-up made of them, the save writes
// two whole records, which the next start reads without a complaint.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using tav::fuzz::WorkFolder;
  const std::string_view bytes(reinterpret_cast<const char*>(data), size);
  WorkFolder::Empty();
  const std::size_t split = std::min(bytes.size(), tav::kSettingsRecordSize);
  WorkFolder::Write("tav10.dat", bytes.substr(0, split));
  if (bytes.size() > split) WorkFolder::Write("main.t10", bytes.substr(split));

  tav::Model m = tav::fuzz::FreshModel::Make(tav::fuzz::Seed(bytes));
  tav::FormShow(m);
  TAV_FUZZ_CHECK(tav::sohrClick(m));
  TAV_FUZZ_CHECK(WorkFolder::Read("main.t10").size() == tav::kProfileRecordSize);
  TAV_FUZZ_CHECK(WorkFolder::Read("tav10.dat").size() == tav::kSettingsRecordSize);

  tav::Model second = tav::fuzz::FreshModel::Make(tav::fuzz::Seed(bytes));
  tav::FormShow(second);
  TAV_FUZZ_CHECK(tav::fuzz::FreshModel::Host().errors.empty());
  tav::FormClose(second);
  TAV_FUZZ_CHECK(WorkFolder::Read("main.t10").size() == tav::kProfileRecordSize);
  TAV_FUZZ_CHECK(WorkFolder::Read("tav10.dat").size() == tav::kSettingsRecordSize);
  return 0;
}
