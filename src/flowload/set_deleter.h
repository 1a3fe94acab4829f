#pragma once

#include <string_view>

#include "flowload/follow_up_files.h"
#include "services/forms.h"
#include "services/repository_access.h"

namespace talmerion::flowload {

// Deletes DFD sets. A set that does not exist is no error.
class SetDeleter {
 public:
  SetDeleter(Database& db, Forms& forms, FollowUpFiles& followUp)
      : db_(db), forms_(forms), followUp_(followUp) {}

  // At once and without a question, with the externals that no other set uses.
  void HLF_DELETE_SET(std::string_view setName);

  // The first half of the user's delete: shows what would be lost and asks. True when the delete
  // has been handed over.
  bool requestDelete(std::string_view setName);
  // The second half, in the continuation run.
  void finishDelete(std::string_view setName);

 private:
  // The set that is found is the one that the routines below work on.
  bool findSet(std::string_view setName);
  bool HLF_DELETE_PREVIEW(std::string_view setName);
  void previewProcessAssociations();
  // Whether a member of the set's `members` owns anything in `owned`. Takes three call sites.
  bool anyOwns(std::string_view members, std::string_view owned, CALL_SITE_NUMBER firstSite);
  bool HLF_WRITE_DELETE_FILES(std::string_view setName);

  void eraseSet();
  void HLF_ERASE_UNUSED_SOURCES();

  Database& db_;
  Forms& forms_;
  FollowUpFiles& followUp_;
};

}  // namespace talmerion::flowload
