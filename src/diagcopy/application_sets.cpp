#include "diagcopy/application_sets.h"

#include <algorithm>

#include "messages/msg.h"
#include "services/transaction.h"

namespace talmerion::diagcopy {
namespace {

constexpr int DIRECTORY_NOT_MADE = 2;
constexpr int STATUS_ROW = 12;
constexpr std::string_view ALL_FILES = "*.*";

std::string patternOf(std::string_view type, const DiagramInSet& diagram) {
  return withExtension(diagram.name.empty() ? "*" : diagram.name, type);
}

}  // namespace

std::string ApplicationSets::pathOf(std::string_view type, const DiagramInSet& diagram) const {
  return pathIn(directoryOf(diagram.set), patternOf(type, diagram));
}

bool ApplicationSets::DC_SET_DIR_EXISTS(std::string_view set) {
  const std::string directory = directoryOf(set);
  return files_.exists(pathIn(directory, withoutDrive(directory)));
}

bool ApplicationSets::IS_SET_EXISTS(std::string_view set) {
  return DC_SET_DIR_EXISTS(set.substr(0, set.find("." + setType_)));
}

SET_FILE_LIST ApplicationSets::IS_LIST(std::string_view directory, std::string_view pattern) {
  const std::string_view ownDiagram = splitLastName(directory).second;
  const auto found = dos_.findFiles(pathIn(directory, pattern), FileAttribute::Normal);
  SET_FILE_LIST list;
  for (const FoundFile& file : found.value) {
    list.push_back({pathIn(directory, file.name), file.name == ownDiagram ? "" : file.name});
  }
  return list;
}

bool ApplicationSets::IS_COPY(std::string_view type, const DiagramInSet& from,
                              const DiagramInSet& to) {
  forms_.FM_CLEAR_ROW(STATUS_ROW);
  const SET_FILE_LIST list = IS_LIST(directoryOf(from.set), patternOf(type, from));
  if (list.empty()) return fail(Msg::NoDiagramsFound);

  // The set's own diagram takes the new set's name, so no other diagram may have it.
  const std::string directory = directoryOf(to.set);
  const auto rival = std::ranges::find(list, withoutDrive(directory), &SetFile::listName);
  if (to.name.empty() && rival != list.end()) return fail(Msg::OwnDiagramNameTaken);

  const bool isNew = !IS_SET_EXISTS(directory);
  if (isNew && files_.FX_MAKE_DIR(directory) != DOS_OK) {
    FM_FATAL_ERROR(DIRECTORY_NOT_MADE, 0, "Failed to create application directory.");
  }
  if (copyFiles(type, list, to)) return true;
  if (isNew && !IS_SET_EXISTS(directory)) deleteDirectory(directory);
  return fail(Msg::SetCopyFailed);
}

std::string ApplicationSets::destinationName(std::string_view type, const SetFile& file,
                                             const DiagramInSet& to) const {
  if (!to.name.empty()) return withExtension(to.name, type);
  return file.listName.empty() ? directoryOf(withoutDrive(to.set)) : file.listName;
}

bool ApplicationSets::copyFiles(std::string_view type, const SET_FILE_LIST& list,
                                const DiagramInSet& to) {
  for (const SetFile& file : list) {
    const std::string name = destinationName(type, file, to);
    const std::string destination = pathIn(directoryOf(to.set), name);
    if (dos_.findFiles(destination, FileAttribute::Normal).ok() &&
        !questions_.ask("Overwrite picture within destination set: " + name + ", (Y/N) ? ")) {
      continue;
    }
    if (files_.FX_COPY_FILE(file.path, destination) != DOS_OK) return false;
  }
  return true;
}

void ApplicationSets::IS_DELETE(std::string_view type, const DiagramInSet& diagram) {
  forms_.FM_CLEAR_ROW(STATUS_ROW);
  const bool wholeSet = diagram.name.empty();
  const std::string pattern = wholeSet ? std::string(ALL_FILES) : patternOf(type, diagram);
  const std::string question =
      wholeSet ? "Delete application set: " + diagram.set : "Delete diagram: " + pattern;
  if (!questions_.ask(question + ", are you sure (Y/N) ? ")) return;

  const std::string directory = directoryOf(diagram.set);
  const SET_FILE_LIST list = IS_LIST(directory, pattern);
  if (list.empty()) fail(Msg::NoDiagramsFound);
  if (!(wholeSet ? deleteDirectory(directory) : deleteFiles(list))) fail(Msg::SetDeleteFailed);
}

bool ApplicationSets::deleteFiles(SET_FILE_LIST list) {
  // The set's own diagram goes last, so that what a failure leaves is still a set.
  std::ranges::stable_partition(list, [](const SetFile& file) { return !file.listName.empty(); });
  return std::ranges::all_of(
      list, [this](const SetFile& file) { return files_.FX_DELETE_FILE(file.path) == DOS_OK; });
}

bool ApplicationSets::deleteDirectory(std::string_view directory) {
  return deleteFiles(IS_LIST(directory, ALL_FILES)) && files_.FX_REMOVE_DIR(directory) == DOS_OK;
}

bool ApplicationSets::fail(Msg message) {
  forms_.FM_ERROR_MESSAGE(message);
  return false;
}

}  // namespace talmerion::diagcopy
