#ifndef TTDATACENTER_CSV_READER_H_
#define TTDATACENTER_CSV_READER_H_

#include <cstdint>
#include <istream>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "ttutils/line_reader.h"

namespace ttservice {

// The encoding of a text file: UTF-8, GBK (what spreadsheets save on a
// Chinese system), or kAuto: UTF-8 unless the text is not, then GBK.
enum class TextEncoding { kAuto, kUtf8, kGbk };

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
// - the text is UTF-8 or GBK, as the encoding given says; fields and names
//   come out as UTF-8, and a line that is not text of the encoding is a
//   fault naming its byte;
// Every record must have as many fields as the header. A fault stops the
// reading: error() then says "source:N: reason" (N the line), and lines
// longer than LineReader::kMaxLineBytes and read errors are refused as every
// loader refuses them. The reader prints nothing: the caller decides what to
// say about columns it does not know (unknownColumns()).
class TextDecoder;

class __attribute__((visibility("default"))) CsvReader {
 public:
  CsvReader(std::istream& in, std::string source, TextEncoding encoding = TextEncoding::kAuto);
  ~CsvReader();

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

  // The encoding the text was read in so far: kGbk once a line was read as
  // GBK, else kUtf8.
  TextEncoding encoding() const;

  // "source:N: reason" for the line last read, for callers that refuse a
  // record's content.
  std::string atLine(const std::string& reason) const { return lines_.atLine(reason); }

 private:
  bool nextSignificantLine(std::string& line);
  bool fail(const std::string& message);

  LineReader lines_;
  std::unique_ptr<TextDecoder> decoder_;
  std::string source_;
  std::vector<std::string> columns_;
  std::string error_;
};

}  // namespace ttservice

#endif  // TTDATACENTER_CSV_READER_H_
