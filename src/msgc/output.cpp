/*
 * Turns parsed messages into the two products of a run: the bytes of a message file and the text
 * of a C++ header. The message file is left to a RecordWriter, while the header is built as plain
 * strings. Both need distinct numbers, so checkDistinct has to run first.
 */
#include "msgc/output.h"

#include <map>

#include "msgc/record_writer.h"

namespace talmerion::msgc {

void checkDistinct(const std::vector<Message>& messages) {
  std::map<std::string, std::string> placeOf;
  for (const Message& message : messages) {
    for (const std::string& label : {std::to_string(message.number), message.name}) {
      // emplace leaves an existing entry alone, so a clash still finds the place of the first use.
      const auto [earlier, isNew] = placeOf.emplace(label, message.place);
      if (!isNew) throw SourceError(message.place, label + " is already at " + earlier->second);
    }
  }
}

std::string messageFile(const std::vector<Message>& messages) {
  using namespace MessageLayout;
  RecordWriter writer(MESSAGES);
  // First 1 and last 0 make an empty range, which marks a number that no message has.
  for (int entry = 1; entry <= MESSAGES; ++entry) writer.setEntry(entry, 1, 0);
  for (const Message& message : messages) writer.addMessage(message.number, message);
  return writer.bytes();
}

std::string enumeration(const std::string& type, const std::vector<Message>& messages) {
  std::map<int, std::string> names;
  // The map puts the constants in order of number, whatever the order of the sources.
  for (const Message& message : messages) names[message.number] = message.name;
  std::string text = "enum class " + type + " : std::int16_t {\n";
  for (const auto& [number, name] : names) {
    text += "  " + name + " = " + std::to_string(number) + ",\n";
  }
  return text + "};\n\n";
}

std::string constantsHeader(const std::string& nameSpace, const std::string& enumerations) {
  return "// Written by msgc from the sources under system/.\n"
         "#pragma once\n\n"
         "#include <cstdint>\n\n" +
         ("namespace " + nameSpace + " {\n\n") + enumerations +
         ("}  // namespace " + nameSpace + "\n");
}

}  // namespace talmerion::msgc
