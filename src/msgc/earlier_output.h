#pragma once

#include <map>
#include <string>

#include "msgc/earlier_source.h"

namespace talmerion::msgc {

struct EarlierOutput {
  std::map<std::string, std::string> files;  // the bytes of the four files, by name
  std::string header;
};

// Throws a SourceError for a repeated number or name, and for a prompt or error that lacks a part.
EarlierOutput compile(EarlierTexts texts);

}  // namespace talmerion::msgc
