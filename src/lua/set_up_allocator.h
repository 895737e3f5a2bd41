#ifndef TTSERVICE_SRC_LUA_SET_UP_ALLOCATOR_H_
#define TTSERVICE_SRC_LUA_SET_UP_ALLOCATOR_H_

#include <cstddef>

#include <lua.hpp>

namespace ttservice {

// The state's allocator while the set-up runs. luabind calls Lua's API
// outside any protected call, so a Lua error there (a refused allocation)
// would end the process, or, through the panic function, reset the stack
// under luabind's frames. luabind also leaks what it has just made (a bound
// function) when Lua refuses the memory to own it. So a refused allocation
// is retried once after a reserve is given back, the step goes on, and the
// failure is reported as std::bad_alloc once the step is done and Lua owns
// everything (see throwIfAllocationFailed). Only when the retry fails too is
// std::bad_alloc thrown at once: every allocation point of Lua leaves the
// state consistent (Lua raises its own memory error from there), and no
// protected call is active meanwhile, so no error jump of Lua's is skipped.
//
// Every block also starts zeroed. luabind gives some userdata their __gc
// metamethod before it constructs the C++ object inside (luabind::open's
// registries among them); when that construction fails, closing the state
// runs the destructor on raw memory. On zeroed storage those destructors (of
// empty maps, vectors and null pointers) do nothing.
class SetUpAllocator {
 public:
  explicit SetUpAllocator(lua_State* L);
  ~SetUpAllocator();
  SetUpAllocator(const SetUpAllocator&) = delete;
  SetUpAllocator& operator=(const SetUpAllocator&) = delete;

  // Called between steps, when Lua owns all that the step made.
  void throwIfAllocationFailed() const;

 private:
  static constexpr size_t kReserveSize = size_t{256} * 1024;

  static void* allocate(void* self, void* block, size_t oldSize, size_t newSize);
  void* retryWithReserve(void* block, size_t oldSize, size_t newSize);

  lua_State* L_;
  lua_Alloc original_;
  void* originalData_ = nullptr;
  void* reserve_;
  bool failed_ = false;
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_LUA_SET_UP_ALLOCATOR_H_
