#pragma once

#include <cstddef>
#include <new>
#include <optional>
#include <span>
#include <type_traits>
#include <utility>

#include "platform/dos/far_memory.h"

namespace talmerion {

// The block at a far address, as another program left it; null when the address cannot be one.
template <class Block>
Block* blockAt(FarMemory& memory, FarAddress address) {
  static_assert(std::is_trivially_copyable_v<Block>);
  const std::span<std::byte> bytes = memory.resolve(address, sizeof(Block));
  if (bytes.empty() || address.offset % alignof(Block) != 0) return nullptr;
  return std::launder(reinterpret_cast<Block*>(bytes.data()));
}

// Owns a block that a started program can reach by its far address. It is not set when memory has
// run out, and after reset().
template <class Block>
class FarBlock {
 public:
  explicit FarBlock(FarMemory& memory) : memory_(memory) {
    if (const std::optional<FarAddress> address = memory.allocate(sizeof(Block))) {
      address_ = *address;
      block_ = new (memory.resolve(address_, sizeof(Block)).data()) Block{};
    }
  }
  ~FarBlock() { reset(); }
  FarBlock(const FarBlock&) = delete;
  FarBlock& operator=(const FarBlock&) = delete;

  void reset() {
    if (std::exchange(block_, nullptr) != nullptr) memory_.release(address_);
  }

  explicit operator bool() const { return block_ != nullptr; }
  Block& operator*() const { return *block_; }
  Block* operator->() const { return block_; }
  FarAddress address() const { return address_; }

 private:
  FarMemory& memory_;
  FarAddress address_{};
  Block* block_ = nullptr;
};

}  // namespace talmerion
