// Russian names of days and months and the time and date formats the program shows.
#pragma once

#include <string>

#include "platform/host.h"

namespace tav {

// The names and formats are the program's own, so they read the same on any system locale.
// Every text is code page 1251; a number out of range gives an empty name.

// 0 = Sunday .. 6 = Saturday, lower case ("понедельник").
std::string WeekdayName(int weekday);
// 1..12, nominative, lower case ("январь").
std::string MonthName(int month);
// "H:mm": hours without a leading zero ("9:05", "23:40").
std::string ShortTime(const LocalTime& time);
// "dd.MM.yyyy H:mm:ss" ("05.03.2026 9:05:07").
std::string DateTimeText(const LocalTime& time);

}  // namespace tav
