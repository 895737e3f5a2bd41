#ifndef TTDATACENTER_CSV_READER_H_
#define TTDATACENTER_CSV_READER_H_

#include <cstdint>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

#include "ttutils/line_reader.h"

namespace ttservice {

// Reads CSV text whose first line names the columns, one record at a time,
// as a spreadsheet writes it and as a person edits it:
// - a UTF-8 byte-order mark before the first line is dropped, CRLF and LF
//   line endings are both accepted;
// - lines that are blank or start with '#' (after blanks) are skipped, before
//   and after the header;
// - header names are matched in any letter case: columns() holds them in
//   lower case;
// - a field may be double-quoted, "" standing for one quote; a quoted field
//   holds ',' and '#' but no line break;
// - blanks (space, tab, CR) around a field are dropped, the registry file's rule;
//   blanks inside the quotes of a quoted field are kept.
// Every record must have as many fields as the header. A fault stops the
// reading: error() then says "source:N: reason" (N the line), and lines
// longer than LineReader::kMaxLineBytes and read errors are refused as every
// loader refuses them. The reader prints nothing: the caller decides what to
// say about columns it does not know (unknownColumns()).
class __attribute__((visibility("default"))) CsvReader {
 public:
  CsvReader(std::istream& in, std::string source);

  // Reads the header line. False when the text has none or it is malformed.
  bool readHeader();

  // The column names of the header, trimmed and in lower case.
  const std::vector<std::string>& columns() const { return columns_; }

  // The position of the column named `lowerCaseName`, or -1.
  int column(std::string_view lowerCaseName) const;

  // The header's columns that are not among `known` (lower case), in header order.
  std::vector<std::string> unknownColumns(const std::vector<std::string>& known) const;

  // The next record's fields, one per column. False at the end of the text
  // or on a fault; error() tells which.
  bool next(std::vector<std::string>& fields);

  // The line of the header or of the record last read, from 1.
  std::int64_t lineNumber() const { return lines_.lineNumber(); }

  // Why reading stopped; empty at a clean end.
  const std::string& error() const { return error_; }

  // True when reading stopped because the stream failed, not on a bad line.
  bool readFailed() const { return lines_.readFailed(); }

  // "source:N: reason" for the line last read, for callers that refuse a
  // record's content.
  std::string atLine(const std::string& reason) const { return lines_.atLine(reason); }

 private:
  bool nextSignificantLine(std::string& line);
  bool fail(const std::string& message);

  LineReader lines_;
  std::string source_;
  std::vector<std::string> columns_;
  std::string error_;
};

}  // namespace ttservice

#endif  // TTDATACENTER_CSV_READER_H_
