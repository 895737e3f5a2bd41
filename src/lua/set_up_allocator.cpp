/*
 * Wraps the state's own allocator while the object lives: a request goes to the original function
 * first, a refused one is retried on the memory of the reserve, and new bytes are zeroed before
 * Lua gets them.
 */
#include "lua/set_up_allocator.h"

#include <cstdlib>
#include <cstring>
#include <new>

namespace ttservice {

SetUpAllocator::SetUpAllocator(lua_State* L) : L_(L), reserve_(std::malloc(kReserveSize)) {
  original_ = lua_getallocf(L, &originalData_);
  lua_setallocf(L, &allocate, this);
}

// Lua holds `this` as allocator data, so the state must still be open here.
SetUpAllocator::~SetUpAllocator() {
  lua_setallocf(L_, original_, originalData_);
  std::free(reserve_);
}

void SetUpAllocator::throwIfAllocationFailed() const {
  if (failed_) throw std::bad_alloc();
}

void* SetUpAllocator::allocate(void* self, void* block, size_t oldSize, size_t newSize) {
  auto* setUp = static_cast<SetUpAllocator*>(self);
  void* result = setUp->original_(setUp->originalData_, block, oldSize, newSize);
  if (result == nullptr && newSize > 0) result = setUp->retryWithReserve(block, oldSize, newSize);
  const size_t keptSize = block == nullptr ? 0 : oldSize;
  // Only the grown tail is cleared: from 16 to 40 bytes, bytes 16 to 39.
  if (newSize > keptSize) std::memset(static_cast<char*>(result) + keptSize, 0, newSize - keptSize);
  return result;
}

void* SetUpAllocator::retryWithReserve(void* block, size_t oldSize, size_t newSize) {
  failed_ = true;
  std::free(reserve_);
  reserve_ = nullptr;
  void* result = original_(originalData_, block, oldSize, newSize);
  if (result == nullptr) throw std::bad_alloc();
  return result;
}

}  // namespace ttservice
