#ifndef TTUTILS_DATA_FILE_H_
#define TTUTILS_DATA_FILE_H_

#include <cstddef>
#include <istream>
#include <streambuf>
#include <string>

#include "ttutils/tt_error.h"

namespace ttservice {

// The most bytes a data file may hold: 256 MiB. The largest of the data files
// is the instrument details (some 130 bytes a row), and this is two million
// rows of them, several times every instrument the markets list; a calendar
// of every weekday from 1400 to 9999 takes a tenth of it. The text is held in
// memory while it is parsed, so the limit is what a hostile file (or
// /dev/zero) can make a load take.
constexpr std::size_t kMaxDataFileBytes = std::size_t{256} * 1024 * 1024;

// Reads the whole data file `path` into `text` (replaced), so that a loader
// parses one content: a file rewritten during the load gives its whole old or
// its whole new text (a rewrite in place may give neither: the parse refuses
// what it cannot take). The file is opened with close-on-exec, so that no
// program the host starts inherits it. A FIFO is read until its writer closes
// it (opening one waits for a writer, as every reader of a FIFO does); a
// terminal or any other stream, until its end. Reading stops early at a line
// longer than LineReader::kMaxLineBytes, which no loader takes: the text so
// far ends in it and the loader refuses it by its line (so /dev/zero costs
// 64 KiB, not the limit). Refusals, with the
// load_errors ids:
//   "path: cannot open the file: REASON"   kFileUnreadable (missing, loop, ...)
//   "path: read error: REASON"             kFileUnreadable ("Is a directory", ...)
//   "path: larger than N bytes"            kFileMalformed  (N is `maxBytes`)
TTError readDataFile(const std::string& path, std::string& text, std::size_t maxBytes = kMaxDataFileBytes);

// A stream over a text held elsewhere, for the line readers of the loaders:
// it copies nothing and the text must outlive it.
class TextStream : public std::istream {
 public:
  explicit TextStream(const std::string& text);

 private:
  struct Buffer : std::streambuf {
    explicit Buffer(const std::string& text);
  };
  Buffer buffer_;
};

}  // namespace ttservice

#endif  // TTUTILS_DATA_FILE_H_
