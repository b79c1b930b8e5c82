// The fields of main.t10 and tav10.dat against the model's, as one table of check marks and the few
// fields that need more than a copy.
#include "app/record_fields.h"

#include <cstdint>
#include <string>

#include "app/dialogue_operations.h"
#include "app/model.h"
#include "app/profile_flows.h"
#include "app/view_mode.h"
#include "appearance/decoration.h"
#include "appearance/face.h"
#include "appearance/wardrobe.h"
#include "bases/bases_in_memory.h"
#include "text/decimal.h"

namespace tav {
namespace {

constexpr std::size_t kNameLength = 30;

// A check mark kept in main.t10.
struct Flag {
  bool ProfileRecord::*record;
  bool MenuSwitches::*menu;
  bool saveAs;  // a personality saved under another name stores it too
};

// The eight, in the record's order. Only the outfit switch follows the menu when the personality is
// saved under another name: the others stay as the record was opened with.
constexpr Flag kProfileFlags[] = {
    {&ProfileRecord::vestiprotokol, &MenuSwitches::vestiprotokol, false},
    {&ProfileRecord::bathshtora, &MenuSwitches::bathshtora, false},
    {&ProfileRecord::zagrsamost, &MenuSwitches::zagrsamost, false},
    {&ProfileRecord::showoboi, &MenuSwitches::showoboi, false},
    {&ProfileRecord::Teach, &MenuSwitches::Teach, false},
    {&ProfileRecord::ReacTeach, &MenuSwitches::ReacTeach, false},
    {&ProfileRecord::MustSave, &MenuSwitches::MustSave, false},
    {&ProfileRecord::OdnaOdezhda, &MenuSwitches::OdnaOdezhda, true},
};

// The plain check marks of tav10.dat. Its ReacTeach is set apart: switching teaching on reads the
// bases, and the settings leave the base's two menu items as they are.
struct SettingsFlag {
  bool SettingsRecord::*record;
  bool MenuSwitches::*menu;
};
constexpr SettingsFlag kSettingsFlagsBeforeTeaching[] = {
    {&SettingsRecord::zagrsamost, &MenuSwitches::zagrsamost}, {&SettingsRecord::WriteName, &MenuSwitches::WriteName},
    {&SettingsRecord::OneLine, &MenuSwitches::OneLine},       {&SettingsRecord::ChatRandom, &MenuSwitches::ChatRandom},
    {&SettingsRecord::Teach, &MenuSwitches::Teach},
};
constexpr SettingsFlag kSettingsFlagsAfterTeaching[] = {
    {&SettingsRecord::AutoTeach, &MenuSwitches::AutoTeach},
    {&SettingsRecord::PoluNewRepl, &MenuSwitches::PoluNewRepl},
    {&SettingsRecord::NewVariantRepl, &MenuSwitches::NewVariantRepl},
    {&SettingsRecord::MustSave, &MenuSwitches::MustSave},
    {&SettingsRecord::SleepSay, &MenuSwitches::SleepSay},
};

// An edit that does not hold a number keeps what the record last held.
std::int32_t NumberOr(const std::string& text, std::int32_t previous) {
  return ParseDecimal(text).value_or(previous);
}

std::int32_t ViewModeOf(const MenuSwitches& menu) {
  return (menu.showroom ? 2 : 0) + (menu.showparametr ? 1 : 0);
}

}  // namespace

void StoreProfile(const Model& m, ProfileRecord& r, RecordFlow flow) {
  r.heroineName = m.hero.HeroineName;
  r.userName = m.win.UserNameEdit.substr(0, kNameLength);
  r.colours = m.roomColours;
  for (const Flag& f : kProfileFlags) {
    if (flow == RecordFlow::MainSave || f.saveAs) r.*f.record = m.menu.*f.menu;
  }
  r.face = (m.win.FaceNumber >= 1 && m.win.FaceNumber <= 35) ? m.win.FaceNumber : 36;
  r.params = m.hero.params();
  for (int g = 0; g < kVariantGroups; ++g) r.wardrobe[static_cast<std::size_t>(g)] = ChosenVariant(m, g);
}

void ApplyProfile(Model& m, const ProfileRecord& r, RecordFlow flow, const std::function<void()>& outfits) {
  m.hero.HeroineName = r.heroineName.substr(0, kNameLength);
  m.win.UserNameEdit = r.userName;
  RefreshUserName(m);
  ApplyStoredFace(m);
  m.hero.setParams(r.params);
  GarderPrimenClick(m);
  ApplyStoredVariants(m, r.wardrobe);
  if (outfits) outfits();
  ApplyStoredColours(m);
  ApplyStoredDecoration(m, flow == RecordFlow::Startup);
  for (const Flag& f : kProfileFlags) m.menu.*f.menu = r.*f.record;
  // The base's file commands follow the record's teaching switch.
  m.menu.N21Enabled = m.menu.N22Enabled = r.ReacTeach;
  SetCaption(m);
}

void StoreSettings(const Model& m, SettingsRecord& s) {
  s.speed = m.win.Skorost;
  s.chatInterval = NumberOr(m.win.ChatTime, s.chatInterval);
  s.kolvoAll = NumberOr(m.win.KolvoAll, s.kolvoAll);
  s.kolvo = NumberOr(m.win.Kolvo, s.kolvo);
  for (const SettingsFlag& f : kSettingsFlagsBeforeTeaching) s.*f.record = m.menu.*f.menu;
  s.ReacTeach = m.menu.ReacTeach;
  for (const SettingsFlag& f : kSettingsFlagsAfterTeaching) s.*f.record = m.menu.*f.menu;
  s.chatFile = m.win.Imya;
  s.width = m.win.Width;
  s.height = m.win.Height;
  s.lichnbase = m.menu.lichnbase;
  s.currentGame = m.win.etaigra;
  s.viewMode = ViewModeOf(m.menu);
}

void ApplySettings(Model& m, const SettingsRecord& s) {
  m.win.Imya = s.chatFile;
  m.win.Skorost = s.speed < 0 ? 0 : (s.speed > 5 ? 5 : s.speed);  // a track bar of 0..5
  m.win.ChatTime = std::to_string(s.chatInterval);
  m.win.KolvoAll = std::to_string(s.kolvoAll);
  m.win.Kolvo = std::to_string(s.kolvo);
  for (const SettingsFlag& f : kSettingsFlagsBeforeTeaching) m.menu.*f.menu = s.*f.record;
  // Teaching switched on here needs the bases in memory as much as from the menu: the exit's
  // save would otherwise write lists it never read over reacword.wrd and main.sbj.
  const bool teachingWasOn = m.menu.ReacTeach;
  m.menu.ReacTeach = s.ReacTeach;
  if (m.menu.ReacTeach && !teachingWasOn) LoadTeachingBases(m);
  for (const SettingsFlag& f : kSettingsFlagsAfterTeaching) m.menu.*f.menu = s.*f.record;
  m.win.Width = s.width;
  m.win.Height = s.height;
  m.menu.lichnbase = s.lichnbase;
  m.win.etaigra = s.currentGame;
  m.menu.showroom = s.viewMode != 0 && s.viewMode != 1;
  m.menu.showparametr = s.viewMode != 0 && s.viewMode != 2;
  smenavidaClick(m);
  if (!m.menu.showroom && !m.menu.showparametr) {
    m.layout.Dialog.width = m.win.Width - 16;
    m.layout.Replika.width = m.win.Width - 95;
    m.layout.Say.left = m.win.Width - 87;
  }
  podgonkaClick(m);
}

}  // namespace tav
