/*
 * Builds French date strings and clock times by hand from fixed name tables and std::chrono, so
 * the words never follow the process locale. The date is checked, its weekday derived, and the day
 * padded to two digits.
 */
#include "platform/dates.h"

#include <array>
#include <chrono>
#include <cstdio>

namespace trix {

std::string formatFrenchDate(int year, int month, int day) {
  static constexpr std::array<const char*, 7> kDays = {"dimanche", "lundi",    "mardi", "mercredi",
                                                       "jeudi",    "vendredi", "samedi"};
  static constexpr std::array<const char*, 12> kMonths = {
      "janvier", "février", "mars",      "avril",   "mai",      "juin",
      "juillet", "août",    "septembre", "octobre", "novembre", "décembre"};
  using namespace std::chrono;
  const year_month_day ymd{std::chrono::year{year},
                           std::chrono::month{static_cast<unsigned>(month)},
                           std::chrono::day{static_cast<unsigned>(day)}};
  // An impossible date such as 30 February gives an empty string before any table is indexed.
  if (!ymd.ok()) return {};
  const weekday wd{sys_days{ymd}};
  char dd[8];
  std::snprintf(dd, sizeof dd, "%02d", day);
  // c_encoding counts Sunday as 0, as kDays does, so 5 December 2006 gives 2, "mardi".
  return std::string(kDays[wd.c_encoding()]) + " " + dd + " " +
         kMonths[static_cast<size_t>(month - 1)] + " " + std::to_string(year);
}

std::string formatTime(int hour, int minute, int second) {
  char buf[16];
  // The fields are not range-checked; one above 99 prints wider.
  std::snprintf(buf, sizeof buf, "%02d:%02d:%02d", hour, minute, second);
  return buf;
}

}  // namespace trix
