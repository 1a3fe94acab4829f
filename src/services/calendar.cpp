/*
 * Asks DOS for the date, the time and the country's date order, and turns the registers that come
 * back into text of fixed width.
 */
#include "services/calendar.h"

#include "base/text.h"
#include "platform/dos/machine.h"

namespace talmerion {
namespace {

constexpr int DATE_LENGTH = 10;

REGISTER_BLOCK ask(Machine& machine, std::uint8_t function) {
  return machine.DOS_INTERRUPT(DOS_FUNCTION_INTERRUPT, {.AH = function});
}

std::string twoDigits(int number) { return rightAligned(number, 2, '0'); }

}  // namespace

std::string CO_GET_DATE(Machine& machine, char filler) {
  const REGISTER_BLOCK today = ask(machine, DosFunction::GetDate);
  // CH holds the high byte of the year: 7 and 232 give 7 * 256 + 232 = 2024.
  const std::string year = rightAligned(today.CH << 8 | today.CL, 4, '0');
  const std::string month = twoDigits(today.DH);
  const std::string day = twoDigits(today.DL);
  switch (DateOrder{ask(machine, DosFunction::GetCountry).BL}) {
    case DateOrder::MonthFirst: return month + "/" + day + "/" + year;
    case DateOrder::DayFirst: return day + "/" + month + "/" + year;
    case DateOrder::YearFirst: return year + "/" + month + "/" + day;
    // The filler takes up the same ten columns as a date.
    default: return repeated(filler, DATE_LENGTH);
  }
}

std::string CO_GET_TIME(Machine& machine) {
  const REGISTER_BLOCK now = ask(machine, DosFunction::GetTime);
  // Five past nine and 7 seconds gives " 09:05:07", nine characters with the blank.
  return " " + twoDigits(now.CH) + ":" + twoDigits(now.CL) + ":" + twoDigits(now.DH);
}

}  // namespace talmerion
