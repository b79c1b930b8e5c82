// The reaction base and the dialog log as files the user chooses, and learning a dialog from a file.
#include "bases/dialog_files.h"

#include "platform/host.h"
#include "app/model.h"
#include "dialogue/reaction_file.h"
#include "app/dialogue_operations.h"
#include "app/say.h"
#include "text/cp1251.h"
#include "text/atomic_write.h"
#include "text/file_read.h"

namespace tav {
namespace {

// The base's own file name serves as the first filter pattern, and no default extension is set
// here, unlike in TextDialog.
FileDialog BaseDialog(bool save) {
  FileDialog d;
  d.save = save;
  d.filters = {{"Основная база реплик", "reacword.wrd"}, {"Все файлы (*.*)", "*"}};
  return d;
}

FileDialog TextDialog(bool save) {
  FileDialog d;
  d.save = save;
  d.filters = {{save ? "Текстовые файлы (*.txt)" : "Текстовые документы (*.txt)", "*.txt"},
               {"Все файлы (*.*)", "*"}};
  if (save) d.defaultExtension = "txt";
  return d;
}

// An empty path means the choice was cancelled, so nothing is written or reported. A failed write
// only produces a message; the lines are read-only here and stay in memory.
void SaveList(Model& m, const FileDialog& dialog, const std::vector<std::string>& lines) {
  const std::string path = m.host.chooseFile(dialog);
  if (path.empty()) return;
  std::string error;
  if (!WriteLines(path, lines, &error)) m.host.ioError(error + ". Диалог не сохранён.");
}

// A line of three dashes or more starts a new dialog; these lines are not utterances.
bool Skipped(const std::string& line) { return line.empty() || line == "0" || line == "1" || line == " "; }

// The log is cleared after NewDialog, so anything that call may add to it goes too.
void StartAfresh(Model& m) {
  NewDialog(m);
  m.Dialog.clear();
}

}  // namespace

void N22Click(Model& m) {
  const std::string path = m.host.chooseFile(BaseDialog(false));
  if (path.empty()) return;
  std::string error;
  // basesInMemory is left alone here: its fields describe reacword.wrd, while the user may choose
  // another file.
  if (!ReadReactionBase(path, m.Reacword.entries(), &error)) m.host.ioError(error + ". База реплик осталась прежней.");
}

void N21Click(Model& m) {
  const std::string path = m.host.chooseFile(BaseDialog(true));
  if (path.empty()) return;
  std::string error;
  if (!WriteReactionBase(path, m.Reacword.entries(), &error)) {
    m.host.ioError(error + ". База реплик в нём не сохранена.");
  }
}

void SaveRazgovorClick(Model& m) { SaveList(m, TextDialog(true), m.Dialog.lines()); }

void PokazatReacwordClick(Model& m) { m.host.showWindow("Данные, формирующие образ Тавиолы 1.0"); }
void DannyePokazatClick(Model& m) { PokazatReacwordClick(m); }

void MustSaveClick(Model& m) { m.menu.MustSave = !m.menu.MustSave; }

bool BeginDialogLearning(Model& m, DialogLearning& learning) {
  learning = {};
  const std::string path = m.host.chooseFile(TextDialog(false));
  if (path.empty()) return false;
  // Reached only once a file is chosen, so cancelling keeps the current dialog and both switches
  // as they were.
  StartAfresh(m);
  m.menu.AutoTeach = true;
  m.menu.TeachRezhim = true;
  std::string error;
  // On failure active is still false, so FinishDialogLearning would return at once and leave
  // TeachRezhim on, which is why the message tells the user to switch it off.
  if (!ReadLines(path, learning.lines, &error)) {
    m.host.ioError(error +
                   ". Диалог не выучен. «Режим обучающего диалога» остался включённым, а в нём она не "
                   "отвечает: выключите его в меню «Настройки».");
    return false;
  }
  learning.active = true;
  return true;
}

// Separators and skipped lines use up count as well, so progress can be measured in file lines.
// With 2500 lines and a count of 1000, three calls take 1000, 1000 and 500 lines and return true,
// true and false.
bool LearnDialogLines(Model& m, DialogLearning& learning, std::size_t count) {
  for (; count > 0 && learning.next < learning.lines.size(); --count) {
    const std::string& line = learning.lines[learning.next++];
    if (line.size() >= 3 && line.compare(0, 3, "---") == 0) {
      StartAfresh(m);
    } else if (!Skipped(line)) {
      // SayClick is given no text, so the phrase has to be set first.
      SetReplika(m, line);
      SayClick(m);
    }
  }
  return learning.next < learning.lines.size();
}

void FinishDialogLearning(Model& m, DialogLearning& learning) {
  // This guard makes a second call harmless: the closing line is added to the log once per
  // learning. AutoTeach is not switched back here.
  if (!learning.active) return;
  learning.active = false;
  m.menu.TeachRezhim = false;
  m.Dialog.append(ToCp1251("[Диалог выучен!]"));
}

void DialogIzFailaClick(Model& m) {
  DialogLearning learning;
  if (!BeginDialogLearning(m, learning)) return;
  // The body is empty because the call itself advances learning.next; it ends when no line is
  // left.
  while (LearnDialogLines(m, learning, 1000)) {
  }
  FinishDialogLearning(m, learning);
}

}  // namespace tav
