#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "flowload/dialogue.h"
#include "flowload/error_report.h"
#include "flowload/follow_up_files.h"
#include "flowload/picture.h"
#include "flowload/picture_list.h"
#include "flowload/set_deleter.h"
#include "flowload/temporary_set.h"
#include "platform/database/database.h"
#include "services/services.h"

namespace talmerion::flowload {

enum class Outcome {
  Finished,   // done, or handed over to the continuation run
  Abandoned,  // by the user, or for errors in the pictures
};

// Loads and reloads DFD sets. The new set is built under a temporary name, so that nothing else in
// the repository changes until all its pictures have passed.
class SetLoader {
 public:
  SetLoader(Services& services, SetDeleter& deleter, FollowUpFiles& followUp);

  Outcome FL_LOAD_SET(const Command& command);
  // Puts the temporary set in the place of the set of that name.
  void finishReload(std::string_view setName);

 private:
  SetOptions optionsOf(std::string_view setName);
  // These two answer whether all went well.
  bool loadPictures(const std::vector<PICTURE_ENTRY>& pictures, std::string_view directory,
                    TemporarySet& set);
  bool FL_LOAD_PICTURE(const PICTURE_ENTRY& entry, std::string_view directory, TemporarySet& set,
                       bool store);
  void nameUnnamedFlows(DFD_PICTURE& picture);
  Outcome reload(const std::string& setName);
  bool confirmLosses(bool processes, bool associations);

  Services& services_;
  Database& db_;
  Forms& forms_;
  SetDeleter& deleter_;
  FollowUpFiles& followUp_;
  ErrorReport report_;
  int unnamedFlows_ = 0;  // so far in this command
};

}  // namespace talmerion::flowload
