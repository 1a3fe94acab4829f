#pragma once

#include "diagcopy/action_screen.h"

namespace talmerion::diagcopy {

// The two screens of one way of keeping diagrams. Each returns when the user leaves it.
struct ScreenPair {
  void (*copy)(const Workspace&);
  void (*remove)(const Workspace&);
};

extern const ScreenPair DFD_SCREENS;
extern const ScreenPair APPLICATION_SET_SCREENS;  // IDS, TDS and AAD
extern const ScreenPair SINGLE_FILE_SCREENS;

template <class Screen>
void runScreen(const Workspace& workspace) {
  Screen(workspace).run();
}

}  // namespace talmerion::diagcopy
