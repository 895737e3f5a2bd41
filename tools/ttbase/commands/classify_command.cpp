// ttbase classify MARKET CODE [NAME] | --input FILE: everything the rules say
// of an instrument.

#include <map>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "answers/instrument_families.h"
#include "answers/occupation_days.h"
#include "answers/unit_answers.h"
#include "commands/commands.h"
#include "input/record_options.h"
#include "output/output.h"
#include "tool_error.h"
#include "ttservice/record_rules.h"
#include "ttservice/stock_type.h"
#include "ttservice/stock_type_names.h"
#include "ttservice/trade_calendar.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

struct ClassifyArgs {
  std::string market;
  std::string code;
  std::string name;
  RecordOptions records;
  CLI::Option* marketOption = nullptr;
  CLI::Option* codeOption = nullptr;
  CLI::Option* nameOption = nullptr;
};

// What classify reports.
struct Classification {
  std::string market;
  std::string code;
  std::string name;
  bool detailFound = false;
  std::vector<const char*> families;
  std::vector<const char*> groups;
  std::vector<int> types;
  UnitAnswers units;
  std::string tradeDate;   // today, YYYYMMDD
  int occupationDays = 0;  // 0 unless a repo
  TradeDateCheck tradeDateCheck;
  ttservice::DayStanding countedDays = ttservice::DayStanding::kOfficial;  // of the days the count rests on
};

// Fills `result` for the record; `name` is the one given, or nothing to take
// the details file's. `result` and `rules` keep their buffers from record to
// record.
void classifyInto(const std::string& market, const std::string& code, const std::string* name, ToolContext& context,
                  Classification& result, ttservice::RecordRules& rules) {
  context.checkInstrument(market, code);
  // The types and the units of the record, asked of the library together.
  ttservice::recordRulesOf(market, code, name, kDefaultOperation, true, rules);
  result.market = market;
  result.code = code;
  result.name.swap(rules.name);
  result.detailFound = rules.detailFound;
  instrumentFamilies(market, code, result.families);
  result.types.swap(rules.types);
  instrumentGroups(result.types, result.groups);
  result.units.tradeMinUnit = rules.tradeMinUnit;
  result.units.uiMinUnit = rules.uiMinUnit;
  result.units.boardLot = rules.boardLot;
  result.units.unitWord.swap(rules.unitWord);
  result.tradeDate = context.todayText();
  result.occupationDays = occupationDays(market, code, result.tradeDate);
  if (result.occupationDays > 0) {
    result.tradeDateCheck = context.checkDate(result.tradeDate);
    result.countedDays = context.checkCountedDays(market, code, result.tradeDate);
  }
}

Classification classify(const std::string& market, const std::string& code, const std::string* name,
                        ToolContext& context) {
  Classification result;
  ttservice::RecordRules rules;
  classifyInto(market, code, name, context, result, rules);
  return result;
}

template <typename T>
std::string joined(const std::vector<T>& items) {
  std::string text;
  for (const T& item : items) {
    if (!text.empty()) text += ' ';
    if constexpr (std::is_same_v<T, int>) {
      text += std::to_string(item);
    } else {
      text += item;
    }
  }
  return text.empty() ? "-" : text;
}

// One row per type: its number, and its label where it has one.
std::vector<Field> typeRows(const std::vector<int>& types) {
  std::vector<Field> rows;
  for (int type : types) {
    const std::string label = ttservice::stockTypeLabel(type);
    std::string text = std::to_string(type);
    if (!label.empty()) text += std::string(7 - std::min<std::size_t>(text.size(), 6), ' ') + label;
    rows.push_back({rows.empty() ? "stock types" : "", text});
  }
  return rows;
}

void printText(const Classification& c, const Output& out) {
  std::vector<Field> rows = {
      {"market", c.market},
      {"code", c.code},
      {"name", c.name},
      {"detail row", c.detailFound ? "found" : "none"},
      {"families", joined(c.families)},
      {"groups", joined(c.groups)},
  };
  for (const Field& row : typeRows(c.types)) rows.push_back(row);
  for (const Field& row : c.units.fields(out)) rows.push_back(row);
  if (c.occupationDays > 0) {
    rows.push_back({"trade date", c.tradeDate});
    rows.push_back({"occupation days", std::to_string(c.occupationDays)});
  }
  Output::fields(rows);
}

