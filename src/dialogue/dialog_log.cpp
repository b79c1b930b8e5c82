// The dialog log with the origin of each line kept beside it.
#include "dialogue/dialog_log.h"

#include <array>
#include <utility>

#include "text/cp1251.h"

namespace tav {

std::string OriginText(const LineOrigin& origin) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 11> kStages = {{
      {"reaction base", "Ответ из базы реплик, запись "},
      {"theme reply", "Фраза из тематической базы "},
      {"universal answer", "Универсальный ответ на вопрос из базы "},
      {"like question", "Ответ на вопрос «нравится ли тебе...» из базы "},
      {"empty phrase", "Пустая фраза (реплика не понята) из базы "},
      {"clock question", "Встроенный ответ на вопрос о времени или имени: "},
      {"state question", "Встроенный ответ о её состоянии: "},
      {"spoken command", "Ответ на просьбу: "},
      {"bad language", "Реакция на грубое слово: "},
      {"by herself", "Сказала сама, от скуки или по настроению: "},
      {"wardrobe", "Отказ надеть ещё одну вещь: "},
  }};
  for (const auto& [stage, text] : kStages) {
    if (origin.stage == stage) return std::string(text) + ToUtf8(origin.detail);
  }
  return {};
}

void DialogLog::append(std::string line, LineOrigin origin) {
  lines_.push_back(std::move(line));
  origins_.push_back(std::move(origin));
}

void DialogLog::clear() {
  lines_.clear();
  origins_.clear();
  ++clears_;
}

}  // namespace tav
