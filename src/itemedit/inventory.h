#pragma once

// What the dialogues ask of the stored inventory, and the changes that take more than one record.

#include <optional>
#include <string_view>

#include "platform/database/database.h"
#include "services/message_file.h"

namespace talmerion::itemedit {

// Holds the data item that is being worked on.
inline constexpr CURRENCY_SLOT ITEM_SLOT = 2;

// Finds a data item by a name or its reference number. When there is one, it is the current owner
// of DSLINKS, and that name, or else its first, the current member.
bool IE_LOOK_UP(Database& db, std::string_view name);

// Why the current member of DSLINKS may not be deleted, if anything uses it.
std::optional<Msg> IE_USAGE_CHECK(Database& db);

// Why the name can take no part in a merge, if it cannot. Otherwise it is current in DSNAMES.
std::optional<Msg> IE_MERGE_CHECK(Database& db, std::string_view name);
// The same for the name that a merge erases, which must also be without parts.
std::optional<Msg> checkNameToMerge(Database& db, std::string_view name);

// Hands a name's places in entities and composites to another name and erases it; with its last
// name a data item goes too. The items that remain are stamped with the date.
void IE_MOVE_USES(Database& db, std::string_view merged, std::string_view kept,
                  std::string_view today);

}  // namespace talmerion::itemedit
