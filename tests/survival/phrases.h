#pragma once

// Single random keys would hardly ever spell a name, let alone fill a form. So the random user
// speaks in phrases, such as "Clear $diagram Enter|Tab": its words are keys, literal texts and
// kinds of name, and "|" separates alternatives.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "base/key_code.h"
#include "fixture/test_project.h"
#include "survival/trials.h"

namespace talmerion::survival {

using Phrases = std::vector<std::string_view>;

// What leads somewhere in a program.
struct Habits {
  std::string_view opening;  // gets past its first screen
  Phrases phrases;
};

// For a program with the argument that the menu gives it.
Habits habitsFor(std::string_view program, std::string_view argument);

// What may be tried anywhere.
extern const Phrases COMMON_PHRASES;

// Turns phrases into keys, with the names that a project has at the moment.
class Speller {
 public:
  // The diagram files are those of one type.
  Speller(const TestProject& project, std::string_view diagramType, Dice& dice);

  std::vector<KEY_CODE> spell(std::string_view phrase);

 private:
  void learnRepository(const TestProject& project);
  void learnFiles(const TestProject& project, std::string_view diagramType);
  std::string textOf(const std::string& word);
  std::string nameOf(const std::string& kind);
  std::string charactersFrom(std::string_view alphabet, int longest);

  Dice& dice_;
  std::map<std::string, std::vector<std::string>> names_;  // by kind, or by owner and kind
  std::string owner_;                                      // the diagram or set last named
};

}  // namespace talmerion::survival
