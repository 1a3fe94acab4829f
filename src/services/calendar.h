#pragma once

#include <string>

namespace talmerion {

class Machine;

// Today in ten characters, in the country's order with "/" between the parts. For an order that is
// not known it is ten times `filler`.
std::string CO_GET_DATE(Machine& machine, char filler = '-');

// A blank and the time of day as hours, minutes and seconds.
std::string CO_GET_TIME(Machine& machine);

}  // namespace talmerion
