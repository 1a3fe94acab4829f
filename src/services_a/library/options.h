#pragma once

#include "platform/database/database.h"
#include "services_a/library/hot_keyboard.h"
#include "services_a/library/messages.h"
#include "services_a/library/run_state.h"
#include "services_a/library/video.h"

namespace talmerion::earlier {

// Keeps the USER_OPTIONS in the repository, so that a change holds for every later run.
class Options {
 public:
  Options(Database& db, RunState& state, Video& video, HotKeyboard& keys, Messages& messages)
      : db_(db), state_(state), video_(video), keys_(keys), messages_(messages) {}

  void GL_START() { GL_LOAD_OPTIONS(); }
  // Options that are missing or malformed are replaced by the defaults.
  void GL_LOAD_OPTIONS();
  void GL_SAVE_OPTIONS();

  // Both show the current prompt again when its form has changed.
  void GL_OPTION_SCREEN();
  void GL_TOGGLE_PROMPT_VARIANT();

  DbStatus GL_SET_RUN_OPTION(bool flag);

 private:
  void showOption(int option);
  void showPromptAgain();

  Database& db_;
  RunState& state_;
  Video& video_;
  HotKeyboard& keys_;
  Messages& messages_;
};

}  // namespace talmerion::earlier
