/*
 * Builds the table of functions that the menu shows and starts. Most groups are written out in
 * workbenchFunctions; the last depends on the type files in the system directory, which
 * diagramTypes finds and diagramFiles words. The menu picks an entry by its key, so letters serve
 * the fixed entries and digits the diagram types. P and Q must stay free, because Menu::run takes
 * them before it asks the choices.
 */
#include "companions/menu/functions.h"

#include <map>

#include "companions/launcher/project.h"
#include "platform/dos/dos.h"

namespace talmerion::menu {
namespace {

Function diagramFiles(char key, const std::string& type) {
  const std::map<std::string, Function> known = {
      {"AAD",
       {.label = "AAD sets", .purpose = "a whole set of AAD diagrams, or one diagram of it"}},
      {"DFD",
       {.label = "DFD sets and pictures",
        .purpose = "a set of data flow pictures, or one process's picture"}},
      {"IDS", {.label = "IDS sets", .purpose = "a whole IDS set, or one IDS diagram of it"}},
      {"TDS",
       {.label = "TDS diagrams", .purpose = "the TDS diagrams that are kept in an IDS set"}}};
  // A type without words of its own gets general ones: XYZ becomes "XYZ diagrams", with the
  // purpose "one XYZ diagram, which is one file".
  const Function texts = known.contains(type)
                             ? known.at(type)
                             : Function{.label = type + " diagrams",
                                        .purpose = "one " + type + " diagram, which is one file"};
  // The purpose is fitted into a sentence here, so the texts above start in lower case and have no
  // full stop.
  return {key, texts.label, "Copy or delete " + texts.purpose + ".", std::string(DIAGCOPY), type};
}

std::vector<Function> diagramTypes(Dos& dos) {
  constexpr std::string_view KEYS = "1234567890";
  constexpr std::size_t TYPE_LENGTH = 3;
  const std::string pattern = std::string(SYSTEM_DIRECTORY) + "\\*.VWF";
  std::vector<Function> types;
  for (const FoundFile& file : dos.findFiles(pattern, FileAttribute::Normal).value) {
    // The dot's position is the length of the name before it: ABC.VWF has it at 3 and gives type
    // ABC, while AB.VWF has it at 2 and is skipped.
    if (file.name.find('.') != TYPE_LENGTH) continue;
    // Counts the types taken so far, so a skipped file uses up no key. The tenth type gets 0; from
    // the eleventh on the key is a blank, and the entry is reached by moving to it.
    const char key = types.size() < KEYS.size() ? KEYS[types.size()] : ' ';
    types.push_back(diagramFiles(key, file.name.substr(0, TYPE_LENGTH)));
  }
  return types;
}

}  // namespace

std::vector<FunctionGroup> workbenchFunctions(Dos& dos) {
  // Goes to programs as their argument; openMenu has the profile of this name written before the
  // menu runs.
  const std::string printer(PLAIN_TEXT_PROFILE);
  // clang-format off
  std::vector<FunctionGroup> groups = {
    {0, "Data inventory", {
      {'A', "Data items",
       "Define, amend or delete a data item: its format, length and description.", "itemedit", "A"},
      {'B', "Names of a data item",
       "Give a data item further names (synonyms), or take one away.", "itemedit", "B"},
      {'C', "Merge two names",
       "Replace one data item name by another wherever it is used.", "itemedit", "C"}}},
    {0, "Logical data structures (LDS)", {
      {'D', "Entities",
       "Record an entity's length, volumes and description.", "structedit", "A"},
      {'E', "Relationships",
       "Record a relationship's role, kind, volumes and description.", "structedit", "B"},
      {'F', "Items and key of an entity",
       "List the data items that an entity holds; set its key and its groups.", "structedit", "C"},
      {'G', "Transfer between diagrams",
       "Carry entities' volumes, items and descriptions over to another LDS diagram.", "attrmove",
       printer}}},
    {0, "Data flows and physical design", {
      {'H', "Load or delete a DFD set",
       "Check a set of data flow pictures and load it; reload or delete a set.",
       std::string(FLOWLOAD), printer},
      {'I', "Generate a physical schema",
       "Turn an LDS diagram into the records, sets and areas of a database schema.", "schemabuild",
       printer}}},
    {1, "Reports", {
      {'J', "Item name list",
       "Print every data item name, with its reference and marks for its uses.", "itemprint",
       printer},
      {'K', "Item usage summary",
       "Print the relations and entities that use the data items you choose.", "usageprint",
       printer},
      {'L', "Diagram name list", "Print the names of all LDS diagrams.", "diagprint", printer},
      {'M', "Entity summary",
       "Print a diagram's entities, with as much or as little detail as you choose.", "sumprint",
       printer},
      {'N', "Entity description",
       "Print all that is known of the entities you choose, each on its own page.", "descprint",
       printer},
      {'O', "Relationship description",
       "Print all that is known of the relationships you choose, each on its page.", "linkprint",
       printer}}}};
  // clang-format on
  if (std::vector<Function> types = diagramTypes(dos); !types.empty()) {
    // Left out when no type was found, as its heading would stand over nothing.
    groups.push_back({1, "Copy or delete diagram files", std::move(types)});
  }
  return groups;
}

}  // namespace talmerion::menu
