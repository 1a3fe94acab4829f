#pragma once

#include <string_view>

#include "services/services.h"

namespace talmerion::diagcopy {

// Shows a message with a legend of its own; the form's legend and cursor come back afterwards.
class PassingLegend {
 public:
  PassingLegend(Services& services, Msg message);
  ~PassingLegend();
  PassingLegend(const PassingLegend&) = delete;
  PassingLegend& operator=(const PassingLegend&) = delete;

 private:
  Screen& screen_;
  CellRow legend_;
  Position cursor_;
};

// Yes-or-no questions, with a legend of the keys that answer them.
class Questions {
 public:
  explicit Questions(Services& services) : services_(services) {}

  bool ask(std::string_view question);
  bool confirmDelete(std::string_view name);

 private:
  Services& services_;
};

}  // namespace talmerion::diagcopy
