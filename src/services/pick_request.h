#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "base/byte_set.h"
#include "base/counted_string.h"
#include "base/key_code.h"
#include "platform/dos/far_memory.h"
#include "services/far_block.h"
#include "services/screen.h"
#include "services/windows.h"

namespace talmerion {

class Machine;

enum class PICK_MODE : std::uint8_t {
  DiagramSets = 0,  // the file lists of PKX.EXE
  DiagramFiles = 1,
  Records = 2,  // the repository lists of PKY.EXE
  OtherRecords = 3,
};

struct PICK_COLUMN {
  // An item ("ENNAME"), an item of the owner in a set (">RELFROM ENNAME") or a literal
  // ("{Master}").
  CountedString<40> specification;
  std::int16_t line = 0;  // 1 or 2, within an entry of the list
  std::int16_t column = 0;
  std::int16_t width = 0;
  std::uint8_t returned = 0;
};
static_assert(sizeof(PICK_COLUMN) == 50 && offsetof(PICK_COLUMN, line) == 42);

// An owner's set and key, or for a file list no name and a directory.
struct PICK_RESTRICTION {
  CountedString<8> name;
  alignas(2) CountedString<40> value;
  alignas(2) std::uint8_t flag = 0;
};
static_assert(sizeof(PICK_RESTRICTION) == 54 && offsetof(PICK_RESTRICTION, value) == 10 &&
              offsetof(PICK_RESTRICTION, flag) == 52);

// The programs give those of the highlight, the background and the fields.
using PickAttributes = std::array<Attribute, 3>;

// All that a transaction and a pick-list program know of each other.
struct PICK_REQUEST {
  FarAddress window{};
  std::uint8_t windowFlag = 0;   // set when the window is to be opened anew
  std::uint8_t requestFlag = 0;  // set when the list is to be started anew
  WindowCorners corners;
  PickAttributes attributes{};
  PICK_MODE mode{};
  CountedString<40> source;  // a set, or a file extension
  std::int16_t columnCount = 0;
  std::array<PICK_COLUMN, 6> columns{};
  std::int16_t restrictionCount = 0;
  std::array<PICK_RESTRICTION, 4> restrictions{};
  BYTE_SET endingKeys;
  std::array<std::uint8_t, 4> reserved{};  // the pick-list program's own
  CountedString<167> text;                 // in: the value offered first; out: the chosen one
  KEY_CODE key = Key::Esc;                 // in: the first key, unless Esc; out: the ending key
};
static_assert(sizeof(PICK_REQUEST) == 786 && offsetof(PICK_REQUEST, source) == 18 &&
              offsetof(PICK_REQUEST, columns) == 62 &&
              offsetof(PICK_REQUEST, restrictions) == 364 &&
              offsetof(PICK_REQUEST, endingKeys) == 580 && offsetof(PICK_REQUEST, text) == 616 &&
              offsetof(PICK_REQUEST, key) == 784);

// The command tail that tells a pick-list program where its request is.
std::string PICK_PROGRAM_TAIL(FarAddress request);

struct Picked {
  KEY_CODE key = Key::Esc;
  std::string chosen;  // empty after Esc
};

class PickRequest;

// Where the pick-list programs are and how their lists look.
class PickLists {
 public:
  PickLists(Machine& machine, Screen& screen) : machine_(machine), screen_(screen) {}

  void GI_SETUP(std::string_view directory, PickAttributes attributes);
  PickRequest GI_NEW_REQUEST();

 private:
  friend class PickRequest;

  Machine& machine_;
  Screen& screen_;
  std::string directory_;
  PickAttributes attributes_{};
};

// One request with its window, freed at the end of its life. When there was no memory for it, or
// the pick-list program cannot be started, every pick ends as if with Esc.
class PickRequest {
 public:
  explicit PickRequest(PickLists& lists);

  // Starts a list that Enter and Esc end, without columns, restrictions or text.
  void GI_INIT_REQUEST(PICK_MODE mode, std::string_view source);
  void GI_SET_WINDOW(Area area);
  // A seventh column and a fifth restriction are ignored.
  void GI_ADD_COLUMN(std::string_view specification, int line, int column, int width,
                     bool returned);
  void GI_ADD_RESTRICTION(std::string_view name, std::string_view value, bool flag = true);
  void GI_SET_KEYS(const BYTE_SET& endingKeys);
  void GI_SET_TEXT(std::string_view text);

  // Sets all of it up for the commonest list: one item of each member of a set.
  void listMembers(Area window, std::string_view set, std::string_view item, int width);

  // Lets the user choose. The window may stay open.
  Picked GI_PICK();
  // Hands the list one key: F2 shows it, a movement key moves it.
  KEY_CODE GI_PICK_WITH_KEY(KEY_CODE key);
  void GI_CLOSE_WINDOW();
  // Leaves the screen as it is.
  void GI_FREE_REQUEST();

  // Picks and closes the window: the value that was chosen with Enter.
  std::optional<std::string> choose();

 private:
  KEY_CODE GI_RUN();

  PickLists& lists_;
  FarBlock<PICK_REQUEST> request_;
  FarBlock<WINDOW_SAVE> window_;
};

}  // namespace talmerion
