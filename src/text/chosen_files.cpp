// What the user is told when a file chosen in a dialog cannot be taken.
#include "text/chosen_files.h"

namespace tav {

std::string NameCannotBeKept(const std::string& path, std::string_view kept) {
  return "Программа не может запомнить имя файла «" + path +
         "»: оно длиннее 255 знаков или в нём есть знаки, которых нет в кодировке Windows-1251. " +
         std::string(kept) + " Переименуйте файл или выберите другой.";
}

std::string NotAPicture(const std::string& path, std::string_view kept) {
  return "Файл «" + path + "» не удалось открыть как картинку. " + std::string(kept) +
         " Подойдёт картинка BMP, ICO, EMF или WMF.";
}

}  // namespace tav
