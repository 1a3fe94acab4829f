#pragma once

#include <string>
#include <vector>

#include "msgc/source.h"

namespace talmerion::msgc {

// Throws a SourceError when a number or a name is given twice.
void checkDistinct(const std::vector<Message>& messages);

// The bytes of a message file: the index, then the records of each message.
std::string messageFile(const std::vector<Message>& messages);

// A C++ header that declares the messages as the constants of an enumeration.
std::string constantsHeader(const std::string& enumeration, const std::vector<Message>& messages);

}  // namespace talmerion::msgc
