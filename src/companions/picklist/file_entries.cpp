#include <algorithm>

#include "base/text.h"
#include "companions/picklist/entries.h"
#include "platform/dos/dos.h"
#include "services/picture_names.h"

namespace talmerion::picklist {
namespace {

std::string withoutExtension(std::string_view name) {
  return std::string(name.substr(0, name.find('.')));
}

Entry entryFor(const std::string& value) { return {value, {" " + value}}; }

// A set is a directory that holds a diagram of its own name. Only a DFD set's has no extension.
std::vector<Entry> sets(Dos& dos, const std::string& type) {
  const std::string directoryExtension = type == PICTURE_EXTENSION ? "" : "." + type;
  std::vector<Entry> found;
  for (const FoundFile& file : dos.findFiles("*.*", FileAttribute::Directory).value) {
    const std::string name = withoutExtension(file.name);
    if (file.name == name + directoryExtension &&
        dos.findFiles(file.name + "\\" + name + "." + type, FileAttribute::Normal).error ==
            DOS_OK) {
      found.push_back(entryFor(name));
    }
  }
  return found;
}

// The pictures of a DFD set go by their process numbers; the order of their names is theirs too.
// A picture whose number is too long to be given is left out, as it cannot be chosen.
std::vector<Entry> pictures(const std::vector<FoundFile>& files, std::string_view set) {
  std::vector<Entry> found;
  for (const FoundFile& file : files) {
    const std::string number = processNumberOf(set, withoutExtension(file.name));
    if (number == TOP_PROCESS) {
      found.insert(found.begin(), {number, {" " + number + "  (top picture)"}});
    } else if (isProcessNumber(number)) {
      found.push_back(entryFor(number));
    }
  }
  return found;
}

std::vector<Entry> diagrams(Dos& dos, const std::string& type, const std::string& directory) {
  const std::string pattern = type.find('.') == std::string::npos ? "*." + type : type;
  const std::vector<FoundFile> files =
      dos.findFiles(directory.empty() ? pattern : directory + "\\" + pattern, FileAttribute::Normal)
          .value;
  if (type == PICTURE_EXTENSION && !directory.empty()) return pictures(files, directory);
  std::vector<Entry> found;
  found.reserve(files.size());
  for (const FoundFile& file : files) found.push_back(entryFor(withoutExtension(file.name)));
  return found;
}

}  // namespace

std::unique_ptr<Entries> fileEntries(Dos& dos, const PICK_REQUEST& request) {
  const std::string type = upperCase(request.source.view());
  if (request.mode == PICK_MODE::DiagramSets) return entriesOf(sets(dos, type));
  const bool restricted = request.restrictionCount > 0;
  return entriesOf(
      diagrams(dos, type, restricted ? upperCase(request.restrictions[0].value.view()) : ""));
}

}  // namespace talmerion::picklist
