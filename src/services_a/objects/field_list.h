#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "platform/database/database.h"
#include "schema/reference.h"
#include "schema/relations.h"
#include "services_a/objects/field_record.h"
#include "services_a/objects/movement.h"

namespace talmerion::earlier {

inline constexpr DbStatus RF_STATUS_POSITION_LOST = 24;  // never saved, or its field is gone
inline constexpr DbStatus RF_STATUS_BAD_POSITION = 25;   // a position number outside 1 to 10

// The fields of one relation as a single list with a current field. They are stored in a chain of
// RFE records, of which the one in hand is the current member of RFEORDER.
//
// What needs a current field answers NO_CURRENT without one. After NOT_FOUND no field is current.
class FieldList {
 public:
  enum class Place { First = 0, Last = 1, AfterCurrent = 2 };

  explicit FieldList(Database& db) : db_(db) {}

  // Starts on the relation that is current in RLNREFS, with no field current and no position
  // saved. NOT_FOUND: it has no fields. NO_CURRENT: there is no such relation.
  DbStatus RF_OPEN_FIELDS();

  DbResult<FIELD_ENTRY> RF_STEP_FIELD(Move move);
  DbStatus RF_FIND_FIELD_BY_REF(std::string_view reference);
  // The next field in the direction that has the name, with or without a role. Without a current
  // field the search covers the whole list.
  DbStatus RF_FIND_FIELD(std::string_view name, Direction direction);

  DbResult<FIELD_ENTRY> RF_GET_FIELD() const;
  DbStatus RF_PUT_FIELD(const FIELD_ENTRY& entry);
  // The new field is current afterwards.
  DbStatus RF_INSERT_FIELD(Place place, const FIELD_ENTRY& entry);
  // No field is current afterwards.
  DbStatus RF_DELETE_FIELD();

  // Positions are numbered 1 to 10. One saved without a current field is restored as NOT_FOUND.
  DbStatus RF_SAVE_POSITION(int number);
  DbStatus RF_RESTORE_POSITION(int number);

 private:
  static constexpr int POSITIONS = 10;

  DbStatus step(Move move);
  bool takeRecord(Move move);
  bool findInHand(std::string_view reference);
  FIELD_ENTRY currentField() const { return RF_ENTRY_FROM_RECORD(record_, current_); }

  void store();
  void startRecord(const FIELD_ENTRY& entry);
  void insertInHand(int position, const FIELD_ENTRY& entry);
  int makeRoom(int position);
  int split(int position);
  bool handOutFields();
  void eraseRecord();
  std::optional<RFE> readNeighbour(Direction direction);
  void storeNeighbour(Direction direction, const RFE& record);

  Database& db_;
  RFE record_;
  int current_ = 0;  // the position in record_; 0 when no field is current
  bool empty_ = true;
  std::array<std::optional<Reference>, POSITIONS> saved_;
};

}  // namespace talmerion::earlier