// The labels of the types that have one, as JSON keys and values, made once.
const std::map<int, std::pair<std::string, Json>>& labelTable() {
  static const std::map<int, std::pair<std::string, Json>> table = [] {
    std::map<int, std::pair<std::string, Json>> labels;
    for (const int type : ttservice::definedStockTypes()) {
      const std::string label = ttservice::stockTypeLabel(type);
      if (!label.empty()) labels.emplace(type, std::make_pair(std::to_string(type), Json(label)));
    }
    return labels;
  }();
  return table;
}

// `dataFiles` is the run's, the same for every record of an input file.
Json toJson(const Classification& c, const Json& dataFiles) {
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

// The members csv, tsv and table show, in order.
const std::vector<std::string> kColumns = {"market",   "code",       "name",           "detailFound",    "families",
                                           "groups",   "stockTypes", "tradeMinUnit",   "uiMinUnit",      "boardLot",
                                           "unitWord", "tradeDate",  "occupationDays", "dateInCalendar", "isTradeDate"};

const char* boolText(bool value) { return value ? "true" : "false"; }

// The unit word as UTF-8: one of a few words, each converted once.
const std::string& unitWordText(const std::string& gbk) {
  static std::map<std::string, std::string> converted;
  auto found = converted.find(gbk);
  if (found == converted.end()) found = converted.emplace(gbk, Output::jsonText(gbk).get<std::string>()).first;
  return found->second;
}

// The cells of kColumns that the JSON object of toJson gives, without
// building it: many records are written this way. `row` keeps its texts'
// buffers from record to record.
void cellsOf(const Classification& c, std::vector<std::string>& row) {
  row.resize(kColumns.size());
  for (std::string& cell : row) cell.clear();
  row[0] += c.market;
  row[1] += c.code;
  row[2] += c.name;
  row[3] += boolText(c.detailFound);
  appendListCell(row[4], c.families);
  appendListCell(row[5], c.groups);
  for (const int type : c.types) {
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

// `"type":"label"` of each type that has a label, made once.
const std::map<int, std::string>& labelMembers() {
  static const std::map<int, std::string> members = [] {
    std::map<int, std::string> made;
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
    if (&item != &items.front()) out += ',';
    if constexpr (std::is_same_v<T, int>) {
      out += std::to_string(item);
    } else {
      appendJsonText(out, item);
    }
  }
  out += ']';
}

// The line toJson's object dumps to, written member by member.
void jsonLineOf(const Classification& c, const std::string& dataFiles, std::string& line) {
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
  line += dataFiles;
  line += '}';
}

int run(const ClassifyArgs& args, ToolContext& context) {
  const Output out(usesJson(args.records), context.rawGbk);
  if (!args.records.input.empty()) {
    if (args.marketOption->count() > 0) throw usageError("classify: give MARKET CODE or --input FILE, not both");
    const InputColumns input{{"market", "code"}, {"name"}};
    const std::string dataFiles = context.dataFilesJson().dump(-1, ' ', false, Json::error_handler_t::replace);
    // Kept from record to record, with their buffers.
    Classification c;
    ttservice::RecordRules rules;
    std::vector<std::string> cells;
    std::string line;
    return writeInputFileAnswers(
        context, args.records, input, kColumns, [&](const InputRecord& record, RecordWriter& writer) {
          classifyInto(record.get("market"), record.get("code"), record.find("name"), context, c, rules);
          if (writer.showsCells()) {
            cellsOf(c, cells);
            writer.addCells(cells);
          } else {
            jsonLineOf(c, dataFiles, line);
            writer.addJsonLine(line);
          }
        });
  }
  requireArguments("classify MARKET CODE [NAME], or classify --input FILE", {args.marketOption, args.codeOption});
  const std::string* name = args.nameOption->count() > 0 ? &args.name : nullptr;
  const Classification c = classify(args.market, args.code, name, context);
  printAnswer(
      args.records, kColumns, [&] { return toJson(c, context.dataFilesJson()); }, [&] { printText(c, out); });
  return kExitOk;
}

}  // namespace

Command addClassifyCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<ClassifyArgs>();
  CLI::App* sub = app.add_subcommand(
      "classify",
      "Print an instrument's market families, every public stock type that holds, its trading units and, "
      "for a repo, today's capital-occupation days");
  args->marketOption = sub->add_option("MARKET", args->market, "Market code, as SH, SZ, SHFE");
  args->codeOption = sub->add_option("CODE", args->code, "Instrument code");
  args->nameOption = sub->add_option("NAME", args->name, "Display name (default: the name in the details file)");
  addRecordOptions(sub, args->records);
  sub->footer("--input reads the columns market, code and, if present, name.");
  return Command{sub, true, [args, &context] { context.exitStatus = run(*args, context); }};
}

}  // namespace ttbase_tool
