#pragma once

#include <utility>

#include "base/key_code.h"
#include "platform/database/database.h"
#include "services/neighbours.h"
#include "services/services.h"
#include "structedit/object_kind.h"

namespace talmerion::structedit {

// Takes a form through the objects of a diagram in name order: F3 to the previous, F4 to the next.
class Stepper {
 public:
  Stepper(Services& services, const ObjectKind& kind, Chosen start)
      : db_(services.db), forms_(services.forms), kind_(kind), current_(std::move(start)) {}

  const Chosen& current() const { return current_; }

  // Finds out which neighbours there are, and puts their keys into the legend.
  void offerNeighbours();
  // Whether the key leads to one of those neighbours.
  bool canStep(KEY_CODE key) const { return neighbours_.reachedBy(key); }
  // Goes to the neighbour that the key leads to.
  void step(KEY_CODE key);

 private:
  Database& db_;
  Forms& forms_;
  ObjectKind kind_;
  Chosen current_;
  Neighbours neighbours_;
};

}  // namespace talmerion::structedit
