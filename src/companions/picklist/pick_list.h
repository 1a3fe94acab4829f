#pragma once

namespace talmerion {

class Database;
class Machine;

// Lets DOS_EXEC on the machine find PKX.EXE, which lists diagram files, and PKY.EXE, which lists
// the database's records and leaves its currency as it was. The database must outlive their runs.
//
// Started with a preset key, a list acts on that key and returns with its window open. Started
// again on the same request, it goes on from the same entry.
void installPickLists(Machine& machine, Database& database);

}  // namespace talmerion
