// msgc current|earlier DIRECTORY HEADER SOURCE...: compiles one generation's screen texts.

#include <fstream>
#include <iostream>
#include <sstream>

#include "msgc/earlier_output.h"
#include "msgc/output.h"

namespace {

using namespace talmerion::msgc;

// A path that cannot be opened reads as an empty string, not as an error. writeIfChanged relies on
// this for an output that does not exist yet, and sourceAt rules it out for sources.
std::string contentsOf(const std::string& path) {
  std::ostringstream contents;
  contents << std::ifstream(path, std::ios::binary).rdbuf();
  return contents.str();
}

// A header that has not changed keeps its time, so that rewording a text recompiles nothing.
void writeIfChanged(const std::string& path, const std::string& contents) {
  if (contentsOf(path) == contents) return;
  std::ofstream file(path, std::ios::binary);
  // A failed open shows up here too, as the write then fails. The flush brings out errors such as
  // a full disk while they can still be reported; the destructor would drop them.
  if (!(file << contents << std::flush)) throw SourceError(path, "cannot be written");
}

std::string sourceAt(const std::string& path) {
  if (!std::ifstream(path)) throw SourceError(path, "cannot be read");
  return contentsOf(path);
}

using Paths = std::vector<std::string>;

// Sources are parsed one at a time, so a number or name used in two of them is only found once the
// messages are joined. checkDistinct must come before messageFile, where a second message with the
// same number would take over the index entry of the first.
void compileCurrent(const std::string& directory, const std::string& header, const Paths& sources) {
  std::vector<Message> messages;
  for (const std::string& path : sources) {
    const std::vector<Message> more = parseSource(path, sourceAt(path));
    messages.insert(messages.end(), more.begin(), more.end());
  }
  checkDistinct(messages);
  writeIfChanged(directory + "/MSFILE.KZ", messageFile(messages));
  writeIfChanged(header, constantsHeader("talmerion", enumeration("Msg", messages)));
}

// All sources add to the same texts, and nothing is written until each has been parsed and
// compiled.
void compileEarlier(const std::string& directory, const std::string& header, const Paths& sources) {
  EarlierTexts texts;
  for (const std::string& path : sources) parseEarlierSource(path, sourceAt(path), texts);
  const EarlierOutput output = compile(texts);
  for (const auto& [name, bytes] : output.files) writeIfChanged(directory + "/" + name, bytes);
  writeIfChanged(header, output.header);
}

}  // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (arguments.size() < 4 || (arguments[0] != "current" && arguments[0] != "earlier")) {
    std::cerr << "usage: msgc current|earlier DIRECTORY HEADER SOURCE...\n";
    return 2;
  }
  try {
    // Both functions have the same signature, so either fits one function pointer. With "current
    // out m.h a b", the directory is out, the header m.h and the sources a and b.
    const auto compileAll = arguments[0] == "current" ? compileCurrent : compileEarlier;
    compileAll(arguments[1], arguments[2], {arguments.begin() + 3, arguments.end()});
  } catch (const SourceError& error) {
    std::cerr << error.what() << '\n';
    return 1;
  }
}
