// What classify writes of a record: its JSON object, and for many records
// the cells and the JSON line that object shows, written without building it.

#include "commands/classification.h"

#include <map>
#include <string>
#include <type_traits>
#include <utility>

#include "output/output.h"
#include "output/record_format.h"
#include "ttservice/stock_type.h"
#include "ttservice/stock_type_names.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

// The labels of the types that have one, as JSON keys and values, made once.
const std::map<int, std::pair<std::string, Json>>& labelTable() {
  // Built on the first call and constant from then on, so the iterators handed out by later
  // lookups stay valid.
  static const std::map<int, std::pair<std::string, Json>> table = [] {
    std::map<int, std::pair<std::string, Json>> labels;
    for (const int type : ttservice::definedStockTypes()) {
      const std::string label = ttservice::stockTypeLabel(type);
      // Types with an empty label stay out of the table. A failed lookup therefore means "no
      // label", and both JSON forms skip such a type.
      if (!label.empty()) labels.emplace(type, std::make_pair(std::to_string(type), Json(label)));
    }
    return labels;
  }();
  return table;
}

const char* boolText(bool value) { return value ? "true" : "false"; }

// The unit word as UTF-8: one of a few words, each converted once.
const std::string& unitWordText(const std::string& gbk) {
  // A map keeps its entries in place when others are added, so a returned reference stays good
  // after later calls. Nothing guards the map, so calls must not overlap between threads.
  static std::map<std::string, std::string> converted;
  auto found = converted.find(gbk);
  if (found == converted.end()) found = converted.emplace(gbk, Output::jsonText(gbk).get<std::string>()).first;
  return found->second;
}

// `"type":"label"` of each type that has a label, made once.
const std::map<int, std::string>& labelMembers() {
  static const std::map<int, std::string> members = [] {
    std::map<int, std::string> made;
    // Json does the quoting and escaping. A type 7 labelled x dumps as {"7":"x"}; substr(1) drops
    // the opening brace and the loop below the closing one, which leaves "7":"x" ready to be
    // joined with commas.
    for (const auto& [type, label] : labelTable())
      made.emplace(type, Json{{label.first, label.second}}.dump().substr(1));
    for (auto& [type, member] : made) member.pop_back();  // the object's braces go
    return made;
  }();
  return members;
}

template <typename T>
void appendJsonList(std::string& out, const std::vector<T>& items) {
  out += '[';
  for (const T& item : items) {
    // Compares addresses, not values, so an item equal to the first one still gets its comma.
    if (&item != &items.front()) out += ',';
    if constexpr (std::is_same_v<T, int>) {
      out += std::to_string(item);
    } else {
      appendJsonText(out, item);
    }
  }
  out += ']';
}

}  // namespace

// The object keeps its keys in the order they are inserted. classificationJsonLine writes the same
// members in the same order by hand, so a change to the members here must be made there too.
Json classificationJson(const Classification& c, const Json& dataFiles) {
  // Starts as an object so that a record without any labelled type shows {} and not null.
  Json labels = Json::object();
  for (int type : c.types) {
    const auto found = labelTable().find(type);
    if (found != labelTable().end()) labels[found->second.first] = found->second.second;
  }
  Json object = {
      {"market", c.market},        {"code", c.code},     {"name", c.name},        {"detailFound", c.detailFound},
      {"families", c.families},    {"groups", c.groups}, {"stockTypes", c.types}, {"stockTypeLabels", labels},
      {"units", c.units.toJson()},
  };
  // Zero days leaves these five members out altogether, where the cells keep their columns and
  // show them empty.
  if (c.occupationDays > 0) {
    object["tradeDate"] = c.tradeDate;
    object["occupationDays"] = c.occupationDays;
    object["dateInCalendar"] = c.tradeDateCheck.inCalendar;
    object["isTradeDate"] = c.tradeDateCheck.tradeDate;
    object["dayStanding"] = ttservice::dayStandingName(c.countedDays);
  }
  object["dataFiles"] = dataFiles;
  return object;
}

