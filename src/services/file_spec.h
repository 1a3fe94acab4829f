#pragma once

#include <string>
#include <string_view>

#include "services/field_table.h"

namespace talmerion {

class Dos;
class Forms;

inline constexpr char NO_DRIVE = ' ';

// A DOS file specification in its parts.
struct FileSpec {
  char drive = NO_DRIVE;
  std::string directory;  // starts with "\" when absolute; only the root ends with one
  std::string name;
  std::string extension;
};

enum class SpecResult { Valid = 0, BadDrive = 1, BadName = 2, BadDirectory = 3 };

// A specification that is not valid has the parts that come before its fault.
struct ParsedSpec {
  SpecResult result = SpecResult::Valid;
  FileSpec parts;

  bool valid() const { return result == SpecResult::Valid; }
};

// Takes a text apart by the DOS naming rules, in upper case. Name and extension may be patterns.
ParsedSpec FS_PARSE(std::string_view text);

// Puts the parts together, in at most 80 characters.
std::string FS_JOIN(const FileSpec& parts);

// These join texts as they stand.
std::string pathIn(std::string_view directory, std::string_view name);
std::string withExtension(std::string_view name, std::string_view extension);

// Adds the current drive and, on that drive, the current directory.
std::string FS_COMPLETE(Dos& dos, std::string_view text);

// Edits a specification in upper case until one of the current form's keys is pressed.
Edited<std::string> FS_INPUT_SPEC(Forms& forms, Field field, std::string_view specification,
                                  int capacity, int cursor = 0);

}  // namespace talmerion
