#include "flowload/picture.h"

#include "flowload/picture_text.h"
#include "schema/values.h"

namespace talmerion::flowload {

std::string fullName(const OBJECT_ENTRY& object) {
  if (object.type == ObjectType::DataStore) return object.nameLine1;
  // A cut just after the blank between the lines would leave a name that looks like the one
  // drawn on a single line, and is not.
  return UT_TRIM(Name(UT_JOIN(object.nameLine1, object.nameLine2, ' ')).str());
}

std::string FL_OBJECT_KEY(const OBJECT_ENTRY& object) {
  if (object.type == ObjectType::ExpansionBox) return {};
  return object.type == ObjectType::External ? fullName(object) : object.reference;
}

}  // namespace talmerion::flowload
