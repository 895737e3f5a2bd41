// The one reader of data files: the whole text or a refusal with the
// loaders' ids, close-on-exec, and what it does with files that are not
// regular ones.
#include "ttutils/data_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ttutils/line_reader.h"
#include "ttutils/load_errors.h"

namespace ttservice {
namespace {

const std::string kDir = ::testing::TempDir() + "data_file_test_" + std::to_string(::getpid());

std::string written(const std::string& name, const std::string& text) {
  const std::string path = kDir + "_" + name;
  std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
  return path;
}

TEST(DataFileTest, ReadsTheWholeTextOrRefusesWithTheLoadersIdsAndWords) {
  const std::string limit(1000, 'x');
  const std::string tooLong = written("long", limit + "y");
  const std::string folder = ::testing::TempDir() + ".";
  const struct {
    std::string path;
    int id;
    std::string textOrMessage;
  } cases[] = {
      {written("text", "a\r\nb"), 0, "a\r\nb"},
      {written("empty", ""), 0, ""},
      {written("limit", limit), 0, limit},
      {tooLong, load_errors::kFileMalformed, tooLong + ": larger than 1000 bytes"},
      {"/dev/zero", load_errors::kFileMalformed, "/dev/zero: larger than 1000 bytes"},
      {folder, load_errors::kFileUnreadable, folder + ": read error: Is a directory"},
      {kDir + "_missing", load_errors::kFileUnreadable,
       kDir + "_missing: cannot open the file: No such file or directory"},
  };
  for (const auto& c : cases) {
    std::string text = "before";
    const TTError error = readDataFile(c.path, text, limit.size());
    EXPECT_EQ(error.errorID(), c.id) << c.path;
    EXPECT_EQ(c.id == 0 ? text : error.errorMsg(), c.textOrMessage) << c.path;
  }
}

// The flags of this process's descriptor open on `path`, -1 when none is.
int openFlagsOf(const std::string& path, int accessMode) {
  for (int fd = 0; fd < 1024; ++fd) {
    char target[4096];
    const std::string link = "/proc/self/fd/" + std::to_string(fd);
    const ssize_t length = ::readlink(link.c_str(), target, sizeof target - 1);
    const int flags = ::fcntl(fd, F_GETFL);
    if (length <= 0 || flags < 0 || (flags & O_ACCMODE) != accessMode) continue;
    if (std::string(target, static_cast<std::size_t>(length)) != path) continue;
    std::ifstream info("/proc/self/fdinfo/" + std::to_string(fd));
    std::string key;
    while (info >> key) {
      if (key == "flags:") {
        std::string octal;
        info >> octal;
        return static_cast<int>(std::stol(octal, nullptr, 8));
      }
    }
  }
  return -1;
}

// A FIFO is read until its writer closes it: with nothing written it is an
// empty text, not a wait without end. The writer sees the reader's
// descriptor while it is open: close-on-exec.
TEST(DataFileTest, AFifoIsReadUntilItsWriterClosesItWithCloseOnExec) {
  for (const std::string& sent : {std::string(), std::string("2024-01-02\n")}) {
    const std::string fifo = kDir + "_fifo";
    ::unlink(fifo.c_str());
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    int readerFlags = -1;
    std::thread writer([&] {
      // Returns once the reader has opened; its descriptor comes a moment
      // later, and it stays open until this writer closes.
      const int fd = ::open(fifo.c_str(), O_WRONLY);
      for (int tries = 0; readerFlags == -1 && tries < 100000; ++tries) {
        std::this_thread::yield();
        readerFlags = openFlagsOf(fifo, O_RDONLY);
      }
      if (!sent.empty()) {
        EXPECT_EQ(::write(fd, sent.data(), sent.size()), static_cast<ssize_t>(sent.size()));
      }
      ::close(fd);
    });
    std::string text = "before";
    const TTError error = readDataFile(fifo, text);
    writer.join();
    EXPECT_TRUE(error.isSuccess()) << error.errorMsg();
    EXPECT_EQ(text, sent);
    ASSERT_NE(readerFlags, -1);
    EXPECT_NE(readerFlags & O_CLOEXEC, 0);
    ::unlink(fifo.c_str());
  }
}

TEST(DataFileTest, TheTextStreamReadsTheTextItIsGiven) {
  const std::string text = "first\nsecond";
  TextStream in(text);
  LineReader lines(in, "text");
  std::string line;
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "first");
  ASSERT_TRUE(lines.next(line));
  EXPECT_EQ(line, "second");
  EXPECT_FALSE(lines.next(line));
  EXPECT_EQ(lines.error(), "");
}

}  // namespace
}  // namespace ttservice
