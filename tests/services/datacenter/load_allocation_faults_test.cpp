// A load that runs out of memory at any one of its allocations: either it
// loads everything or it changes nothing, neither the answers nor the record
// of what is loaded. This executable replaces operator new to fail the n-th
// allocation of the loading call, for every n.
#include <cstdio>
#include <cstdlib>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "../../support/two_data_folders.h"
#include "ttdatacenter/data_folder.h"

namespace {

// Allocations left before the one that fails, on the thread that arms it;
// negative: none fails.
thread_local long allocationsBeforeFailure = -1;
thread_local bool failed = false;

[[maybe_unused]] void* allocate(std::size_t size) {
  if (allocationsBeforeFailure == 0) {
    allocationsBeforeFailure = -1;
    failed = true;
    throw std::bad_alloc();
  }
  if (allocationsBeforeFailure > 0) --allocationsBeforeFailure;
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define TTSERVICE_SANITIZED_ALLOCATOR 1  // the sanitizer's operator new stays: memory it made is freed by it
#else
void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
#endif

namespace ttservice {
namespace {

using testing_folders::Answers;

TEST(LoadAllocationFaults, EachFailedAllocationLeavesTheEarlierLoadWhole) {
#ifdef TTSERVICE_SANITIZED_ALLOCATOR
  GTEST_SKIP() << "the sanitizer's allocator cannot be replaced";
#endif
  const DataFolder a = testing_folders::writeFolder(false);
  const DataFolder b = testing_folders::writeFolder(true);
  ASSERT_TRUE(loadDataFolder(b).isSuccess());
  const Answers answersOfB = testing_folders::ask();
  ASSERT_TRUE(loadDataFolder(a).isSuccess());
  const Answers answersOfA = testing_folders::ask();
  ASSERT_NE(answersOfA, answersOfB);
  const std::string registryOfA = loadedDataProvenance().registry;

  long points = 0;
  for (long n = 0;; ++n) {
    failed = false;
    allocationsBeforeFailure = n;
    const TTError error = loadDataFolder(b);
    allocationsBeforeFailure = -1;
    if (!failed) {  // every allocation of the load passed: it must have loaded
      ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
      EXPECT_EQ(testing_folders::ask(), answersOfB);
      points = n;
      break;
    }
    if (error.isSuccess()) {  // a failure inside that the load got past
      ASSERT_EQ(testing_folders::ask(), answersOfB) << "allocation " << n;
      ASSERT_TRUE(loadDataFolder(a).isSuccess());
      continue;
    }
    EXPECT_EQ(error.errorID(), load_data_folder::kOutOfMemory) << "allocation " << n << ": " << error.errorMsg();
    ASSERT_EQ(testing_folders::ask(), answersOfA) << "allocation " << n << ": " << error.errorMsg();
    ASSERT_EQ(loadedDataProvenance().registry, registryOfA) << "allocation " << n;
  }
  std::printf("a load of B makes %ld allocations\n", points);
  EXPECT_GT(points, 100);  // the fault reached the load's own work, not just its first step
}

}  // namespace
}  // namespace ttservice
