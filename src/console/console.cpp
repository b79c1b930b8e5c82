// The console protocol: phrases, commands, and the order in which a step's output is printed.
#include "console/console.h"

#include "app/model.h"
#include "app/startup.h"
#include "app/timers.h"
#include "console/arguments.h"
#include "console/console_host.h"
#include "app/fields.h"
#include "app/named_lists.h"
#include "app/operations.h"
#include "app/say.h"
#include "app/profile_flows.h"
#include "text/cp1251.h"

namespace tav {
namespace {

// Cuts at the first blank only; further blanks stay in the second part, so values and paths can
// contain them.
std::pair<std::string, std::string> SplitFirst(const std::string& text) {
  const auto blank = text.find(' ');
  if (blank == std::string::npos) return {text, {}};
  return {text.substr(0, blank), text.substr(blank + 1)};
}

}  // namespace

Console::Console(Model& model, ConsoleHost& host, std::ostream& out)
    : m_(model), host_(host), out_(out) {
  // The host needs the model before any modal window is shown, since showModal sets window
  // controls through it.
  host_.attach(model);
}

void Console::start() {
  FormShow(m_);
  flush();
}

bool Console::handleLine(std::string line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
  // Must be tested before the single slash. A doubled slash lets a phrase begin with one: "//x" is
  // said as "/x".
  if (line.rfind("//", 0) == 0) {
    say(line.substr(1));
  } else if (!line.empty() && line[0] == '/') {
    command(line);
  } else {
    say(line);
  }
  // Runs after every line, including refused commands and /quit, so their output appears before
  // the caller learns that the program ends.
  flush();
  return !quit_;
}

// The index is not checked; it must lie within TimerTable().
void Console::tick(std::size_t timer) {
  TimerTable()[timer].tick(m_);
  flush();
}

void Console::close() {
  FormClose(m_);
  flush();
}

void Console::say(const std::string& utf8Phrase) {
  // The phrase is stored before the check, so it replaces the previous one even when saying is
  // disabled.
  SetReplika(m_, ToCp1251(utf8Phrase));
  if (!m_.SayEnabled) {
    answer("! say is disabled");
    return;
  }
  SayClick(m_);
}

// An early return with answer only queues the error text; handleLine prints it in its flush.
void Console::command(const std::string& line) {
  const auto [name, rest] = SplitFirst(line);
  if (name == "/op") {
    const auto [opName, args] = SplitFirst(rest);
    const Operation* op = FindOperation(opName);
    if (op == nullptr) return answer("! unknown operation: " + opName);
    // The host holds the arguments while the operation runs, so a file, colour or window request
    // made by it can take them as its reply. They are emptied afterwards so that unused ones
    // cannot answer a dialog of a later command.
    host_.setArguments(args);
    op->run(m_, args);
    host_.setArguments({});
    if (m_.quitRequested) quit_ = true;
  } else if (name == "/tick") {
    const auto words = SplitWords(rest);
    if (words.empty() || words.size() > 2) return answer("! usage: /tick TIMER [N]");
    const TimerKind* timer = FindTimer(words[0]);
    if (timer == nullptr) return answer("! unknown timer: " + words[0]);
    long count = 1;
    if (words.size() == 2) {
      char* end = nullptr;
      count = std::strtol(words[1].c_str(), &end, 10);
      // The number must fill the whole word: "3x" is refused, and 0 is accepted but runs no tick.
      if (*end != '\0' || count < 0) return answer("! not a count: " + words[1]);
    }
    for (long i = 0; i < count; ++i) timer->tick(m_);
  } else if (name == "/set") {
    const auto [field, value] = SplitFirst(rest);
    const Field* f = FindField(field);
    if (f == nullptr) return answer("! unknown field: " + field);
    if (!f->set(m_, value)) answer("! not a value of " + field + ": " + value);
  } else if (name == "/get") {
    const Field* f = FindField(rest);
    if (f == nullptr) return answer("! unknown field: " + rest);
    answer(f->name + "=" + f->get(m_));
  } else if (name == "/state") {
    for (const auto& f : Fields()) answer(f.name + "=" + f.get(m_));
  } else if (name == "/list") {
    const auto list = ListLines(m_, rest);
    if (!list) return answer("! unknown list: " + rest);
    for (const auto& item : *list) answer(ToUtf8(item));
  } else if (name == "/random") {
    // Values are collected first and queued only when all are valid, so "/random 1 2 x" queues
    // nothing.
    std::vector<std::int64_t> values;
    for (const auto& word : SplitWords(rest)) {
      char* end = nullptr;
      const long long v = std::strtoll(word.c_str(), &end, 10);
      if (*end != '\0' || word.empty()) return answer("! not a number: " + word);
      values.push_back(v);
    }
    host_.queueDraws(values);
  } else if (name == "/echo") {
    answer(rest);
  } else if (name == "/save") {
    sohrClick(m_);
  } else if (name == "/quit") {
    QuitClick(m_);
    quit_ = true;
  } else if (name == "/help") {
    if (rest == "ops") {
      for (const auto& op : Operations()) {
        answer(op.arguments.empty() ? op.name : op.name + " " + op.arguments);
      }
    } else {
      answer("phrases; /op HANDLER [ARGS]; /tick TIMER [N]; /set NAME VALUE; /get NAME; /state;");
      answer("/list NAME; /random V...; /echo TEXT; /save; /quit; /help ops");
      answer("/list situation.NAME lists a situation list (Tvorch alone is the keyword table)");
    }
  } else {
    answer("! unknown command: " + name);
  }
}

// Answers wait here until flush, which prints them after the dialog lines, protocol lines and host
// messages of the same step.
void Console::answer(const std::string& line) { answers_ += line + "\n"; }

void Console::flush() {
  const auto& log = m_.Dialog.lines();
  // Length alone cannot reveal a clear. If 5 lines were printed, the log was cleared and 7 new
  // ones came, a size of 7 would look like 2 new lines; the changed clear count resets the
  // position so that all 7 are printed.
  if (m_.Dialog.clears() != dialogClears_) {
    dialogClears_ = m_.Dialog.clears();
    dialogSeen_ = 0;
  }
  for (std::size_t i = dialogSeen_; i < log.size(); ++i) out_ << ToUtf8(log[i]) << '\n';
  dialogSeen_ = log.size();
  for (std::size_t i = protocolSeen_; i < m_.protokol.size(); ++i) {
    out_ << "* " << ToUtf8(m_.protokol[i]) << '\n';
  }
  protocolSeen_ = m_.protokol.size();
  // Taking the messages also empties the host's list, so each is printed once.
  for (const auto& message : host_.takeMessages()) out_ << message << '\n';
  out_ << answers_;
  answers_.clear();
  out_.flush();
}

}  // namespace tav
