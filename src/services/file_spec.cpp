#include "services/file_spec.h"

#include <algorithm>

#include "base/text.h"
#include "platform/dos/dos.h"
#include "platform/dos/file_name.h"
#include "services/forms.h"

namespace talmerion {
namespace {

constexpr auto NOWHERE = std::string_view::npos;
constexpr int LONGEST_SPEC = 80;
constexpr std::size_t LONGEST_NAME = 8;
constexpr std::size_t LONGEST_EXTENSION = 3;

constexpr BYTE_SET DIRECTORY_CHARACTERS = DOS_NAME_CHARACTERS | BYTE_SET::of(".\\");
constexpr BYTE_SET PATTERN_CHARACTERS = DOS_NAME_CHARACTERS | BYTE_SET::of("*?");

// Splits what follows the drive into the directory and the file.
std::pair<std::string_view, std::string_view> splitPath(std::string_view path) {
  const std::size_t separator = path.rfind('\\');
  if (separator != NOWHERE) {
    return {path.substr(0, std::max<std::size_t>(separator, 1)), path.substr(separator + 1)};
  }
  if (path.starts_with('.')) return {path.starts_with("..") ? ".." : ".", {}};
  return {{}, path};
}

SpecResult parseInto(FileSpec& parts, std::string_view text) {
  if (const std::size_t colon = text.rfind(':'); colon != NOWHERE) {
    if (colon != 1 || !LETTERS.contains(text.front())) return SpecResult::BadDrive;
    parts.drive = text.front();
    text.remove_prefix(2);
  }

  const auto [directory, file] = splitPath(text);
  if (text.find("\\\\") != NOWHERE || text.find("...") != NOWHERE ||
      !DIRECTORY_CHARACTERS.containsAll(directory)) {
    return SpecResult::BadDirectory;
  }
  parts.directory = directory;

  const std::size_t point = file.find('.');
  const std::string_view name = file.substr(0, point);
  if (name.empty() || name.size() > LONGEST_NAME || !PATTERN_CHARACTERS.containsAll(name)) {
    return SpecResult::BadName;
  }
  parts.name = name;

  const std::string_view extension = point == NOWHERE ? "" : file.substr(point + 1);
  if (extension.size() > LONGEST_EXTENSION || !PATTERN_CHARACTERS.containsAll(extension)) {
    return SpecResult::BadName;
  }
  parts.extension = extension;
  return SpecResult::Valid;
}

}  // namespace

ParsedSpec FS_PARSE(std::string_view text) {
  std::string folded = upperCase(trimmed(text));
  std::replace(folded.begin(), folded.end(), '/', '\\');
  ParsedSpec parsed;
  parsed.result = parseInto(parsed.parts, folded);
  return parsed;
}

std::string FS_JOIN(const FileSpec& parts) {
  std::string text;
  if (parts.drive != NO_DRIVE) text = {parts.drive, ':'};
  text += parts.directory;
  if (!parts.directory.empty() && !parts.name.empty() && !text.ends_with('\\')) text += '\\';
  text += parts.name;
  if (!parts.extension.empty()) text += "." + parts.extension;
  return std::string(cutTo(text, LONGEST_SPEC));
}

std::string pathIn(std::string_view directory, std::string_view name) {
  return std::string(directory).append("\\").append(name);
}

std::string withExtension(std::string_view name, std::string_view extension) {
  return std::string(name).append(".").append(extension);
}

std::string FS_COMPLETE(Dos& dos, std::string_view text) {
  FileSpec parts = FS_PARSE(text).parts;
  if (parts.drive == NO_DRIVE) parts.drive = dos.DOS_GET_DRIVE();
  if (parts.drive == dos.DOS_GET_DRIVE() && !parts.directory.starts_with('\\')) {
    parts.directory =
        FS_JOIN({.directory = "\\" + dos.DOS_GET_DIRECTORY(), .name = parts.directory});
  }
  return FS_JOIN(parts);
}

Edited<std::string> FS_INPUT_SPEC(Forms& forms, Field field, std::string_view specification,
                                  int capacity, int cursor) {
  const UpperCaseInput capitals(forms);
  Edited<std::string> typed = forms.FM_INPUT_TEXT(field, forms.state().keys, specification, cursor);
  typed.value = std::string(cutTo(trimmed(typed.value), capacity));
  return typed;
}

}  // namespace talmerion
