// The reasons of failed file operations, in Russian: the system's own texts would be English.
#include "text/file_error.h"

#include <cerrno>

namespace tav {

std::string FailureReason(int err) {
  switch (err) {
    case ENOSPC: return "нет места на диске";
    case EACCES:
    case EPERM: return "нет доступа";
    case EROFS: return "диск доступен только для чтения";
    case ENOENT: return "нет такого файла или папки";
    case EISDIR: return "это папка";
    case EIO: return "ошибка ввода-вывода";
    case EDQUOT: return "превышена квота диска";
    case ENAMETOOLONG: return "слишком длинное имя";
    case ENOTDIR: return "в пути вместо папки стоит файл";
    case EMFILE:
    case ENFILE: return "открыто слишком много файлов";
    // The system's own text would be English: the number at least lets the cause be looked up.
    default: return "системная ошибка номер " + std::to_string(err);
  }
}

}  // namespace tav
