/*
 * Lays out rows as aligned text: they wait in a window until it is full or show() is called, then
 * the widths are fixed once and later rows go straight to the stream. Whoever adds fewer than
 * kWindowRows rows must call show() at the end, since nothing else prints the held ones.
 */
#include "output/table_stream.h"

#include <algorithm>
#include <utility>

#include "output/display_width.h"

namespace ttbase_tool {
namespace {

// A table cell is one line: a tab or a line break inside it becomes a blank.
std::string oneLineCell(std::string text) {
  std::replace_if(
      text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
  return text;
}

}  // namespace

void TableStream::add(std::vector<std::string> row) {
  if (shown_) {
    print(row);
    return;
  }
  window_.push_back(std::move(row));
  if (window_.size() >= kWindowRows) show();
}

void TableStream::show() {
  if (!shown_) {
    for (const auto& row : window_) {
      // Rows may differ in length; the widths grow to the longest one held.
      if (widths_.size() < row.size()) widths_.resize(row.size(), 0);
      for (std::size_t i = 0; i < row.size(); ++i) {
        widths_[i] = std::max(widths_[i], std::min(displayWidth(row[i]), kMaxColumnWidth));
      }
    }
    shown_ = true;
  }
  for (const auto& row : window_) print(row);
  window_.clear();
  window_.shrink_to_fit();
}

void TableStream::print(const std::vector<std::string>& row) {
  std::string line;
  for (std::size_t i = 0; i < row.size(); ++i) {
    const std::string cell = oneLineCell(row[i]);
    line += cell;
    if (i + 1 == row.size()) break;
    const std::size_t width = i < widths_.size() ? widths_[i] : 0;
    const std::size_t used = displayWidth(cell);
    // With width 6, a cell of 4 gets 4 blanks, and one of 9 just the gap of 2.
    line += std::string(width > used ? width - used + 2 : 2, ' ');
  }
  while (!line.empty() && line.back() == ' ') line.pop_back();
  out_ << line << '\n';
}

}  // namespace ttbase_tool
