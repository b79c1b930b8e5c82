// Russian names of days and months and the time and date formats the program shows.
#include "platform/calendar.h"

#include <array>
#include <string_view>

#include "text/cp1251.h"

namespace tav {
namespace {

constexpr std::array<std::string_view, 7> kWeekdays = {
    "воскресенье", "понедельник", "вторник", "среда", "четверг", "пятница", "суббота",
};

constexpr std::array<std::string_view, 12> kMonths = {
    "январь", "февраль", "март",     "апрель",  "май",    "июнь",
    "июль",   "август",  "сентябрь", "октябрь", "ноябрь", "декабрь",
};

// Zero-padded on the left to at least `width` digits; clock fields are never negative.
std::string Padded(int value, std::size_t width) {
  std::string digits = std::to_string(value);
  if (digits.size() < width) digits.insert(0, width - digits.size(), '0');
  return digits;
}

}  // namespace

std::string WeekdayName(int weekday) {
  if (weekday < 0 || weekday >= static_cast<int>(kWeekdays.size())) return {};
  return ToCp1251(kWeekdays[static_cast<std::size_t>(weekday)]);
}

std::string MonthName(int month) {
  if (month < 1 || month > static_cast<int>(kMonths.size())) return {};
  return ToCp1251(kMonths[static_cast<std::size_t>(month - 1)]);
}

std::string ShortTime(const LocalTime& time) {
  return std::to_string(time.hour) + ":" + Padded(time.minute, 2);
}

std::string DateTimeText(const LocalTime& time) {
  return Padded(time.day, 2) + "." + Padded(time.month, 2) + "." + Padded(time.year, 4) + " " +
         std::to_string(time.hour) + ":" + Padded(time.minute, 2) + ":" + Padded(time.second, 2);
}

}  // namespace tav
