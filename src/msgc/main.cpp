// msgc MESSAGE-FILE HEADER SOURCE...: compiles the sources of the screen texts.

#include <fstream>
#include <iostream>
#include <sstream>

#include "msgc/output.h"

namespace {

using namespace talmerion::msgc;

std::string contentsOf(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

// A header that has not changed keeps its time, so that rewording a text recompiles nothing.
void writeIfChanged(const std::string& path, const std::string& contents) {
  if (contentsOf(path) == contents) return;
  std::ofstream file(path, std::ios::binary);
  if (!(file << contents << std::flush)) throw SourceError(path, "cannot be written");
}

std::vector<Message> readSources(const std::vector<std::string>& paths) {
  std::vector<Message> messages;
  for (const std::string& path : paths) {
    if (!std::ifstream(path)) throw SourceError(path, "cannot be read");
    const std::vector<Message> more = parseSource(path, contentsOf(path));
    messages.insert(messages.end(), more.begin(), more.end());
  }
  checkDistinct(messages);
  return messages;
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 3) {
    std::cerr << "usage: msgc MESSAGE-FILE HEADER SOURCE...\n";
    return 2;
  }
  try {
    const std::vector<Message> messages = readSources({arguments.begin() + 2, arguments.end()});
    writeIfChanged(arguments[0], messageFile(messages));
    writeIfChanged(arguments[1], constantsHeader("Msg", messages));
  } catch (const SourceError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
