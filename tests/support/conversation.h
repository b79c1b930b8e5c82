// A model with a scripted platform, ready for turns of conversation in tests.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/model.h"
#include "app/say.h"
#include "fake_host.h"
#include "text/cp1251.h"

namespace tav::testing {

class Conversation : public ::testing::Test {
 protected:
  Conversation() : m(host) {
    m.hero.HeroineName = ToCp1251("Тавиола 1.0");
    m.hero.UserName = ToCp1251("Человек");
    m.menu.WriteName = false;
    m.dlg.LastMatchIndex = -1;
    m.tables = MakeBuiltinTables();  // start-up fills them
  }

  // Says a phrase typed in UTF-8.
  void say(const std::string& utf8) {
    SetReplika(m, ToCp1251(utf8));
    SayClick(m);
  }
  std::string reply() const { return ToUtf8(m.dlg.LastReply); }
  std::vector<std::string> log() const {
    std::vector<std::string> out;
    for (const auto& line : m.Dialog.lines()) out.push_back(ToUtf8(line));
    return out;
  }
  static std::vector<std::string> Cp(const std::vector<std::string>& utf8) {
    std::vector<std::string> out;
    for (const auto& line : utf8) out.push_back(ToCp1251(line));
    return out;
  }
  static std::vector<std::string> Utf8(const std::vector<std::string>& cp) {
    std::vector<std::string> out;
    for (const auto& line : cp) out.push_back(ToUtf8(line));
    return out;
  }
  static std::vector<std::string> Utf8(const ReactionList& cp) { return Utf8(cp.lines()); }
  static std::vector<std::string> Utf8(const ReactionBase& cp) { return Utf8(cp.lines()); }
  // Every theme list holds one phrase naming it, so a reply shows which list it came from.
  void nameEveryThemeList() {
    for (int b = 0; b < kThemeBaseCount; ++b) {
      m.themes[static_cast<std::size_t>(b)].MemoGood = {ThemeBaseName(b) + ".good"};
      m.themes[static_cast<std::size_t>(b)].MemoBad = {ThemeBaseName(b) + ".bad"};
    }
  }

  FakeHost host;
  Model m;
};

}  // namespace tav::testing
