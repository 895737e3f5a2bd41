// Lack of memory while converting GBK is reported as lack of memory, never
// as a text that is not GBK. The converter's memory comes from malloc, not
// from operator new: this executable's malloc fails the call it is told to.
#include <cerrno>
#include <cstddef>
#include <new>
#include <string>

#include <gtest/gtest.h>

#include "ttutils/gbk_text.h"

namespace {
int failingMalloc = 0;  // the next call of malloc to fail, counted from 1; 0: none
}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers own malloc: a second one beside theirs would hand them
// memory they never gave.
const bool kOwnMalloc = false;
#else
const bool kOwnMalloc = true;
// glibc's own allocator, which this malloc hands on to.
extern "C" void* __libc_malloc(std::size_t size);  // NOLINT(bugprone-reserved-identifier)

extern "C" void* malloc(std::size_t size) {
  if (failingMalloc > 0 && --failingMalloc == 0) {
    errno = ENOMEM;
    return nullptr;
  }
  return __libc_malloc(size);
}

#endif

namespace {

TEST(GbkMemoryTest, AConverterWithoutMemoryIsLackOfMemory) {
  if (!kOwnMalloc) GTEST_SKIP() << "a sanitized build keeps its own malloc";
  std::string utf8;
  ASSERT_TRUE(utils::gbkToUtf8("\xB9\xC9", utf8));  // loads the converter's tables once
  EXPECT_EQ(utf8, "\xE8\x82\xA1");
  failingMalloc = 1;  // the converter's own allocation
  std::string error;
  EXPECT_THROW(utils::gbkToUtf8("\xB9\xC9", utf8, &error), std::bad_alloc) << error;
  failingMalloc = 0;
  EXPECT_TRUE(utils::gbkToUtf8("\xB9\xC9", utf8));
}

}  // namespace
