#include "diagcopy/dfd_sets.h"

#include <algorithm>

#include "diagcopy/diagram_types.h"
#include "diagcopy/process_numbers.h"
#include "diagcopy/staging_area.h"
#include "services/file_spec.h"

namespace talmerion::diagcopy {
namespace {

std::string nameOf(std::string_view set) { return FS_PARSE(set).parts.name; }

// A picture's own records start with an object or with its end mark.
bool isHeader(std::string_view firstLine) {
  return !firstLine.starts_with('I') && !firstLine.starts_with('*');
}

}  // namespace

DosError DfdSets::FD_SET_EXISTS(std::string_view set) {
  return FD_PROCESS_EXISTS(set, TOP_PROCESS);
}

DosError DfdSets::FD_PROCESS_EXISTS(std::string_view set, std::string_view number) {
  if (const ParsedSpec spec = FS_PARSE(set); !spec.valid()) {
    return static_cast<DosError>(spec.result);
  }
  if (const int error = FD_CHECK_NUMBER(number)) return error;
  return files_.FX_FILE_EXISTS(FD_PICTURE_PATH(set, number));
}

DosError DfdSets::FD_COPY_PICTURE(std::string_view source, std::string_view destination,
                                  std::string_view number) {
  return whileWorking(forms_, [&] {
    if (const DosError error = checkSpace(source, destination)) return error;
    auto [error, lines] = dos_.readLines(source);
    if (error != DOS_OK) return error;
    if (lines.empty() || !isHeader(lines.front())) lines.emplace(lines.begin());
    lines.front() = PICTURE_HEADER_LINE(number);
    return dos_.writeLines(destination, lines);
  });
}

DosError DfdSets::checkSpace(std::string_view source, std::string_view destination) {
  const auto [findError, file] = dos_.DOS_FIND_FILE(source, FileAttribute::Normal, true);
  if (findError != DOS_OK) return findError;
  const auto [driveError, space] = dos_.DOS_FREE_SPACE(FS_PARSE(destination).parts.drive);
  if (driveError != DOS_OK) return driveError;
  const bool fits = file.size + space.bytesPerCluster <= space.freeClusters * space.bytesPerCluster;
  return fits ? DOS_OK : NO_SPACE;
}

DosError DfdSets::FD_COPY_SET(std::string_view fromSet, std::string_view toSet) {
  if (dos_.isSameFile(fromSet, toSet)) return DOS_OK;
  NAME_RING names = NAME_RING::FI_NEW();
  if (const DosError error =
          names.FI_LOAD(dos_, picturePath(fromSet, "*"), FileAttribute::Normal)) {
    return error;
  }
  // The top picture takes the new set's name, so no other picture may have it.
  const std::string toName = nameOf(toSet);
  if (toName != nameOf(fromSet) && std::ranges::find(names, toName) != names.end()) {
    return TOP_PICTURE_NAME_TAKEN;
  }
  return copyInto(toSet, [&] { return copyPictures(names, fromSet, toSet); });
}

DosError DfdSets::copyPictures(const NAME_RING& names, std::string_view fromSet,
                               std::string_view toSet) {
  const std::string fromName = nameOf(fromSet);
  const std::string toName = nameOf(toSet);
  StagingArea staging(dos_, toSet);
  if (const DosError error = staging.create()) return error;
  for (const std::string& name : names) {
    const std::string& newName = name == fromName ? toName : name;
    const DosError error = FD_COPY_PICTURE(picturePath(fromSet, name), staging.add(newName),
                                           FD_NAME_TO_NUMBER(toName, newName));
    if (error != DOS_OK) return error;
  }
  return whileWorking(forms_, [&] { return staging.replacePictures(); });
}

DosError DfdSets::FD_COPY_PROCESS(std::string_view fromSet, std::string_view fromNumber,
                                  std::string_view toSet, std::string_view toNumber) {
  return copyInto(toSet, [&] {
    return FD_COPY_PICTURE(FD_PICTURE_PATH(fromSet, fromNumber), FD_PICTURE_PATH(toSet, toNumber),
                           toNumber);
  });
}

// A set that is new gets its directory first, and loses it again when the copy fails.
DosError DfdSets::copyInto(std::string_view set, const std::function<DosError()>& copy) {
  if (FD_SET_EXISTS(set) == DOS_OK) return copy();
  if (const DosError error = files_.FX_MAKE_DIR(set)) return error;
  const DosError error = copy();
  if (error != DOS_OK) FD_DELETE_SET(set, true);
  return error;
}

DosError DfdSets::FD_DELETE_SET(std::string_view set, bool removeDirectory) {
  auto [searchError, pictures] = dos_.findFiles(picturePath(set, "*"), FileAttribute::Normal);
  if (searchError != DOS_OK && searchError != DOS_NO_MORE_FILES) return searchError;
  // The top picture goes last, so that what a failure leaves is still a set and can be deleted.
  const std::string top = withExtension(nameOf(set), DFD);
  std::ranges::stable_partition(pictures, [&](const FoundFile& file) { return file.name != top; });
  for (const FoundFile& picture : pictures) {
    if (const DosError error = files_.FX_DELETE_FILE(pathIn(set, picture.name))) return error;
  }
  return removeDirectory ? files_.FX_REMOVE_DIR(set) : DOS_OK;
}

DosError DfdSets::FD_DELETE_PROCESS(std::string_view set, std::string_view number) {
  return files_.FX_DELETE_FILE(FD_PICTURE_PATH(set, number));
}

}  // namespace talmerion::diagcopy
