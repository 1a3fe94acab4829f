#pragma once

#include <string>
#include <vector>

#include "msgc/source.h"

namespace talmerion::msgc {

// Throws a SourceError when a number or a name is given twice.
void checkDistinct(const std::vector<Message>& messages);

// The bytes of a message file: the index, then the records of each message.
std::string messageFile(const std::vector<Message>& messages);

// The messages as the constants of a C++ enumeration, and a header around such enumerations.
std::string enumeration(const std::string& type, const std::vector<Message>& messages);
std::string constantsHeader(const std::string& nameSpace, const std::string& enumerations);

}  // namespace talmerion::msgc
