#pragma once

#include <cstddef>
#include <span>
#include <string>
#include <string_view>

#include "platform/dos/far_memory.h"

namespace talmerion {

// The slot that FLOWLOAD leaves set when the menu is to run the process-delete step.
inline constexpr char FOLLOW_UP_SLOT = '1';
// The files, in the current directory, that it leaves for that step and for its own next run.
inline constexpr std::string_view PROCESS_LIST_FILE = "procdlet.xmt";
inline constexpr std::string_view PENDING_WORK_FILE = "dfdload.flg";

// Five texts, in the slots '1' to '5', that lie in the menu's memory and through which a program
// answers the menu. Until it has an address every slot is empty and stays so.
class CALLER_PARAMETER_BLOCK {
 public:
  static constexpr int LONGEST_TEXT = 80;

  explicit CALLER_PARAMETER_BLOCK(FarMemory& memory) : memory_(memory) {}

  // Takes the address from a word like "[1A2B:0C3D]". False when the word holds no address or the
  // block would not lie within the memory.
  [[nodiscard]] bool MNU_SET_BLOCK_ADDRESS(std::string_view word);
  // Does nothing for a slot that does not exist or a text that is too long.
  void MNU_PUT_SLOT(char slot, std::string_view text);
  std::string MNU_GET_SLOT(char slot, int capacity = LONGEST_TEXT) const;

 private:
  std::span<std::byte> bytesOf(char slot) const;

  FarMemory& memory_;
  std::span<std::byte> block_;
};

}  // namespace talmerion
