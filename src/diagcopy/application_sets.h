#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "diagcopy/diagram_types.h"
#include "diagcopy/file_utilities.h"
#include "platform/dos/dos.h"
#include "services/file_spec.h"
#include "services/forms.h"
#include "services/message_file.h"
#include "services/questions.h"

namespace talmerion::diagcopy {

struct SetFile {
  std::string path;
  std::string listName;  // the file's name; empty for the set's own diagram
};
using SET_FILE_LIST = std::vector<SetFile>;

// A diagram of a set as the user names it. Without a name it stands for all the set's diagrams.
struct DiagramInSet {
  std::string set;
  std::string name;
};

// The APPLICATION_SET_FILES of the IDS sets or of the AAD sets: directories "<set>.<set type>" that
// hold a diagram of the same name.
class ApplicationSets {
 public:
  ApplicationSets(std::string_view setType, Dos& dos, Forms& forms, FileUtilities& files,
                  Questions& questions)
      : setType_(setType), dos_(dos), forms_(forms), files_(files), questions_(questions) {}

  std::string directoryOf(std::string_view set) const { return withExtension(set, setType_); }
  // The diagram's file, or the pattern of all the set's diagrams of the type.
  std::string pathOf(std::string_view type, const DiagramInSet& diagram) const;

  bool DC_SET_DIR_EXISTS(std::string_view set);
  // The same, for a set's name or its directory's.
  bool IS_SET_EXISTS(std::string_view set);
  SET_FILE_LIST IS_LIST(std::string_view directory, std::string_view pattern);

  // Asks before each diagram that it overwrites, and makes a set that is new. It stops at the first
  // failure, reports it and answers false.
  bool IS_COPY(std::string_view type, const DiagramInSet& from, const DiagramInSet& to);
  // Asks, then deletes one diagram, or the whole directory with whatever files it holds.
  void IS_DELETE(std::string_view type, const DiagramInSet& diagram);

 private:
  std::string destinationName(std::string_view type, const SetFile& file,
                              const DiagramInSet& to) const;
  bool copyFiles(std::string_view type, const SET_FILE_LIST& list, const DiagramInSet& to);
  bool deleteFiles(SET_FILE_LIST list);
  bool deleteDirectory(std::string_view directory);
  bool fail(Msg message);

  std::string setType_;
  Dos& dos_;
  Forms& forms_;
  FileUtilities& files_;
  Questions& questions_;
};

// AAD sets hold diagrams of one type only, so their routines need not be told it.
class AadSets : private ApplicationSets {
 public:
  AadSets(Dos& dos, Forms& forms, FileUtilities& files, Questions& questions)
      : ApplicationSets(AAD, dos, forms, files, questions) {}

  bool AS_SET_EXISTS(std::string_view set) { return IS_SET_EXISTS(set); }
  SET_FILE_LIST AS_LIST(std::string_view directory, std::string_view pattern) {
    return IS_LIST(directory, pattern);
  }
  bool AS_COPY(const DiagramInSet& from, const DiagramInSet& to) { return IS_COPY(AAD, from, to); }
  void AS_DELETE(const DiagramInSet& diagram) { IS_DELETE(AAD, diagram); }
};

}  // namespace talmerion::diagcopy
