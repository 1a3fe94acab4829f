#pragma once

#include <cstddef>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <vector>

namespace talmerion {

struct FarAddress {
  std::uint16_t offset = 0;
  std::uint16_t segment = 0;

  friend bool operator==(const FarAddress&, const FarAddress&) = default;
};
static_assert(sizeof(FarAddress) == 4);

// The low memory, up to A000:0000, which a menu shares with the programs that it starts.
class SharedMemory {
 public:
  static constexpr std::size_t SIZE = 0xA0000;

  // The variable that tells a child which of its descriptors is the memory.
  static constexpr const char* VARIABLE = "TALMERION_MEMORY_FD";

  // The memory behind a descriptor that was inherited from the menu. New, zeroed memory when
  // there is no such descriptor or it is something else.
  explicit SharedMemory(int inherited = -1);
  SharedMemory(const SharedMemory&) = delete;
  SharedMemory& operator=(const SharedMemory&) = delete;
  ~SharedMemory();

  std::span<std::byte> bytes() const { return {start_, SIZE}; }
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_;
  std::byte* start_;
};

// The megabyte that far addresses point into: the shared memory, and above it a heap that is the
// program's own.
class FarMemory {
 public:
  // Without shared memory it makes some of its own.
  explicit FarMemory(std::shared_ptr<SharedMemory> shared = nullptr);

  // A zeroed block on a 16-byte boundary; nothing when the heap is full.
  std::optional<FarAddress> allocate(std::size_t size);
  void release(FarAddress block);

  // The bytes at an address; empty when they would reach out of bounds.
  std::span<std::byte> resolve(FarAddress address, std::size_t size);

  const SharedMemory& shared() const { return *shared_; }

 private:
  std::shared_ptr<SharedMemory> shared_;
  std::vector<std::byte> heap_;
  std::map<std::size_t, std::size_t> blocks_;  // start in the heap, size
};

}  // namespace talmerion