// classificationCells fills the row by position, so the index of a name here is the index it uses:
// families is 4, tradeMinUnit 7, isTradeDate 14. Moving or adding a name means renumbering there.
// The labels and dayStanding have no column.
const std::vector<std::string> kClassifyColumns = {"market",         "code",           "name",       "detailFound",
                                                   "families",       "groups",         "stockTypes", "tradeMinUnit",
                                                   "uiMinUnit",      "boardLot",       "unitWord",   "tradeDate",
                                                   "occupationDays", "dateInCalendar", "isTradeDate"};

void classificationCells(const Classification& c, std::vector<std::string>& row) {
  // Every cell below is appended to, so each must be emptied first. Clearing also removes the last
  // record's date cells when this record has no occupation days.
  row.resize(kClassifyColumns.size());
  for (std::string& cell : row) cell.clear();
  row[0] += c.market;
  row[1] += c.code;
  row[2] += c.name;
  row[3] += boolText(c.detailFound);
  appendListCell(row[4], c.families);
  appendListCell(row[5], c.groups);
  for (const int type : c.types) {
    // Types 12 and 34 give "12 34": the separator is written only once the cell has text.
    if (!row[6].empty()) row[6] += ' ';
    row[6] += std::to_string(type);
  }
  row[7] += std::to_string(c.units.tradeMinUnit);
  row[8] += std::to_string(c.units.uiMinUnit);
  row[9] += std::to_string(c.units.boardLot);
  row[10] += unitWordText(c.units.unitWord);
  if (c.occupationDays > 0) {
    row[11] += c.tradeDate;
    row[12] += std::to_string(c.occupationDays);
    row[13] += boolText(c.tradeDateCheck.inCalendar);
    row[14] += boolText(c.tradeDateCheck.tradeDate);
  }
}

void classificationJsonLine(const Classification& c, const std::string& dataFiles, std::string& line) {
  // Assigning drops the previous record's line; everything after this appends.
  line = "{\"market\":";
  appendJsonText(line, c.market);
  line += ",\"code\":";
  appendJsonText(line, c.code);
  line += ",\"name\":";
  appendJsonText(line, c.name);
  line += ",\"detailFound\":";
  line += boolText(c.detailFound);
  line += ",\"families\":";
  appendJsonList(line, c.families);
  line += ",\"groups\":";
  appendJsonList(line, c.groups);
  line += ",\"stockTypes\":";
  appendJsonList(line, c.types);
  line += ",\"stockTypeLabels\":{";
  // The position in the list can't decide the comma, because types without a label are skipped: if
  // the first type has none, the second must still open the object without a comma.
  bool first = true;
  for (const int type : c.types) {
    const auto found = labelMembers().find(type);
    if (found == labelMembers().end()) continue;
    if (!first) line += ',';
    first = false;
    line += found->second;
  }
  line += "},\"units\":{\"tradeMinUnit\":" + std::to_string(c.units.tradeMinUnit) +
          ",\"uiMinUnit\":" + std::to_string(c.units.uiMinUnit) + ",\"boardLot\":" + std::to_string(c.units.boardLot) +
          ",\"unitWord\":";
  appendJsonText(line, unitWordText(c.units.unitWord));
  line += '}';
  if (c.occupationDays > 0) {
    line += ",\"tradeDate\":";
    appendJsonText(line, c.tradeDate);
    line += ",\"occupationDays\":" + std::to_string(c.occupationDays) +
            ",\"dateInCalendar\":" + boolText(c.tradeDateCheck.inCalendar) +
            ",\"isTradeDate\":" + boolText(c.tradeDateCheck.tradeDate) + ",\"dayStanding\":";
    appendJsonText(line, ttservice::dayStandingName(c.countedDays));
  }
  line += ",\"dataFiles\":";
  // Already JSON text, so it goes in as it is; quoting it would turn the object into a string.
  line += dataFiles;
  line += '}';
}

}  // namespace ttbase_tool
