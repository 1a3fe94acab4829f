#pragma once

// Sets of data flow diagrams: processes, data stores, externals and the flows between them.

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "schema/reference.h"
#include "schema/values.h"

namespace talmerion {

// The set that a load of FLOWLOAD builds before it takes the name that the user gave. It is stored
// at each wait of the load, so a load that was stopped leaves it until FLOWLOAD runs again. No user
// can type this name, so it never meets a set of theirs.
inline constexpr std::string_view TEMPORARY_DFD_SET = "$$TEMP_DFD";

struct DFDSET {
  Name DFDNAME;
  TextLine note;
  DateText created;
  alignas(2) char option2 = ' ';  // L or P: logical or physical
  alignas(2) char option1 = ' ';  // C or R: the current or the required system
};
static_assert(sizeof(DFDSET) == 112 && offsetof(DFDSET, note) == 32 &&
              offsetof(DFDSET, created) == 98 && offsetof(DFDSET, option2) == 108 &&
              offsetof(DFDSET, option1) == 110);

// A process name. It owns the processes of that name in DFDNPR, and their description.
struct DDPRNAME {
  Name DFDPNAME;
  std::array<char, 10> spare{};
};
static_assert(sizeof(DDPRNAME) == 42);

struct DFDPROC {
  CountedString<17> DDPREF;  // the process number, such as 1.2
  std::int16_t level = 0;    // the number of dots in it
  CountedString<16> text;
};
static_assert(sizeof(DFDPROC) == 38 && offsetof(DFDPROC, level) == 18 &&
              offsetof(DFDPROC, text) == 20);

struct DATASTOR {
  CountedString<19> DATASREF;  // such as D1
  Name DASNAME;
  alignas(2) char kind = ' ';  // the first character of DATASREF: D, M or T
};
static_assert(sizeof(DATASTOR) == 54 && offsetof(DATASTOR, DASNAME) == 20 &&
              offsetof(DATASTOR, kind) == 52);

// An external source or recipient. One of a name serves every DFD set.
struct EXSOURCE {
  Name EXNAME;
  CountedString<28> text;
};
static_assert(sizeof(EXSOURCE) == 61 && offsetof(EXSOURCE, text) == 32);

// A data flow.
struct IOFLOW {
  Reference IOREF;
  Name name;
  CountedString<17> text;
  alignas(2) char kind = 'D';
};
static_assert(sizeof(IOFLOW) == 58 && offsetof(IOFLOW, name) == 6 && offsetof(IOFLOW, text) == 38 &&
              offsetof(IOFLOW, kind) == 56);

// One appearance of a flow on a picture. Its meaning is its owners in DFINSTS, FLOWON, FLOWFROM
// and FLOWTO.
struct FLOWINST {
  std::int16_t reserved = 0;
};

// What other tools attach to a DFD set: an event (record type EVASSOC) or a function (FNASSOC) of
// a process, an entity (ENASSOC) of a data store.
struct Association {
  Name name;
};

}  // namespace talmerion
