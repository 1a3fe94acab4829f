#pragma once

#include <span>
#include <string>
#include <vector>

#include "attrmove/exception_report.h"
#include "attrmove/transfer_context.h"
#include "attrmove/transfer_screen.h"
#include "platform/database/database.h"
#include "schema/lds.h"
#include "services_a/library/library.h"

namespace talmerion::attrmove {

// Carries the context's source entity over to its destination entity.
class EntityTransfer {
 public:
  EntityTransfer(Library& library, const TRANSFER_CONTEXT& context, ExceptionReport& report)
      : db_(library.db), screen_(library), context_(context), report_(report) {}

  // Overwrites the length and the volumes, appends the items that the destination can take and,
  // if there were any, copies the description. What is left out is reported. All of it is stored
  // together, or nothing if the program stops on the way.
  void ATTR_TRANSFER_ENTITY();

 private:
  struct Item {
    std::string name;
    EDIXR link;
    bool isDuplicate = false;
    bool opensGroup = false;
  };

  static std::string ATTR_ITEM_NAME(const Item& item);
  static void markDuplicates(std::span<Item> items, std::span<const Item> present);
  static void settleGroups(std::span<Item> items);

  void copyVolumetrics();
  std::vector<Item> itemsOf(const Side& side);
  int transferItems();
  int append(std::span<const Item> items);
  void store(const std::string& name, EDIXR link);
  void removeLast(int count);

  // These work on the groups of the current member of ENTITIES.
  char ATTR_NEW_GROUP();  // NO_GROUP when all are in use
  void ATTR_TAKE_GROUP(char group) { ATTR_MARK_GROUP(group, true); }
  void ATTR_FREE_GROUP(char group) { ATTR_MARK_GROUP(group, false); }
  void ATTR_MARK_GROUP(char group, bool inUse);

  bool enterDescription(const Side& side);
  void ATTR_COPY_DESCRIPTION();

  Database& db_;
  TransferScreen screen_;
  const TRANSFER_CONTEXT& context_;
  ExceptionReport& report_;
};

}  // namespace talmerion::attrmove
