#include "services_a/objects/field_list.h"

#include <algorithm>

#include "base/text.h"
#include "schema/names.h"
#include "services_a/objects/navigation.h"

namespace talmerion::earlier {
namespace {

constexpr std::string_view RECORDS = "RFEORDER";
constexpr int HALF = RFE::CAPACITY / 2;

bool isFieldOf(std::string_view field, std::string_view name) {
  if (!field.starts_with(name)) return false;
  const std::string_view rest = field.substr(name.size());
  return rest.empty() ||
         (lengthOf(name) < MAX_NAME_LENGTH && (rest.starts_with('{') || rest.starts_with("_{")));
}

int roomIn(const std::optional<RFE>& record) {
  return record ? RFE::CAPACITY - record->RFITEMS : 0;
}

// Moves fields from the end of a record to the front of the one that follows it.
void passOn(RFE& record, RFE& next, int count) {
  for (; count > 0; --count) {
    RF_OPEN_GAP(next, 1);
    RF_COPY_ENTRY(record, record.RFITEMS, next, 1);
    RF_CLOSE_GAP(record, record.RFITEMS);
  }
}

// Moves fields from the front of a record to the end of the one before it.
void passBack(RFE& record, RFE& previous, int count) {
  for (; count > 0; --count) {
    RF_COPY_ENTRY(record, 1, previous, ++previous.RFITEMS);
    RF_CLOSE_GAP(record, 1);
  }
}

}  // namespace

DbStatus FieldList::RF_OPEN_FIELDS() {
  saved_ = {};
  if (!found(db_.DML_FIND_CURRENT("RLNREFS"))) return DB_STATUS_NO_CURRENT;
  empty_ = !found(db_.DML_FIND_FIRST_OF_MEMBER("RFEORDER,RLNREFS"));
  current_ = 0;
  return statusOf(!empty_);
}

DbResult<FIELD_ENTRY> FieldList::RF_STEP_FIELD(Move move) {
  const DbStatus status = step(move);
  return status == DB_STATUS_OK ? RF_GET_FIELD() : DbResult<FIELD_ENTRY>{status};
}

DbStatus FieldList::step(Move move) {
  if (isStart(move)) return statusOf(!empty_ && takeRecord(move));
  if (current_ == 0) return DB_STATUS_NO_CURRENT;
  current_ += move == Move::Next ? 1 : -1;
  return statusOf((current_ >= 1 && current_ <= record_.RFITEMS) || takeRecord(move));
}

// Takes another record in hand, at the field that a walk in the move's direction meets first.
bool FieldList::takeRecord(Move move) {
  current_ = 0;
  if (!found(findMember(db_, RECORDS, move))) return false;
  record_ = required(db_.DML_GET_MEMBER<RFE>(RECORDS));
  current_ = directionOf(move) == Direction::Forward ? 1 : record_.RFITEMS;
  return true;
}

DbStatus FieldList::RF_FIND_FIELD_BY_REF(std::string_view reference) {
  if (empty_) return DB_STATUS_NOT_FOUND;
  if (current_ != 0 && findInHand(reference)) return DB_STATUS_OK;
  for (Move move = Move::First; takeRecord(move); move = Move::Next) {
    if (findInHand(reference)) return DB_STATUS_OK;
  }
  return DB_STATUS_NOT_FOUND;
}

bool FieldList::findInHand(std::string_view reference) {
  for (current_ = 1; current_ <= record_.RFITEMS; ++current_) {
    if (currentField().reference == reference) return true;
  }
  return false;
}

DbStatus FieldList::RF_FIND_FIELD(std::string_view name, Direction direction) {
  DbStatus status = step(current_ == 0 ? start(direction) : onward(direction));
  while (status == DB_STATUS_OK && !isFieldOf(currentField().name, name)) {
    status = step(onward(direction));
  }
  return status;
}

DbResult<FIELD_ENTRY> FieldList::RF_GET_FIELD() const {
  if (current_ == 0) return {DB_STATUS_NO_CURRENT};
  return {DB_STATUS_OK, currentField()};
}

DbStatus FieldList::RF_PUT_FIELD(const FIELD_ENTRY& entry) {
  if (current_ == 0) return DB_STATUS_NO_CURRENT;
  RF_ENTRY_TO_RECORD(record_, current_, entry);
  store();
  return DB_STATUS_OK;
}

void FieldList::store() { required(db_.DML_PUT_MEMBER(RECORDS, record_)); }

DbStatus FieldList::RF_INSERT_FIELD(Place place, const FIELD_ENTRY& entry) {
  if (empty_) {
    startRecord(entry);
    return DB_STATUS_OK;
  }
  if (place != Place::AfterCurrent) {
    required(step(place == Place::First ? Move::First : Move::Last));
  }
  if (current_ == 0) return DB_STATUS_NO_CURRENT;

  const int position = place == Place::First ? 1 : current_ + 1;
  if (position <= RFE::CAPACITY) {
    insertInHand(position, entry);
  } else if (takeRecord(Move::Next)) {
    insertInHand(1, entry);
  } else {
    required(db_.DML_FIND_LAST(RECORDS));
    startRecord(entry);
  }
  return DB_STATUS_OK;
}

// A new record joins the chain after the current one.
void FieldList::startRecord(const FIELD_ENTRY& entry) {
  RF_CLEAR_RECORD(record_);
  record_.RFITEMS = 1;
  current_ = 1;
  RF_ENTRY_TO_RECORD(record_, current_, entry);
  required(db_.DML_CREATE_RECORD("RFE", record_));
  empty_ = false;
}

void FieldList::insertInHand(int position, const FIELD_ENTRY& entry) {
  current_ = record_.RFITEMS < RFE::CAPACITY ? position : makeRoom(position);
  RF_OPEN_GAP(record_, current_);
  RF_PUT_FIELD(entry);
}

// Relieves the full record in hand. Returns where the position then lies in the record in hand.
int FieldList::makeRoom(int position) {
  if (auto next = readNeighbour(Direction::Forward); roomIn(next) > 0) {
    passOn(record_, *next, 1);
    storeNeighbour(Direction::Forward, *next);
    return position;
  }
  // The position is not the first here: that one is asked for only behind a full record.
  if (auto previous = readNeighbour(Direction::Backward); roomIn(previous) > 0) {
    passBack(record_, *previous, 1);
    storeNeighbour(Direction::Backward, *previous);
    return position - 1;
  }
  return split(position);
}

int FieldList::split(int position) {
  RFE secondHalf;
  passOn(record_, secondHalf, HALF);
  store();
  required(db_.DML_CREATE_RECORD("RFE", secondHalf));
  if (position <= HALF) {
    required(db_.DML_FIND_PRIOR(RECORDS));
    return position;
  }
  record_ = secondHalf;
  return position - HALF;
}

DbStatus FieldList::RF_DELETE_FIELD() {
  if (current_ == 0) return DB_STATUS_NO_CURRENT;
  RF_CLOSE_GAP(record_, current_);
  current_ = 0;
  if (record_.RFITEMS == 0 || (record_.RFITEMS <= HALF && handOutFields())) {
    eraseRecord();
  } else {
    store();
  }
  return DB_STATUS_OK;
}

// Gives all fields in hand to the neighbours, if they fit, leaving both as equally full as can be.
bool FieldList::handOutFields() {
  std::optional<RFE> next = readNeighbour(Direction::Forward);
  std::optional<RFE> previous = readNeighbour(Direction::Backward);
  const int count = record_.RFITEMS;
  const int spare = roomIn(next) + roomIn(previous) - count;
  if (spare < 0) return false;

  const int forNext = previous ? std::clamp(roomIn(next) - spare / 2, 0, count) : count;
  if (forNext > 0) {
    passOn(record_, *next, forNext);
    storeNeighbour(Direction::Forward, *next);
  }
  if (forNext < count) {
    passBack(record_, *previous, count - forNext);
    storeNeighbour(Direction::Backward, *previous);
  }
  return true;
}

void FieldList::eraseRecord() {
  empty_ = !found(db_.DML_DELETE_MEMBER(RECORDS)) && !found(db_.DML_FIND_FIRST(RECORDS));
}

// A step back from beyond either end of a set reaches the member at that end, so these two return
// to the record in hand whether or not it has a neighbour.
std::optional<RFE> FieldList::readNeighbour(Direction direction) {
  std::optional<RFE> neighbour;
  if (found(findMember(db_, RECORDS, onward(direction)))) {
    neighbour = required(db_.DML_GET_MEMBER<RFE>(RECORDS));
  }
  required(findMember(db_, RECORDS, onward(opposite(direction))));
  return neighbour;
}

void FieldList::storeNeighbour(Direction direction, const RFE& record) {
  required(findMember(db_, RECORDS, onward(direction)));
  required(db_.DML_PUT_MEMBER(RECORDS, record));
  required(findMember(db_, RECORDS, onward(opposite(direction))));
}

DbStatus FieldList::RF_SAVE_POSITION(int number) {
  if (number < 1 || number > POSITIONS) return RF_STATUS_BAD_POSITION;
  saved_[number - 1] = RF_GET_FIELD().value.reference;
  return DB_STATUS_OK;
}

DbStatus FieldList::RF_RESTORE_POSITION(int number) {
  if (number < 1 || number > POSITIONS) return RF_STATUS_BAD_POSITION;
  const std::optional<Reference>& reference = saved_[number - 1];
  if (!reference) return RF_STATUS_POSITION_LOST;
  if (reference->empty()) {
    current_ = 0;
    return DB_STATUS_NOT_FOUND;
  }
  return RF_FIND_FIELD_BY_REF(*reference) == DB_STATUS_OK ? DB_STATUS_OK : RF_STATUS_POSITION_LOST;
}

}  // namespace talmerion::earlier
