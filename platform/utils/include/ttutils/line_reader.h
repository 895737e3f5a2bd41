#ifndef TTUTILS_LINE_READER_H_
#define TTUTILS_LINE_READER_H_

#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <istream>
#include <string>
#include <vector>

namespace ttservice {

// Reads a text one line at a time for the data-file loaders, so that every
// loader refuses the same faults with the same words:
//   "source:N: line longer than 65536 bytes"   a line (or /dev/zero) runs on
//   "source: read error: REASON"               the stream failed (REASON is the
//                                              system's: "Is a directory", ...)
// A line is what lies before its '\n'; the '\r' of a CRLF ending is dropped
// and not counted against the limit.
// The limit bounds the memory a hostile file can make a loader take.
class __attribute__((visibility("default"))) LineReader {
 public:
  static constexpr std::size_t kMaxLineBytes = std::size_t{64} * 1024;

  LineReader(std::istream& in, std::string source);

  // The next line. False at the end of the text or on a fault; error() then
  // tells which (empty at a clean end).
  bool next(std::string& line);

  // The number of the line last read, from 1. 64 bits: a text of more than
  // 2^31 lines (blank ones cost a byte each) must still name the right one.
  std::int64_t lineNumber() const { return lineNumber_; }

  // Why reading stopped, as "source:N: reason" or "source: reason"; empty
  // while nothing went wrong.
  const std::string& error() const { return error_; }

  // True when reading stopped because the stream failed, not on a bad line.
  bool readFailed() const { return readFailed_; }

  // "source:N: reason" for the line last read.
  std::string atLine(const std::string& reason) const;

  // The message of a file that cannot be opened, the same for every loader:
  // "path: cannot open the file: REASON". Called right after the failed
  // open, it takes the reason from errno.
  static std::string cannotOpen(const std::string& path, int errorNumber = errno);

 private:
  bool tooLong();

  std::istream& in_;
  std::string source_;
  std::vector<char> buffer_;
  std::int64_t lineNumber_ = 0;
  std::string error_;
  bool readFailed_ = false;
};

}  // namespace ttservice

#endif  // TTUTILS_LINE_READER_H_
