#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "flowload/picture.h"
#include "platform/database/database.h"
#include "schema/dfd.h"

namespace talmerion::flowload {

inline constexpr std::string_view TEMPORARY_SET = TEMPORARY_DFD_SET;

// What kind of model a set is. Both are blank until the user has chosen.
struct SetOptions {
  char system = ' ';  // C or R: the current or the required system
  char view = ' ';    // L or P: logical or physical
};

struct FlowEnd {
  ObjectType type{};
  std::string key;
};

struct FlowEnds {
  FlowEnd source;
  FlowEnd target;
};

struct FlowUse {
  FlowEnds ends;
  std::string picture;
};

struct ProcessUse {
  std::string name;
  std::string picture;
};

struct StoreKeys {
  std::string reference;
  std::string name;

  bool operator==(const StoreKeys&) const = default;
};

// The set that a load builds, picture by picture. It must stay the current owner of the five sets
// that a DFD set owns, so no other DFD set may be visited while it is in use.
class TemporarySet {
 public:
  // Creates it, empty.
  TemporarySet(Database& db, SetOptions options, std::string_view today);

  bool holdsProcess(std::string_view reference);
  // The process's other name, if the set has it under another.
  std::optional<ProcessUse> HLF_CHECK_PROCESS_NAME(std::string_view reference,
                                                   std::string_view name);
  // The reference that the set has for the name and the name that it has for the reference, if
  // they are not the store's own.
  std::optional<StoreKeys> HLF_CHECK_DATA_STORE(const StoreKeys& store);
  std::optional<FlowUse> HLF_FLOW_LAST_USE(std::string_view name);

  // Adds a picture that has passed its checks. Its own process must be in the set, unless it is
  // the top picture. Objects and flows that are there already are used again.
  void FL_STORE_PICTURE(std::string_view processNumber, const DFD_PICTURE& picture);

  // Gives the set its real name, which must be free.
  void rename(std::string_view name);

 private:
  void HLF_CREATE_SET(std::string_view name, SetOptions options, std::string_view today);
  FlowEnd HLF_OWNER_KEY(std::string_view endSet, std::string_view recordType);
  void FL_STORE_FLOW(const FLOW_ENTRY& flow);
  void FL_STORE_OBJECT(const OBJECT_ENTRY& object);
  void storeProcess(const OBJECT_ENTRY& process);
  void storeDataStore(const OBJECT_ENTRY& store);
  void storeExternal(const OBJECT_ENTRY& external);
  void FL_JOIN_FLOW_END(const OBJECT_ENTRY& object, std::string_view endSet);

  Database& db_;
};

}  // namespace talmerion::flowload
