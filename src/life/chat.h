// Chat with other copies of the program through the shared file chat.txt.
#pragma once

#include <optional>
#include <string>

#include "life/clock.h"
#include "state/heroine_state.h"
#include "state/menu_switches.h"

namespace tav {

class Host;

// Which chat failures the user has been told of. The chat timer ticks every few seconds: each
// failure is told once and then retried silently, and told again only after the chat worked.
struct ChatReports {
  bool readFailureTold = false;
  bool writeFailureTold = false;
};

// The newest line of the chat file (the first in one-line mode), read from that end of the file so
// that a tick costs the same however long the file has grown; an empty file gives an empty line.
// Runs of zero bytes are skipped: a tail zero-filled by a power cut does not silence the chat. A last line without a line end is taken only once the file has been still for a second:
// another copy may be writing it, so until then there is nothing to take (nullopt, *error left
// empty). nullopt, with *error set, when the file is missing or cannot be read.
std::optional<std::string> ReadChatLine(const std::string& path, bool firstLine, std::string* error);
// Appends one line as a single write, starting a new line first when the file's last line has
// no line end; in one-line mode the file is replaced by the line. False, with *error set, when it
// could not be written; the file then holds no part of the line.
bool WriteChatLine(const std::string& path, const std::string& line, bool replace,
                   std::string* error = nullptr);

// Whether the chat timer's turn comes: always, or with a random interval at three draws of six.
bool ChatTurnComes(bool randomInterval, Host& host);
// A line of another speaker to answer: who wrote it (the user's name from then on) and what.
struct ChatMessage {
  std::string speaker;
  std::string text;
};
// Reads the newest line of the chat file. False when it cannot be read (told once, see
// ChatReports). Otherwise *message holds the line to answer, or nothing while the line is still
// being written or is her own. With names written, a line without one is the user's.
bool ReceiveChatLine(const HeroineState& h, const MenuSwitches& menu, const std::string& userName,
                     Host& host, ChatReports& reports, std::optional<ChatMessage>& message);
// Writes her pending reply, under her name when names are written; a reply that cannot be written
// stays pending for a later tick.
void SendChatReply(HeroineState& h, const MenuSwitches& menu, Host& host, ChatReports& reports,
                   const std::string& reply);

// "Говорить не с человеком, а с другими программами": chat speaks every 5 seconds, talk with the
// user every 30.
void SwitchChat(bool& chat, std::string& chatSeconds, TimerIntervals& timers);
// "Файл чата...": the window with the chat file's name.
void ShowChatFileWindow(Host& host);
// Its "Обзор...": a file whose name code page 1251 cannot keep is refused.
void ChooseChatFile(Host& host, std::string& chatFileName);

}  // namespace tav
