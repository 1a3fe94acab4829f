#pragma once

#include "services/services.h"

namespace talmerion::structedit {

// Shows the keys of a pick list in place of the form's legend, for as long as it lives.
class ListLegend {
 public:
  ListLegend(Services& services, Msg keys) : screen_(services.screen), saved_(DI_SAVE_ROW24()) {
    services.forms.FM_SHOW_MESSAGE(keys);
  }
  ~ListLegend() { DI_RESTORE_ROW24(); }
  ListLegend(const ListLegend&) = delete;
  ListLegend& operator=(const ListLegend&) = delete;

 private:
  CellRow DI_SAVE_ROW24() { return screen_.readCells()[LAST_ROW]; }
  void DI_RESTORE_ROW24() { screen_.DS_WRITE_ROW(LAST_ROW, saved_); }

  Screen& screen_;
  CellRow saved_;
};

}  // namespace talmerion::structedit
