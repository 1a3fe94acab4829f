#pragma once

// This generation's repository conventions, where they differ from services/repository_access.h.
// Call a routine that both have as earlier::NAME: its arguments may bring the other into view.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "base/byte_set.h"
#include "platform/database/database.h"
#include "schema/reference.h"
#include "services/repository_access.h"

namespace talmerion::earlier {

enum class OBJECT_KIND : std::uint8_t {
  None = 0,
  Relation = 1,
  RelationField = 2,
  Entity = 3,
  EntityItem = 4,
  Relationship = 5,
  DataItem = 6,
  DataItemName = 7,
  Diagram = 8,
};

// The items, then from DESCRIPS on the sets, that this generation names to the repository.
using NameTable = std::array<std::string_view, 45>;
constexpr NameTable MDBS_NAMES_INIT() {
  return {"DSNAME",   "DIREF",    "DESCTEXT", "EDCOMP",  "EDKEY",    "EDREF",    "EDROLE",
          "ENREF",    "ENNAME",   "REREF",    "RENAME",  "RLNAME",   "RLREF",    "RLSTATE",
          "RLNORMLV", "RLKEYCNT", "RLFLDCNT", "RLNSET",  "RLRFREF",  "RLRFCOMP", "DESCRIPS",
          "DIREFS",   "DSLINKS",  "DSNAMES",  "EDINUM",  "EDIORDER", "EDISYN",   "ENTITIES",
          "ENTDERIV", "ENTREFS",  "LDSDIAGS", "RAWSYN",  "RELFROM",  "RELNAMES", "RELREFS",
          "RELTO",    "RFCOMS",   "RFEORDER", "RLNBACK", "RLNFROM",  "RLNREFS",  "RLNSYN",
          "RLNTO",    "RLNTYPE",  "$SYSSET"};
}
inline constexpr NameTable MDBS_NAMES = MDBS_NAMES_INIT();

// Returns a status that is accepted. Any other is fatal error 5.
DbStatus CO_CHECK_STATUS(DbStatus status, const BYTE_SET& accepted);

// The same for a command that reads: it returns what was read.
template <class T>
T CO_CHECK_STATUS(DbResult<T> result, const BYTE_SET& accepted) {
  CO_CHECK_STATUS(result.status, accepted);
  return std::move(result.value);
}

// Two names as one argument of a command: "ENTITIES,LDSDIAGS".
std::string CO_NAME_PAIR(std::string_view first, std::string_view second);

// The next free reference of a set. A current member of the set stays current.
Reference CO_NEXTREF(Database& db, std::string_view set, std::string_view item);

// The reference that a text of one to five digits or blanks stands for; none for any other text.
std::optional<Reference> CO_CHECK_REFERENCE(std::string_view text);

// The name item and the reference item that go with the first two letters of a set or an item,
// filled up to eight characters.
std::string CO_NAME_ITEM_OF(std::string_view prefix);
std::string CO_REF_ITEM_OF(std::string_view prefix);
OBJECT_KIND CO_KIND_OF_PREFIX(std::string_view prefix);

// The two parts of NAME_{ROLE}, without the underscores next to the braces.
struct BaseAndRole {
  std::string base;
  std::string role;
};
BaseAndRole CO_SPLIT_ROLE(std::string_view name);
std::string CO_JOIN_ROLE(std::string_view base, std::string_view role);

}  // namespace talmerion::earlier
