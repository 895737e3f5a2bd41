/*
 * Reads CSV input and hands each record to one callback and each bad line to another.
 * readInputRecords opens the source, readAll checks the header and then loops, and InputRecord
 * finds fields by column name. What a callback throws is not caught here and ends the reading.
 */
#include "input/input_records.h"

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <iostream>

#include "output/warnings.h"
#include "tool_error.h"
#include "ttdatacenter/csv_reader.h"
#include "ttutils/shown_text.h"

namespace ttbase_tool {
namespace {

const char kStandardInput[] = "-";

// Gives -1 for an unknown column and for a record made without columns; of two equal names the
// first wins.
int position(const std::vector<std::string>* columns, const std::string& column) {
  if (columns == nullptr) return -1;
  const auto found = std::find(columns->begin(), columns->end(), column);
  return found == columns->end() ? -1 : static_cast<int>(found - columns->begin());
}

void checkHeader(const ttservice::CsvReader& reader, const std::string& source, const InputColumns& wanted) {
  for (const std::string& column : wanted.required) {
    if (reader.column(column) < 0) throw runtimeError(noColumnMessage(source, reader.lineNumber(), column));
  }
  // Optional columns count as known, so their presence raises no warning.
  std::vector<std::string> known = wanted.required;
  known.insert(known.end(), wanted.optional.begin(), wanted.optional.end());
  warnUnknownColumns(source, reader.unknownColumns(known));
}

void readAll(std::istream& in, const std::string& source, ttservice::TextEncoding encoding, const InputColumns& wanted,
             const std::function<void(const InputRecord&)>& each,
             const std::function<void(std::int64_t, const std::string&)>& fault) {
  ttservice::CsvReader reader(in, source, encoding);
  bool saidGbk = false;
  // Runs after the header and after every read, so a reader that turns to GBK only at a later
  // record is still announced, and only once. An encoding the user chose is not announced.
  const auto sayGbk = [&] {
    if (saidGbk || encoding != ttservice::TextEncoding::kAuto || reader.encoding() != ttservice::TextEncoding::kGbk) {
      return;
    }
    noteReadAsGbk(source, "--encoding");
    saidGbk = true;
  };
  const bool header = reader.readHeader();
  sayGbk();
  if (!header) throw runtimeError(reader.error());
  checkHeader(reader, source, wanted);
  std::vector<std::string> fields;
  std::int64_t lastFault = -1;  // the line of the last fault reported
  while (true) {
    const bool read = reader.next(fields);
    sayGbk();
    if (read) {
      // The record copies the fields but only points at the reader's columns, so a callback must
      // not keep it after the reading ends.
      each(InputRecord(reader.lineNumber(), &reader.columns(), fields));
      continue;
    }
    if (reader.error().empty()) return;  // the end of the text
    // A bad record is skipped and the reading goes on. A line the reader
    // cannot get past (one over the length limit) fails again at the same
    // line: it ends the input, reported once.
    if (reader.lineNumber() == lastFault) return;
    fault(reader.lineNumber(), reader.error());
    // A failed read is reported through fault like a bad record, then ends the input without
    // throwing.
    if (reader.readFailed()) return;
    lastFault = reader.lineNumber();
  }
}

}  // namespace

std::string noColumnMessage(const std::string& source, std::int64_t lineNumber, const std::string& column) {
  return source + ":" + std::to_string(lineNumber) + ": no column '" + ttservice::shownText(column) + "' in the header";
}

std::string InputRecord::get(const std::string& column) const {
  const std::string* field = find(column);
  return field != nullptr ? *field : std::string();
}

const std::string* InputRecord::find(const std::string& column) const {
  const int at = position(columns_, column);
  // A record can be shorter than the header: with three columns and two fields, the third column
  // has index 2, which is not below 2, so the answer is null.
  return at >= 0 && static_cast<std::size_t>(at) < fields_.size() ? &fields_[at] : nullptr;
}

void readInputRecords(const std::string& path, ttservice::TextEncoding encoding, const InputColumns& columns,
                      const std::function<void(const InputRecord&)>& each,
                      const std::function<void(std::int64_t, const std::string&)>& fault) {
  if (path == kStandardInput) {
    readAll(std::cin, "(standard input)", encoding, columns, each, fault);
    return;
  }
  // Binary mode passes the bytes on unchanged, leaving line ends and encoding to the reader.
  std::ifstream file(path, std::ios::binary);
  if (!file) throw runtimeError(ttservice::LineReader::cannotOpen(path));
  readAll(file, path, encoding, columns, each, fault);
}

}  // namespace ttbase_tool
