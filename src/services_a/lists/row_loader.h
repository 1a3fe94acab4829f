#pragma once

#include <string_view>

#include "platform/database/database.h"
#include "services_a/lists/screen_table.h"

namespace talmerion::earlier {

class FieldList;

// Turns the object that a walk has reached into rows of the current screen.
class RowLoader {
 public:
  RowLoader(Database& db, FieldList& fields, SCREEN_TABLE& table)
      : db_(db), fields_(fields), table_(table) {}

  // Fills the row, and those that the layout puts beside it.
  void SC_LOAD_ROW(int row);

 private:
  LIST_ROW loadObject();
  void SC_LOAD_RELATIONSHIP_PAIR(int row);
  void SC_LOAD_USAGE_ROW(int row);

  LIST_ROW SC_LOAD_RELATION_ROW(std::string_view set);
  LIST_ROW SC_LOAD_FIELD_ROW();
  LIST_ROW SC_LOAD_NAME_ROW();
  LIST_ROW SC_LOAD_ENTITY_ROW(std::string_view set);
  LIST_ROW SC_LOAD_LDS_ROW();
  LIST_ROW SC_LOAD_RELATIONSHIP_ROW();
  LIST_ROW SC_LOAD_ITEM_ROW();

  const SCREEN_DESCRIPTOR& list() const { return table_.current(); }

  Database& db_;
  FieldList& fields_;
  SCREEN_TABLE& table_;
};

}  // namespace talmerion::earlier
