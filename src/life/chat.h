// Chat with other copies of the program through the shared file chat.txt.
#pragma once

#include <optional>
#include <string>

namespace tav {

struct Model;

// Which chat failures the user has been told of. The chat timer ticks every few seconds: each
// failure is told once and then retried silently, and told again only after the chat worked.
struct ChatReports {
  bool readFailureTold = false;
  bool writeFailureTold = false;
};

// One tick of the chat timer: maybe read and answer the newest line, write a pending reply,
// or (chat off) let her speak by herself; then the user has been idle one tick longer.
void ChatTick(Model& m);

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

void chatClick(Model& m);
void OneLineClick(Model& m);
void ChatRandomClick(Model& m);
void WriteNameClick(Model& m);
// "Файл чата...": the window with the chat file's name.
void FajlChataClick(Model& m);
// Its "Обзор..." button.
void ChatFileBrowseClick(Model& m);

}  // namespace tav
