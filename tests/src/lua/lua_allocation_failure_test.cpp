// initBaseLua under memory exhaustion: every allocation of the set-up, C++ and
// Lua alike, is made to fail once in turn. Each failure must reach the caller
// as an exception (or, while Lua creates the state itself, as a null state),
// leave nothing behind (the address sanitizer's leak check) and leave the next
// initBaseLua working.
#include <fcntl.h>

#include <cstdio>
#include <cstdlib>
#include <new>
#include <stdexcept>

#include "lua_test_state.h"

namespace {

// Allocations counted since arming; the one numbered g_failAt fails.
long g_allocations = 0;
long g_failAt = 0;  // 0: nothing fails
bool g_armed = false;
bool g_failed = false;  // the failure was injected

bool failThisAllocation() {
  if (!g_armed || ++g_allocations != g_failAt) return false;
  g_failed = true;
  return true;
}

void* allocate(std::size_t size) {
  if (failThisAllocation()) throw std::bad_alloc();
  void* p = std::malloc(size == 0 ? 1 : size);
  if (p == nullptr) throw std::bad_alloc();
  return p;
}

// The allocator of every state this executable creates: a request to grow
// or create a block may be refused, as realloc refuses when memory is out.
void* countingLuaAlloc(void*, void* block, std::size_t oldSize, std::size_t newSize) {
  if (newSize == 0) {
    std::free(block);
    return nullptr;
  }
  if (newSize > oldSize && failThisAllocation()) return nullptr;
  return std::realloc(block, newSize);
}

int reportPanic(lua_State* L) {
  std::fprintf(stderr, "PANIC: %s\n", lua_tostring(L, -1));
  return 0;
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* p) noexcept { std::free(p); }
void operator delete[](void* p) noexcept { std::free(p); }
void operator delete(void* p, std::size_t) noexcept { std::free(p); }
void operator delete[](void* p, std::size_t) noexcept { std::free(p); }

// Interposes the Lua library's function for this executable: the state that
// initBaseLua creates uses the counting allocator.
extern "C" lua_State* luaL_newstate() {
  lua_State* L = lua_newstate(countingLuaAlloc, nullptr);
  if (L != nullptr) lua_atpanic(L, reportPanic);
  return L;
}

namespace ttservice {
namespace testing {
namespace {

const char kUsesEveryBlock[] =
    "local p = CProduct() p:setData(1, 'P1') local v = IDataVec() v:push_back(p) "
    "local e = TTError(3, 'x') local errors = TTErrorVec() errors:push_back(e) "
    "assert(v:at(0):getString(1) == 'P1' and errors:at(0):errorID() == 3) "
    "assert(BSONObj('{}'):isEmpty() and TTMath.isZero(0) and IntVec():size() == 0) "
    "assert(LLV_FATAL == 5 and MARKET_TRADE_STATUS_FLAG_TRADE == 3 and EDT_INT and ITSM_STRUCT_PRODUCT)";

// Runs `create` with allocation `n` failing; whether that allocation came.
template <class Create>
bool withFailingAllocation(long n, Create create) {
  g_allocations = 0;
  g_failAt = n;
  g_failed = false;
  g_armed = true;
  create();
  g_armed = false;
  return g_failed;
}

// How many allocations Lua's own creation of a state makes: a failure among
// them is answered with a null state, as luaL_newstate answers.
long allocationsOfNewState() {
  long count = 0;
  withFailingAllocation(0, [] { lua_close(luaL_newstate()); });
  count = g_allocations;
  return count;
}

TEST(InitBaseLuaAllocationFailure, EveryFailureReachesTheCallerAndTheNextStateWorks) {
  lua_close(initBaseLua());  // the first state also fills process-wide tables
  const long newStateAllocations = allocationsOfNewState();
  long n = 1;
  for (;; ++n) {
    lua_State* L = nullptr;
    bool threw = false;
    const bool failed = withFailingAllocation(n, [&] {
      try {
        L = initBaseLua();
      } catch (const std::exception&) {
        threw = true;
      }
    });
    if (!failed) {  // past the last allocation: the set-up ran through
      ASSERT_NE(L, nullptr);
      lua_close(L);
      break;
    }
    if (n <= newStateAllocations) {
      EXPECT_TRUE(L == nullptr && !threw) << "allocation " << n << " of creating the state";
    } else {
      EXPECT_TRUE(L == nullptr && threw) << "allocation " << n << " did not end in an exception";
    }
    if (L != nullptr) lua_close(L);

    lua_State* next = initBaseLua();
    ASSERT_NE(next, nullptr) << "after allocation " << n;
    EXPECT_EQ(runChunk(next, kUsesEveryBlock), "") << "after allocation " << n;
    lua_close(next);
  }
  EXPECT_GT(n, 1000);  // the whole set-up was covered, not a prefix
  // No failed set-up closed the process's standard files.
  for (int fd : {0, 1, 2}) EXPECT_NE(fcntl(fd, F_GETFD), -1) << "descriptor " << fd;
  std::printf("%ld allocations, %ld of them creating the state\n", n - 1, newStateAllocations);
}

}  // namespace
}  // namespace testing
}  // namespace ttservice
