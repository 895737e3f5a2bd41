#ifndef TTSERVICE_TOOLS_TTBASE_COMMANDS_CLASSIFICATION_H_
#define TTSERVICE_TOOLS_TTBASE_COMMANDS_CLASSIFICATION_H_

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "answers/unit_answers.h"
#include "tool_context.h"
#include "ttservice/trade_calendar.h"

namespace ttbase_tool {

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

// The members csv, tsv and table show, in order.
extern const std::vector<std::string> kClassifyColumns;

// The JSON object of --json; `dataFiles` is the run's, the same for every
// record of an input file.
nlohmann::ordered_json classificationJson(const Classification& c, const nlohmann::ordered_json& dataFiles);

// The cells of kClassifyColumns that classificationJson's object shows, and
// the line it dumps to (`dataFiles` already dumped), made without building
// it: many records are written this way. `row` and `line` keep their
// buffers from record to record.
void classificationCells(const Classification& c, std::vector<std::string>& row);
void classificationJsonLine(const Classification& c, const std::string& dataFiles, std::string& line);

}  // namespace ttbase_tool

#endif  // TTSERVICE_TOOLS_TTBASE_COMMANDS_CLASSIFICATION_H_
