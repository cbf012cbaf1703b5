#pragma once
// Dates and times as the program writes them, with French names whatever
// the process locale.

#include <string>

namespace trix {

// "dddd dd mmmm yyyy": "mardi 05 décembre 2006". month 1..12.
std::string formatFrenchDate(int year, int month, int day);

// "hh:mm:ss" on the 24-hour clock: "09:05:03".
std::string formatTime(int hour, int minute, int second);

}  // namespace trix
