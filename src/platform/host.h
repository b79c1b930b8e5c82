// The one seam between the core and its platform: chance, time, pictures, dialogs and messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tav {

struct LocalTime {
  int year = 2000;
  int month = 1;    // 1..12
  int day = 1;      // 1..31
  int weekday = 6;  // 0 = Sunday .. 6 = Saturday
  int hour = 0;
  int minute = 0;
  int second = 0;
};

// One filter of a file dialog: the caption the user sees and its patterns ("*.t10").
struct FileFilter {
  std::string caption;  // UTF-8
  std::string patterns;
};

struct FileDialog {
  bool save = false;
  std::vector<FileFilter> filters;
  std::string defaultExtension;  // "t10", or empty
};

// The modal windows an operation may show in its middle. The window edits the model's own
// values (its controls live in the model) and answers how it was closed.
enum class ModalWindow {
  TChangeYourName,
  Tnewface,
  TGarderob,
  TOboiForm,
  TColors,
  TSkorostForm,
  TRaznicaRepl,
  TChatFile,
  TAboutProg,
  Tzapiska,
};

enum class ModalClose { Ok, CloseBox };

// Texts that cross this seam (paths, captions, messages) are UTF-8.
class Host {
 public:
  virtual ~Host() = default;

  // A uniform draw from 0..n-1 (n > 0).
  virtual int random(int n) = 0;
  // "Seed the generator from the clock".
  virtual void randomize() = 0;
  virtual LocalTime now() = 0;

  virtual bool isPicture(const std::string& path) = 0;

  // The chosen path, or empty when the user cancelled.
  virtual std::string chooseFile(const FileDialog& dialog) = 0;
  // The colour dialog, opened on `initial` (0x00BBGGRR); nullopt when the user cancelled.
  virtual std::optional<std::int32_t> chooseColour(std::int32_t initial) = 0;
  virtual ModalClose showModal(ModalWindow window) = 0;
  // A non-modal window of the program is shown (by its caption).
  virtual void showWindow(const std::string& caption) = 0;

  // The standard input/output error message box.
  virtual void ioError(const std::string& message) = 0;
};

}  // namespace tav
