#pragma once

#include <optional>
#include <string>

#include "base/key_code.h"
#include "schema/values.h"
#include "services/services.h"

namespace talmerion::ldspds {

struct SchemaRequest {
  std::string lds;
  std::string schema;
  char transfer = YES;  // whether descriptions are copied
};

// The transaction's one form: which LDS, and what its schema is to be called.
class EntryScreen {
 public:
  EntryScreen(Services& services, SchemaRequest offered);

  // Gives Esc when the user leaves, or Enter with the LDS as the current member of LDSDIAGS.
  KEY_CODE SE_ENTRY_SCREEN();
  const SchemaRequest& request() const { return request_; }

  void SE_PROGRESS(Msg phase);

 private:
  enum FieldNumber { Lds = 1, Schema, Transfer, Finished };

  void draw();
  KEY_CODE editField();
  KEY_CODE editName(std::string& name, char separator);
  void moveTo(int field);
  // Checks the current field and goes on to the next; false when it has to be corrected.
  bool acceptField();
  void acceptRemainingFields();
  void pickName(PickRequest& list);
  std::optional<Msg> SE_CHECK_LDS();
  std::optional<Msg> SE_CHECK_SCHEMA();
  void SE_ERROR_LINE(Msg error) { forms_.FM_ERROR_MESSAGE(error); }

  Database& db_;
  Forms& forms_;
  PickLists& pickLists_;
  SchemaRequest request_;
  int field_ = Lds;
  int cursor_ = 0;
};

}  // namespace talmerion::ldspds
