/*
 * Turns CSV records into instrument details by way of a table that pairs each known column with a
 * setter. The header is matched against that table once, giving a layout by field position, and
 * each record then runs its fields through the setters found there. Columns may therefore stand in
 * any order, and unknown ones are reported and skipped. The first bad record ends the read with
 * its reason.
 */
#include "instrument_csv.h"

#include <cstdint>
#include <set>
#include <utility>

#include "ttutils/decimal_text.h"
#include "ttutils/shown_text.h"

namespace ttservice {
namespace {

// Writes one field of a detail from its text; answers the reason on failure.
using FieldSetter = std::string (*)(InstrumentDetail& detail, const std::string& text);

std::string parseInt32(const std::string& text, std::int32_t& out) {
  if (text.empty()) return std::string();  // an empty cell keeps the default
  if (!parseDecimalInt32(text, out)) return "'" + shownText(text) + "' is not a 32-bit integer";
  return std::string();
}

// One known column; lowerName must be all lower case, since the reader lowers header names before
// they are compared.
struct Column {
  const char* name;       // as the header writes it in the documentation
  const char* lowerName;  // as CsvReader gives it
  FieldSetter set;
};

// The lambda captures nothing, so it converts to the plain function pointer FieldSetter. Unlike
// the integer setter, it stores an empty cell as empty text.
#define TEXT_COLUMN(field, lower)                                                                   \
  {                                                                                                 \
#field, lower, [](InstrumentDetail& d, const std::string& t) { d.field = t; return std::string(); } \
  }
#define INT_COLUMN(field, lower)                                                                     \
  {                                                                                                  \
#field, lower, [](InstrumentDetail & d, const std::string& t) { return parseInt32(t, d.field); } \
  }

// Every column a file may name.
const Column kColumns[] = {
    TEXT_COLUMN(market, "market"),
    TEXT_COLUMN(code, "code"),
    TEXT_COLUMN(name, "name"),
    INT_COLUMN(tradeUnit, "tradeunit"),
    INT_COLUMN(stateCode, "statecode"),
    TEXT_COLUMN(stateDate, "statedate"),
    TEXT_COLUMN(eventDate, "eventdate"),
    TEXT_COLUMN(expireDate, "expiredate"),
    INT_COLUMN(markCount, "markcount"),
    TEXT_COLUMN(deliveryDate, "deliverydate"),
    INT_COLUMN(futureCategory, "futurecategory"),
    INT_COLUMN(futureGroup, "futuregroup"),
};

#undef TEXT_COLUMN
#undef INT_COLUMN

// Which known column each field position fills (null for an ignored one).
std::vector<const Column*> layoutOf(const CsvReader& reader) {
  // Starts all null, so a position no known column claims stays ignored: the header
  // "code,x,market" gives code, null, market. The pointers stay valid because kColumns is static.
  std::vector<const Column*> layout(reader.columns().size(), nullptr);
  for (const Column& column : kColumns) {
    const int at = reader.column(column.lowerName);
    if (at >= 0) layout[static_cast<std::size_t>(at)] = &column;
  }
  return layout;
}

std::vector<std::string> knownNames() {
  std::vector<std::string> names;
  for (const Column& column : kColumns) names.emplace_back(column.lowerName);
  return names;
}

// Fills `detail` from one record; answers the reason on failure.
std::string readDetail(const std::vector<const Column*>& layout, const std::vector<std::string>& fields,
                       InstrumentDetail& detail) {
  // Indexing layout by i is in range because the reader refuses records whose field count differs
  // from the header's.
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (layout[i] == nullptr) continue;
    const std::string reason = layout[i]->set(detail, fields[i]);
    if (!reason.empty()) return std::string(layout[i]->name) + ": " + reason;
  }
  // Checked after the loop, since either column may come last in the record.
  if (detail.market.empty() || detail.code.empty()) return "empty market or code";
  return std::string();
}

}  // namespace

std::string readInstrumentCsv(CsvReader& reader, std::vector<InstrumentDetail>& details,
                              std::vector<std::string>& ignoredColumns) {
  if (!reader.readHeader()) return reader.error();
  // Without this check a file lacking one of them would fail only at its first record, and one
  // with no records would pass.
  if (reader.column("market") < 0 || reader.column("code") < 0) {
    return reader.atLine("the header must name market and code");
  }
  const std::vector<const Column*> layout = layoutOf(reader);
  ignoredColumns = reader.unknownColumns(knownNames());
  // The pair is the key, so the same code may appear under two markets but not twice under one.
  std::set<std::pair<std::string, std::string>> keys;
  std::vector<std::string> fields;
  while (reader.next(fields)) {
    // Made anew for each record, so nothing carries over from the previous one and absent columns
    // keep their defaults.
    InstrumentDetail detail;
    const std::string reason = readDetail(layout, fields, detail);
    if (!reason.empty()) return reader.atLine(reason);
    if (!keys.emplace(detail.market, detail.code).second) {
      return reader.atLine("instrument " + detail.market + " " + detail.code + " listed twice");
    }
    details.push_back(std::move(detail));
  }
  // The loop ends at the end of input or on a refused line; the text is empty only in the first
  // case.
  return reader.error();
}

}  // namespace ttservice
