#ifndef TTSERVICE_TOOLS_TTBASE_OUTPUT_TABLE_STREAM_H_
#define TTSERVICE_TOOLS_TTBASE_OUTPUT_TABLE_STREAM_H_

#include <cstddef>
#include <ostream>
#include <string>
#include <vector>

namespace ttbase_tool {

// Prints rows as aligned columns without holding the whole table: the
// widths come from the rows held when the table is first shown (the first
// kWindowRows, or fewer when the caller shows them earlier), in terminal
// columns (displayWidth: a Chinese character takes two), each capped at
// kMaxColumnWidth; every later row is printed at once with those widths. A
// longer cell is printed whole and only shifts the rest of its own line.
class TableStream {
 public:
  static constexpr std::size_t kWindowRows = 1000;
  static constexpr std::size_t kMaxColumnWidth = 40;

  explicit TableStream(std::ostream& out) : out_(out) {}

  // Holds the row while the widths are not fixed yet, else prints it.
  void add(std::vector<std::string> row);

  // Fixes the widths from the rows held, if not done yet, and prints them:
  // for a reader who waits on each row.
  void show();

 private:
  void print(const std::vector<std::string>& row);

  std::ostream& out_;
  std::vector<std::vector<std::string>> window_;
  std::vector<std::size_t> widths_;
  bool shown_ = false;
};

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_OUTPUT_TABLE_STREAM_H_
