// Why a file operation failed, in the words the program's messages use.
#pragma once

#include <string>

namespace tav {

// Paths are the operating system's (UTF-8) paths. Error texts are UTF-8, for the user, and name
// the file ("Не удалось записать файл «main.t10»: нет места на диске").

// Why an operation failed, from the system's error number, in the words of those texts.
std::string FailureReason(int err);

}  // namespace tav
