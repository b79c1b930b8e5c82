// Chat with other copies of the program through the shared file chat.txt.
#include "life/chat.h"

#include <sys/stat.h>

#include <time.h>

#include "platform/host.h"
#include "app/model.h"
#include "app/say.h"
#include "life/speech.h"
#include "app/profile_flows.h"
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
void TellOnce(Model& m, bool& told, const std::string& message) {
  if (told) return;
  told = true;
  m.host.ioError(message);
}

// Reads the newest line and, when another speaker wrote it, says it to her.
bool ReadAndAnswer(Model& m) {
  std::string error;
  const auto newest = ReadChatLine(ChatFile(), m.menu.OneLine, &error);
  if (!newest && !error.empty()) {
    TellOnce(m, m.chatReports.readFailureTold,
             error + ". Чат ждёт и пробует снова каждый такт; если имя файла неверно, исправьте его "
                     "в «Настроить чат» → «Файл чата...».");
    return false;
  }
  m.chatReports.readFailureTold = false;
  if (!newest) return true;  // the newest line is still being written: it is taken at a later tick
  std::string line = *newest;
  auto p = line.find(": ");
  const auto b = line.find(' ');
  if (m.menu.WriteName && (p == std::string::npos || b < p)) {
    // A line without a speaker's name is taken as the user's.
    line = m.win.UserNameEdit + ": " + line;
    p = line.find(": ");
  }
  if (m.menu.WriteName && line.substr(0, p) == m.hero.HeroineName) return true;
  m.win.UserNameEdit = m.menu.WriteName ? line.substr(0, p) : ToCp1251("Собеседник");
  RefreshUserName(m);
  SetReplika(m, m.menu.WriteName ? line.substr(p + 2) : line);
  SayClick(m);
  m.hero.ChatReplyPending = true;
  return true;
}

void WritePendingReply(Model& m) {
  const std::string line =
      m.menu.WriteName ? m.hero.HeroineName + ": " + m.dlg.LastReply : m.dlg.LastReply;
  // A file that cannot be written (a full disk, say) is reported and tried again at a later tick.
  std::string error;
  if (WriteChatLine(ChatFile(), line, m.menu.OneLine, &error)) {
    m.hero.ChatReplyPending = false;
    m.chatReports.writeFailureTold = false;
  } else {
    TellOnce(m, m.chatReports.writeFailureTold,
             error + ". Её ответ не потерян: программа запишет его, как только запись удастся.");
  }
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

void ChatTick(Model& m) {
  const int r = m.host.random(6);
  if (!m.menu.ChatRandom || r > 2) {
    if (m.menu.chat && !m.hero.ChatReplyPending && !ReadAndAnswer(m)) return;
    if (m.menu.chat && m.hero.ChatReplyPending) WritePendingReply(m);
    if (!m.menu.chat) SpontaneousSpeech(m);
  }
  ++m.hero.IdleTicks;
}

void chatClick(Model& m) {
  m.menu.chat = !m.menu.chat;
  m.win.ChatTime = m.menu.chat ? "5" : "30";
  m.timers.ChatTimer = m.menu.chat ? 5000 : 30000;
}

void OneLineClick(Model& m) { m.menu.OneLine = !m.menu.OneLine; }
void ChatRandomClick(Model& m) { m.menu.ChatRandom = !m.menu.ChatRandom; }
void WriteNameClick(Model& m) { m.menu.WriteName = !m.menu.WriteName; }

void FajlChataClick(Model& m) { m.host.showModal(ModalWindow::TChatFile); }

void ChatFileBrowseClick(Model& m) {
  const std::string path = m.host.chooseFile(FileDialog{});
  if (path.empty()) return;
  const auto name = ToCp1251Exact(path);
  if (!name || name->size() > 255) {
    m.host.ioError(NameCannotBeKept(path, "Файл чата остался прежним."));
    return;
  }
  m.win.Imya = *name;
}

}  // namespace tav
