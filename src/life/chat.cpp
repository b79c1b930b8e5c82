// Chat with other copies of the program through the shared file chat.txt.
#include "life/chat.h"

#include <sys/stat.h>

#include <time.h>

#include "platform/host.h"
#include "text/chosen_files.h"
#include "text/cp1251.h"
#include "text/edge_lines.h"
#include "text/file_names.h"
#include "text/append_line.h"
#include "text/atomic_write.h"

namespace tav {
namespace {

// The chat always uses this file of the working folder, whatever name the chat-file window keeps
// (and whatever the letter case of the name the folder holds it under).
std::string ChatFile() { return ExistingName("chat.txt"); }

// Whether the file has not been modified during the last second. Whole seconds would not do: a
// line written a fifth of a second ago looks a second old once the clock passes a second's edge.
bool StillForASecond(const std::string& path) {
  struct stat st {};
  if (stat(path.c_str(), &st) != 0) return false;
  timespec now{};
  clock_gettime(CLOCK_REALTIME, &now);
  const auto nanos = [](const timespec& t) {
    return static_cast<long long>(t.tv_sec) * 1'000'000'000LL + t.tv_nsec;
  };
  return nanos(now) - nanos(st.st_mtim) >= 1'000'000'000LL;
}

// Tells the user of a chat failure unless already told since the chat last worked. Marked told
// first: the message box may stay open while the timers keep firing.
void TellOnce(Host& host, bool& told, const std::string& message) {
  if (told) return;
  told = true;
  host.ioError(message);
}

}  // namespace

std::optional<std::string> ReadChatLine(const std::string& path, bool firstLine, std::string* error) {
  // Read from the end it is after: copies append to this file all day and nobody empties it.
  const auto line = firstLine ? ReadFirstLine(path, error) : ReadLastLine(path, error);
  if (!line) return std::nullopt;
  if (line->none) return std::string();
  // Only the last line can be unfinished, and only the one wanted matters: another line in its
  // place would be answered instead of it, and the reply would leave it unanswered for good.
  const bool wantsLast = !firstLine || line->only;
  if (wantsLast && !line->ended && !StillForASecond(path)) return std::nullopt;
  return line->text;
}

bool WriteChatLine(const std::string& path, const std::string& line, bool replace,
                   std::string* error) {
  if (replace) return WriteLines(path, {line}, error);
  return AppendLine(path, line, error);
}

bool ChatTurnComes(bool randomInterval, Host& host) {
  const int r = host.random(6);
  return !randomInterval || r > 2;
}

bool ReceiveChatLine(const HeroineState& h, const MenuSwitches& menu, const std::string& userName,
                     Host& host, ChatReports& reports, std::optional<ChatMessage>& message) {
  message.reset();
  std::string error;
  const auto newest = ReadChatLine(ChatFile(), menu.OneLine, &error);
  if (!newest && !error.empty()) {
    TellOnce(host, reports.readFailureTold,
             error + ". Чат ждёт и пробует снова каждый такт; если имя файла неверно, исправьте его "
                     "в «Настроить чат» → «Файл чата...».");
    return false;
  }
  reports.readFailureTold = false;
  if (!newest) return true;  // the newest line is still being written: it is taken at a later tick
  std::string line = *newest;
  auto p = line.find(": ");
  const auto b = line.find(' ');
  if (menu.WriteName && (p == std::string::npos || b < p)) {
    // A line without a speaker's name is taken as the user's.
    line = userName + ": " + line;
    p = line.find(": ");
  }
  if (menu.WriteName && line.substr(0, p) == h.HeroineName) return true;
  if (menu.WriteName) {
    message = ChatMessage{line.substr(0, p), line.substr(p + 2)};
  } else {
    message = ChatMessage{ToCp1251("Собеседник"), line};
  }
  return true;
}

void SendChatReply(HeroineState& h, const MenuSwitches& menu, Host& host, ChatReports& reports,
                   const std::string& reply) {
  const std::string line = menu.WriteName ? h.HeroineName + ": " + reply : reply;
  // A file that cannot be written (a full disk, say) is reported and tried again at a later tick.
  std::string error;
  if (WriteChatLine(ChatFile(), line, menu.OneLine, &error)) {
    h.ChatReplyPending = false;
    reports.writeFailureTold = false;
  } else {
    TellOnce(host, reports.writeFailureTold,
             error + ". Её ответ не потерян: программа запишет его, как только запись удастся.");
  }
}

void SwitchChat(bool& chat, std::string& chatSeconds, TimerIntervals& timers) {
  chat = !chat;
  chatSeconds = chat ? "5" : "30";
  timers.ChatTimer = chat ? 5000 : 30000;
}

void ShowChatFileWindow(Host& host) { host.showModal(ModalWindow::TChatFile); }

void ChooseChatFile(Host& host, std::string& chatFileName) {
  const std::string path = host.chooseFile(FileDialog{});
  if (path.empty()) return;
  const auto name = ToCp1251Exact(path);
  if (!name || name->size() > 255) {
    host.ioError(NameCannotBeKept(path, "Файл чата остался прежним."));
    return;
  }
  chatFileName = *name;
}

}  // namespace tav
