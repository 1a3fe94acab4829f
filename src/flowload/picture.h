#pragma once

// A data flow diagram as it has been read from its file.

#include <optional>
#include <string>
#include <vector>

namespace talmerion::flowload {

enum class ObjectType { Process, DataStore, External, ExpansionBox };

struct OBJECT_ENTRY {
  ObjectType type{};
  int pictureId = 0;
  std::string reference{};
  std::string nameLine1{};
  std::string nameLine2{};
  std::string textB{};
  bool connected = false;  // set by the checks
};

struct FLOW_ENTRY {
  int pictureId = 0;
  // Places among the picture's objects; none when no object has the id that the flow names.
  std::optional<std::size_t> source;
  std::optional<std::size_t> target;
  bool bidirectional = false;
  std::string name{};
};

struct DFD_PICTURE {
  std::vector<OBJECT_ENTRY> objects;
  std::vector<FLOW_ENTRY> flows;
};

// The name as it is checked and stored: a data store's first line, or both lines of any other
// object, cut to the length of a stored name and without a blank at the end.
std::string fullName(const OBJECT_ENTRY& object);

// What identifies the object in a set: the reference of a process or store, an external's name.
std::string FL_OBJECT_KEY(const OBJECT_ENTRY& object);

}  // namespace talmerion::flowload
