#pragma once

// The picture files in the directory of a DFD set.

#include <string>
#include <string_view>
#include <vector>

#include "platform/dos/dos.h"

namespace talmerion::flowload {

struct PICTURE_ENTRY {
  std::string processNumber;
  std::string path;
  bool used = false;  // it is the top picture, or another picture draws its process
};

std::string UT_PICTURE_PATH(std::string_view directory, std::string_view processNumber);
std::string UT_TOP_PICTURE_PATH(std::string_view directory);

// The process that a file expands. Any name without the expansion mark is a top picture; one with
// the mark but no number behind it stands for itself, so that the report can name it.
std::string UT_PICTURE_PROCESS(std::string_view fileName);

bool UT_FILE_EXISTS(Dos& dos, std::string_view path);

// The pictures in loading order; at least the top picture, even if it has gone. More than 199 are
// a fatal error.
std::vector<PICTURE_ENTRY> UT_LIST_PICTURES(Dos& dos, std::string_view directory);

}  // namespace talmerion::flowload
