/*
 * Backs the megabyte of far addresses with two regions: a sealed memory descriptor mapped as
 * shared between processes, and above it a private heap handed out in paragraphs. A far address
 * becomes a linear number, and the side of SharedMemory::SIZE on which it falls picks the region.
 * The map of blocks is the heap's only record of what is taken. resolve does not consult it and
 * checks the bounds of the region alone.
 */
#include "platform/dos/far_memory.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <stdexcept>
#include <string>
#include <system_error>

namespace talmerion {
namespace {

constexpr std::size_t PARAGRAPH = 16;
// This is 0x60000 bytes, so the heap's last paragraph has segment FFFF and the segment of any
// block fits in 16 bits.
constexpr std::size_t HEAP_SIZE = 0x100000 - SharedMemory::SIZE;

// The seals also tell the memory from any file that happens to have the descriptor's number.
constexpr int SEALS = F_SEAL_SHRINK | F_SEAL_GROW | F_SEAL_SEAL;

bool isSharedMemory(int descriptor) {
  struct stat file {};
  const int seals = ::fcntl(descriptor, F_GET_SEALS);
  return seals >= 0 && (seals & SEALS) == SEALS && ::fstat(descriptor, &file) == 0 &&
         file.st_size == SharedMemory::SIZE;
}

int newSharedMemory() {
  const int descriptor = ::memfd_create("talmerion", MFD_CLOEXEC | MFD_ALLOW_SEALING);
  // The size must be set before the seals, because F_SEAL_GROW would refuse the ftruncate.
  if (descriptor < 0 || ::ftruncate(descriptor, SharedMemory::SIZE) != 0 ||
      ::fcntl(descriptor, F_ADD_SEALS, SEALS) != 0) {
    // Memory of our own counts against a limit on the size of files.
    if (errno == EFBIG) {
      throw std::runtime_error("the limit on the size of files (ulimit -f) is below the " +
                               std::to_string(SharedMemory::SIZE / 1024) +
                               " KB of memory that the programs share; raise it");
    }
    throw std::system_error(errno, std::generic_category(), "cannot make the shared memory");
  }
  return descriptor;
}

std::size_t linear(FarAddress address) { return address.segment * PARAGRAPH + address.offset; }

}  // namespace

// An inherited descriptor is duplicated, so the destructor closes only the copy that this object
// owns.
SharedMemory::SharedMemory(int inherited)
    : descriptor_(isSharedMemory(inherited) ? ::fcntl(inherited, F_DUPFD_CLOEXEC, 0)
                                            : newSharedMemory()) {
  void* const start = ::mmap(nullptr, SIZE, PROT_READ | PROT_WRITE, MAP_SHARED, descriptor_, 0);
  if (start == MAP_FAILED) {
    throw std::system_error(errno, std::generic_category(), "cannot map the shared memory");
  }
  start_ = static_cast<std::byte*>(start);
}

SharedMemory::~SharedMemory() {
  ::munmap(start_, SIZE);
  ::close(descriptor_);
}

FarMemory::FarMemory(std::shared_ptr<SharedMemory> shared)
    : shared_(shared ? std::move(shared) : std::make_shared<SharedMemory>()), heap_(HEAP_SIZE) {}

std::optional<FarAddress> FarMemory::allocate(std::size_t size) {
  if (size > HEAP_SIZE) return std::nullopt;
  // Rounds up to whole paragraphs: 17 becomes 32. A size of 0 becomes 16, so that no two blocks
  // share a start.
  size = std::max(PARAGRAPH, (size + PARAGRAPH - 1) / PARAGRAPH * PARAGRAPH);
  std::size_t start = 0;
  // Takes the first gap that is large enough, relying on the map's order by start. With blocks at
  // 0 (32 bytes) and 64 (16 bytes), a request for 32 lands at 32 and one for 48 at 80.
  for (const auto& [taken, takenSize] : blocks_) {
    if (taken - start >= size) break;
    start = taken + takenSize;
  }
  if (HEAP_SIZE - start < size) return std::nullopt;
  blocks_[start] = size;
  std::fill_n(heap_.data() + start, size, std::byte{});
  return FarAddress{0, static_cast<std::uint16_t>((SharedMemory::SIZE + start) / PARAGRAPH)};
}

void FarMemory::release(FarAddress block) {
  // Only the exact start of a heap block frees anything. Addresses in the shared memory are
  // ignored.
  if (linear(block) >= SharedMemory::SIZE) blocks_.erase(linear(block) - SharedMemory::SIZE);
}

std::span<std::byte> FarMemory::resolve(FarAddress address, std::size_t size) {
  const bool low = linear(address) < SharedMemory::SIZE;
  const std::span<std::byte> region = low ? shared_->bytes() : std::span(heap_);
  const std::size_t start = linear(address) - (low ? 0 : SharedMemory::SIZE);
  // Comparing with what is left after start avoids an overflowing sum. A range may not run from
  // the shared memory into the heap: 2 bytes at linear 0x9FFFF give an empty span.
  if (start > region.size() || size > region.size() - start) return {};
  return region.subspan(start, size);
}

}  // namespace talmerion
