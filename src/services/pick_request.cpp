/*
 * Builds a request in DOS memory, runs a separate pick program on it and reads the answer from the
 * same block. The program gets only the request's address on its command line. Set up with
 * GI_INIT_REQUEST before adding columns or restrictions, then run it with GI_PICK or choose. A
 * request that could not be allocated ignores the setup calls and answers every pick with Esc.
 */
#include "services/pick_request.h"

#include "base/text.h"
#include "platform/dos/machine.h"
#include "services/file_spec.h"

namespace talmerion {

std::string PICK_PROGRAM_TAIL(FarAddress request) {
  // Two fields of 8 and a blank between them make a tail of 17 characters.
  constexpr int WIDTH = 8;
  return rightAligned(request.segment, WIDTH) + " " + rightAligned(request.offset, WIDTH);
}

void PickLists::GI_SETUP(std::string_view directory, PickAttributes attributes) {
  directory_ = directory;
  attributes_ = attributes;
}

PickRequest PickLists::GI_NEW_REQUEST() { return PickRequest(*this); }

PickRequest::PickRequest(PickLists& lists)
    : lists_(lists),
      request_(lists.machine_.memory()),
      window_(DW_NEW_WINDOW(lists.machine_.memory())) {
  if (request_ && window_) {
    request_->window = window_.address();
  } else {
    // Frees both when either is missing, so the other methods need to test only request_.
    GI_FREE_REQUEST();
  }
}

void PickRequest::GI_INIT_REQUEST(PICK_MODE mode, std::string_view source) {
  if (!request_) return;
  request_->mode = mode;
  request_->source = source;
  // Resetting the counts drops columns and restrictions added before this call. The window
  // settings are left alone, which is why listMembers may set them first.
  request_->columnCount = 0;
  request_->restrictionCount = 0;
  GI_SET_KEYS({Key::Enter, Key::Esc});
  GI_SET_TEXT("");
}

void PickRequest::GI_SET_WINDOW(Area area) {
  if (!request_) return;
  request_->corners = WindowCorners::of(area);
  request_->attributes = lists_.attributes_;
  request_->windowFlag = 1;
}

void PickRequest::GI_ADD_COLUMN(std::string_view specification, int line, int column, int width,
                                bool returned) {
  // A column beyond the array's room is dropped without notice.
  if (!request_ || request_->columnCount >= std::ssize(request_->columns)) return;
  request_->columns[request_->columnCount++] = {specification, static_cast<std::int16_t>(line),
                                                static_cast<std::int16_t>(column),
                                                static_cast<std::int16_t>(width), returned};
}

void PickRequest::GI_ADD_RESTRICTION(std::string_view name, std::string_view value, bool flag) {
  if (!request_ || request_->restrictionCount >= std::ssize(request_->restrictions)) return;
  request_->restrictions[request_->restrictionCount++] = {name, value, flag};
}

void PickRequest::GI_SET_KEYS(const BYTE_SET& endingKeys) {
  if (request_) request_->endingKeys = endingKeys;
}

void PickRequest::GI_SET_TEXT(std::string_view text) {
  if (!request_) return;
  constexpr int LONGEST_OFFER = 40;
  request_->text = cutTo(text, LONGEST_OFFER);
  request_->requestFlag = 1;
}

void PickRequest::listMembers(Area window, std::string_view set, std::string_view item, int width) {
  GI_SET_WINDOW(window);
  GI_INIT_REQUEST(PICK_MODE::Records, set);
  GI_ADD_COLUMN(item, 1, 1, width, true);
}

Picked PickRequest::GI_PICK() {
  // Esc is stored beforehand, so a program that leaves the key untouched counts as cancelled. A
  // missing request also returns Esc, before its text would be read.
  const KEY_CODE key = GI_PICK_WITH_KEY(Key::Esc);
  if (key == Key::Esc) return {};
  return {key, request_->text.str()};
}

KEY_CODE PickRequest::GI_PICK_WITH_KEY(KEY_CODE key) {
  if (!request_) return Key::Esc;
  request_->key = key;
  return GI_RUN();
}

// Needs a live request; GI_PICK_WITH_KEY checks that first.
KEY_CODE PickRequest::GI_RUN() {
  Screen& screen = lists_.screen_;
  // Depends on the order of PICK_MODE: the modes up to DiagramFiles must be the ones that list
  // files.
  const bool listsFiles = request_->mode <= PICK_MODE::DiagramFiles;
  const std::string program = pathIn(lists_.directory_, listsFiles ? "PKX.EXE" : "PKY.EXE");
  screen.DS_SAVE_CURSOR();
  const DosError error =
      lists_.machine_.dos().DOS_EXEC(program, PICK_PROGRAM_TAIL(request_.address()));
  screen.DS_RESTORE_CURSOR();
  if (screen.videoState().cursorVisible) screen.DS_CURSOR_ON();
  // When the program could not be run, the stored key is no answer, so the result is Esc.
  return error == DOS_OK ? request_->key : Key::Esc;
}

void PickRequest::GI_CLOSE_WINDOW() {
  if (!request_) return;
  DW_CLOSE_WINDOW(lists_.screen_, *window_);
  request_->windowFlag = 1;
}

void PickRequest::GI_FREE_REQUEST() {
  DW_FREE_WINDOW(window_);
  request_.reset();
}

std::optional<std::string> PickRequest::choose() {
  Picked picked = GI_PICK();
  GI_CLOSE_WINDOW();
  // Any other ending key, even one allowed through GI_SET_KEYS, counts as no choice.
  if (picked.key != Key::Enter) return std::nullopt;
  return std::move(picked.chosen);
}

}  // namespace talmerion
