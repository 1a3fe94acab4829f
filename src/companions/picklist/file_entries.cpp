#include <algorithm>

#include "base/text.h"
#include "companions/picklist/entries.h"
#include "platform/dos/dos.h"

namespace talmerion::picklist {
namespace {

constexpr std::string_view DFD = "DFD";

std::string withoutExtension(std::string_view name) {
  return std::string(name.substr(0, name.find('.')));
}

Entry entryFor(const std::string& value) { return {value, {" " + value}}; }

// A set is a directory that holds a diagram of its own name. Only a DFD set's has no extension.
std::vector<Entry> sets(Dos& dos, const std::string& type) {
  const std::string directoryExtension = type == DFD ? "" : "." + type;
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

// "-1C3" is the picture of process 1.12.3. Empty for a name that is no such picture's.
std::string processNumberOf(std::string_view picture) {
  constexpr std::string_view LEVEL_DIGITS = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
  if (!picture.starts_with('-')) return {};
  std::string number;
  for (const char digit : picture.substr(1)) {
    const std::size_t level = LEVEL_DIGITS.find(digit);
    if (level == std::string_view::npos) return {};
    number += (number.empty() ? "" : ".") + std::to_string(level);
  }
  return number;
}

// The pictures of a DFD set go by their process numbers; the order of their names is theirs too.
std::vector<Entry> pictures(const std::vector<FoundFile>& files, std::string_view set) {
  std::vector<Entry> found;
  for (const FoundFile& file : files) {
    const std::string name = withoutExtension(file.name);
    if (name == set) {
      found.insert(found.begin(), {"0", {" 0  (top picture)"}});
    } else if (const std::string number = processNumberOf(name); !number.empty()) {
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
  if (type == DFD && !directory.empty()) return pictures(files, directory);
  std::vector<Entry> found;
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
