#include "diagcopy/file_utilities.h"

#include "messages/msg.h"
#include "services/file_spec.h"

namespace talmerion::diagcopy {

std::string_view withoutDrive(std::string_view name) {
  return name.size() >= 2 && name[1] == ':' ? name.substr(2) : name;
}

DosResult<std::vector<FoundFile>> checkedSearch(Dos& dos, std::string_view pattern,
                                                int attributes) {
  const ParsedSpec spec = FS_PARSE(pattern);
  if (!spec.valid()) return {static_cast<DosError>(spec.result)};
  if (const DosError error = dos.DOS_FREE_SPACE(spec.parts.drive).error) return {error};
  return dos.findFiles(FS_JOIN(spec.parts), attributes);
}

DosError whileWorking(Forms& forms, const std::function<DosError()>& operation) {
  forms.FM_SHOW_MESSAGE(Msg::Working);
  const DosError result = operation();
  forms.FM_SHOW_MESSAGE(Msg::WorkDone);
  return result;
}

DosError FileUtilities::FX_COPY_FILE(std::string_view source, std::string_view destination) {
  return whileWorking(forms_, [&] { return dos_.DOS_COPY_FILE(source, destination); });
}

DosError FileUtilities::FX_DELETE_FILE(std::string_view path) {
  return whileWorking(forms_, [&] { return dos_.DOS_DELETE_FILE(path); });
}

DosError FileUtilities::FX_MAKE_DIR(std::string_view path) {
  return whileWorking(forms_, [&] { return dos_.DOS_MAKE_DIR(path); });
}

DosError FileUtilities::FX_REMOVE_DIR(std::string_view path) {
  return whileWorking(forms_, [&] { return dos_.DOS_REMOVE_DIR(path); });
}

DosError FileUtilities::FX_FILE_EXISTS(std::string_view path) {
  return checkedSearch(dos_, path, FileAttribute::Normal).error;
}

DosError FileUtilities::FX_TEST_WRITE(std::string_view path) {
  constexpr std::string_view PROBE = "A";
  const ParsedSpec spec = FS_PARSE(path);
  if (!spec.valid()) return static_cast<DosError>(spec.result);
  if (const DosError error = dos_.DOS_TEST_WRITE(spec.parts.drive)) return error;
  if (dos_.isNameTaken(path)) return DOS_FILE_EXISTS;
  if (const DosError error = dos_.writeFile(path, PROBE)) return error;

  const DosResult<std::string> readBack = dos_.readFile(path);
  const DosError discarded = dos_.DOS_DELETE_FILE(path);
  if (!readBack.ok()) return readBack.error;
  return readBack.value == PROBE ? discarded : NOT_READ_BACK;
}

}  // namespace talmerion::diagcopy
