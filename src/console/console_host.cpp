// The console's answers to the core.
#include "console/console_host.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "app/model.h"
#include "console/arguments.h"
#include "picture/metafile.h"
#include "app/fields.h"
#include "app/window_controls.h"
#include "text/cp1251.h"
#include "text/file_read.h"

namespace tav {
namespace {

const char* ModalCaption(ModalWindow window) {
  switch (window) {
    case ModalWindow::TChangeYourName: return "Введите свое имя";
    case ModalWindow::Tnewface: return "Новая героиня";
    case ModalWindow::TGarderob: return "Гардероб";
    case ModalWindow::TOboiForm: return "Оформление";
    case ModalWindow::TColors: return "Цвета комнаты";
    case ModalWindow::TSkorostForm: return "Скорость протекания процессов";
    case ModalWindow::TRaznicaRepl: return "Ключевые слова";
    case ModalWindow::TChatFile: return "Файл чата";
    case ModalWindow::TAboutProg: return "О программе";
    case ModalWindow::Tzapiska: return "Записка";
  }
  return "";
}

}  // namespace

ConsoleHost::ConsoleHost(std::optional<std::uint64_t> seed, std::optional<LocalTime> fixedNow)
    : seed_(seed), fixedNow_(fixedNow) {
  // Called in the body, when seed_ is already set, because randomize chooses its source by it.
  randomize();
}

// The result lies within 0 to n - 1, or is 0 when n is not positive, in which case no queued draw
// is used up. Queued values come before the generator.
int ConsoleHost::random(int n) {
  if (n <= 0) return 0;
  if (!queued_.empty()) {
    const std::int64_t v = queued_.front();
    queued_.pop_front();
    // The remainder of a negative number is negative or zero, hence the added n: for n = 6, -1
    // gives -1 + 6 = 5, and 14 gives 2.
    return static_cast<int>(((v % n) + n) % n);
  }
  return std::uniform_int_distribution<int>(0, n - 1)(generator_);
}

void ConsoleHost::randomize() {
  // With a fixed seed each call restarts the same sequence, which keeps runs repeatable. Queued
  // draws are not touched.
  if (seed_) {
    generator_.seed(*seed_);
  } else {
    generator_.seed(static_cast<std::uint64_t>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
  }
}

LocalTime ConsoleHost::now() {
  if (fixedNow_) return *fixedNow_;
  const std::time_t t = std::time(nullptr);
  std::tm tm{};
  localtime_r(&t, &tm);
  // std::tm counts years from 1900 and months from 0, while LocalTime holds the calendar numbers.
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_wday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

bool ConsoleHost::isPicture(const std::string& path) {
  std::string error;
  const auto bytes = ReadWholeFile(path, &error);
  // An unreadable file simply counts as no picture; its error text is not reported.
  return bytes && IsShowablePicture(*bytes);
}

std::string ConsoleHost::chooseFile(const FileDialog&) {
  // The whole argument text is the path, so blanks need no quotes. It is used up here: a second
  // file request in the same command gets an empty path, which callers treat as cancelled.
  std::string path = arguments_;
  arguments_.clear();
  return path;
}

// The colour comes as "#RRGGBB" in the command's arguments; nothing means cancelled.
std::optional<std::int32_t> ConsoleHost::chooseColour(std::int32_t) {
  const std::string text = std::exchange(arguments_, {});
  unsigned r = 0, g = 0, b = 0;
  char tail = 0;
  // The extra %c catches a trailing character by raising the conversion count to 4. The length
  // test catches short input: "#11223" still converts three numbers, but has only 6 characters.
  if (std::sscanf(text.c_str(), "#%2x%2x%2x%c", &r, &g, &b, &tail) != 3 || text.size() != 7) {
    if (!text.empty()) messages_.push_back("! not a colour: " + text);
    return std::nullopt;
  }
  // Red goes into the lowest byte: "#FF8000" becomes 255 + 128 * 256 + 0 = 33023, or 0x0080FF.
  return static_cast<std::int32_t>(r | (g << 8) | (b << 16));
}

ModalClose ConsoleHost::showModal(ModalWindow window) {
  messages_.push_back(std::string("# ") + ModalCaption(window));
  ModalClose close = ModalClose::Ok;
  // Pairs are applied in the order written, and an unknown control is reported without stopping
  // the rest. The window closes with Ok unless close=box is given.
  for (const auto& [key, value] : ParseKeyValues(arguments_)) {
    if (key == "close") {
      close = value == "box" ? ModalClose::CloseBox : ModalClose::Ok;
    } else if (model_ == nullptr || !SetWindowControl(*model_, window, key, value)) {
      messages_.push_back("! unknown control: " + key);
    }
  }
  arguments_.clear();
  return close;
}

// Only the field matching the question's kind is filled. The callback runs before this function
// returns, so the caller's next statement already sees its effects.
void ConsoleHost::ask(const Question& question, std::function<void(const Answer&)> answered) {
  Answer answer;
  switch (question.kind) {
    case Question::Kind::File: answer.path = chooseFile(question.file); break;
    case Question::Kind::Colour: answer.colour = chooseColour(question.colour); break;
    case Question::Kind::Window: answer.close = showModal(question.window); break;
  }
  answered(answer);
}

void ConsoleHost::showWindow(const std::string& caption) { messages_.push_back("# " + caption); }

void ConsoleHost::ioError(const std::string& message) { messages_.push_back("! " + message); }

void ConsoleHost::queueDraws(const std::vector<std::int64_t>& values) {
  // Appended at the end while random takes from the front, so several /random commands are used in
  // the order given.
  queued_.insert(queued_.end(), values.begin(), values.end());
}

std::vector<std::string> ConsoleHost::takeMessages() { return std::exchange(messages_, {}); }

std::optional<LocalTime> ParseLocalTime(const std::string& text) {
  std::tm tm{};
  int consumed = 0;
  // %n stores how many characters were read and does not count among the six conversions.
  // Comparing it with the length refuses text after the seconds.
  if (std::sscanf(text.c_str(), "%d-%d-%d %d:%d:%d%n", &tm.tm_year, &tm.tm_mon, &tm.tm_mday,
                  &tm.tm_hour, &tm.tm_min, &tm.tm_sec, &consumed) != 6 ||
      static_cast<std::size_t>(consumed) != text.size()) {
    return std::nullopt;
  }
  // Copied before tm is shifted to the conventions of mktime. The weekday is 0 only until mktime
  // has worked it out: for 2024-01-01, tm_year becomes 124, tm_mon 0, and the weekday 1, a Monday.
  LocalTime t{tm.tm_year, tm.tm_mon, tm.tm_mday, 0, tm.tm_hour, tm.tm_min, tm.tm_sec};
  tm.tm_year -= 1900;
  tm.tm_mon -= 1;
  // A negative value leaves it to the library to decide whether summer time applies.
  tm.tm_isdst = -1;
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > 31 || t.hour > 23 || t.minute > 59 ||
      t.second > 59 || std::mktime(&tm) == -1) {
    return std::nullopt;
  }
  t.weekday = tm.tm_wday;
  return t;
}

}  // namespace tav
