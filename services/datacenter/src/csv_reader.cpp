/*
 * Turns a text stream into CSV records: each line is decoded, skipped if it is blank or a comment,
 * and then split. readHeader has to come before next, because the header's column count is what
 * each record is checked against. Both answer false at the end of input as well as on failure, and
 * the error text tells the two apart.
 */
#include "ttdatacenter/csv_reader.h"

#include <algorithm>
#include <utility>

#include "csv_line.h"
#include "text_decoder.h"
#include "ttutils/shown_text.h"

namespace ttservice {
namespace {

const char kByteOrderMark[] = "\xEF\xBB\xBF";

bool isCommentOrBlank(const std::string& line) {
  const std::size_t first = line.find_first_not_of(" \t");
  return first == std::string::npos || line[first] == '#';
}

// Changes ASCII letters only, whatever the locale, so the bytes of multi-byte characters pass
// through untouched.
std::string lowerCase(std::string text) {
  for (char& c : text) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return text;
}

}  // namespace

// Members initialise in declaration order, so lines_ must be declared before source_, or it would
// be given a moved-from name.
CsvReader::CsvReader(std::istream& in, std::string source, TextEncoding encoding)
    : lines_(in, source), decoder_(std::make_unique<TextDecoder>(encoding)), source_(std::move(source)) {}

CsvReader::~CsvReader() = default;

TextEncoding CsvReader::encoding() const { return decoder_->found(); }

bool CsvReader::fail(const std::string& message) {
  error_ = message;
  return false;
}

bool CsvReader::nextSignificantLine(std::string& line) {
  while (lines_.next(line)) {
    // The mark goes before the comment test, which would otherwise take it for text and not see a
    // '#' behind it.
    if (lines_.lineNumber() == 1 && line.compare(0, 3, kByteOrderMark) == 0) line.erase(0, 3);
    std::string reason;
    // Comment lines are decoded too, so bytes the decoder refuses inside a comment still fail the
    // file.
    if (!decoder_->decode(line, reason)) return fail(atLine(reason));
    if (!isCommentOrBlank(line)) return true;
  }
  return fail(lines_.error());
}

bool CsvReader::readHeader() {
  std::string line;
  if (!nextSignificantLine(line)) return error_.empty() ? fail(source_ + ": no header line") : false;
  std::vector<std::string> names;
  const std::string split = splitCsvLine(line, names);
  if (!split.empty()) return fail(atLine(split));
  for (std::string& name : names) {
    name = lowerCase(std::move(name));
    // Names are compared in lower case, so "Code,code" is refused, while unnamed columns may
    // repeat.
    if (!name.empty() && column(name) >= 0) return fail(atLine("column '" + shownText(name) + "' named twice"));
    columns_.push_back(std::move(name));
  }
  return true;
}

int CsvReader::column(std::string_view lowerCaseName) const {
  const auto found = std::find(columns_.begin(), columns_.end(), lowerCaseName);
  return found == columns_.end() ? -1 : static_cast<int>(found - columns_.begin());
}

std::vector<std::string> CsvReader::unknownColumns(const std::vector<std::string>& known) const {
  std::vector<std::string> unknown;
  for (const std::string& name : columns_) {
    if (std::find(known.begin(), known.end(), name) == known.end()) unknown.push_back(name);
  }
  return unknown;
}

bool CsvReader::next(std::vector<std::string>& fields) {
  std::string line;
  if (!nextSignificantLine(line)) return false;
  const std::string split = splitCsvLine(line, fields);
  if (!split.empty()) return fail(atLine(split));
  // A trailing comma counts as one more, empty field: "a,b," under a two-column header is refused
  // with 3 found.
  if (fields.size() != columns_.size()) {
    return fail(
        atLine("expected " + std::to_string(columns_.size()) + " fields but found " + std::to_string(fields.size())));
  }
  return true;
}

}  // namespace ttservice
