// ttbase classify MARKET CODE [NAME] | --input FILE: everything the rules say
// of an instrument.

#include <algorithm>
#include <memory>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "answers/instrument_families.h"
#include "answers/occupation_days.h"
#include "answers/unit_answers.h"
#include "commands/classification.h"
#include "commands/commands.h"
#include "input/record_options.h"
#include "output/output.h"
#include "tool_error.h"
#include "ttservice/record_rules.h"
#include "ttservice/stock_type_names.h"
#include "ttutils/loaded_generation.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

// The parser writes into these fields through references, so the object must not move or die
// before the command has run. The option pointers tell an argument left out from one given as
// empty text.
struct ClassifyArgs {
  std::string market;
  std::string code;
  std::string name;
  RecordOptions records;
  CLI::Option* marketOption = nullptr;
  CLI::Option* codeOption = nullptr;
  CLI::Option* nameOption = nullptr;
};

// Fills `result` for the record; `name` is the one given, or nothing to take
// the details file's. `result` and `rules` keep their buffers from record to
// record.
void classifyInto(const std::string& market, const std::string& code, const std::string* name, ToolContext& context,
                  Classification& result, ttservice::RecordRules& rules) {
  const ttservice::LoadedGenerationPin data = ttservice::pinLoadedGeneration();  // every answer from one load
  context.checkInstrument(market, code);
  // The types and the units of the record, asked of the library together.
  ttservice::recordRulesOf(market, code, name, kDefaultOperation, true, rules);
  result.market = market;
  result.code = code;
  // The swaps here and below hand over the new values and give `rules` the old buffers to refill.
  // After them `rules` holds the previous record's name, types and unit word, so read those from
  // `result` only.
  result.name.swap(rules.name);
  result.detailFound = rules.detailFound;
  instrumentFamilies(market, code, result.families);
  result.types.swap(rules.types);
  // Must follow the swap of the types, since the groups are worked out from the list now in
  // `result`.
  instrumentGroups(result.types, result.groups);
  result.units.tradeMinUnit = rules.tradeMinUnit;
  result.units.uiMinUnit = rules.uiMinUnit;
  result.units.boardLot = rules.boardLot;
  result.units.unitWord.swap(rules.unitWord);
  result.tradeDate = context.todayText();
  result.occupationDays = occupationDays(market, code, result.tradeDate);
  // For other instruments the two checks are not refreshed, and a reused `result` keeps those of
  // an earlier repo. Readers must test occupationDays before they use them or show the date.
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
  // A dash stands for an empty list, so the row still shows a value.
  return text.empty() ? "-" : text;
}

// One row per type: its number, and its label where it has one.
std::vector<Field> typeRows(const std::vector<int>& types) {
  std::vector<Field> rows;
  for (int type : types) {
    const std::string label = ttservice::stockTypeLabel(type);
    std::string text = std::to_string(type);
    // Lines the labels up at the eighth character: 1062 has four digits and gets 7 - 4 = 3 spaces.
    // The cap at 6 leaves at least one space after a longer number and keeps the unsigned
    // subtraction from wrapping.
    if (!label.empty()) text += std::string(7 - std::min<std::size_t>(text.size(), 6), ' ') + label;
    // Only the first row carries the heading; the rest continue under it.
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

int run(const ClassifyArgs& args, ToolContext& context) {
  const Output out(usesJson(args.records), context.rawGbk);
  if (!args.records.input.empty()) {
    // Testing MARKET is enough: positional arguments fill in order, so CODE or NAME can't be there
    // without it.
    if (args.marketOption->count() > 0) throw usageError("classify: give MARKET CODE or --input FILE, not both");
    const InputColumns input{{"market", "code"}, {"name"}};
    // Dumped once, as every line carries the same text. The replace handler puts a substitute
    // character for bytes that are not valid UTF-8, where the default would throw.
    const std::string dataFiles = context.dataFilesJson().dump(-1, ' ', false, Json::error_handler_t::replace);
    // Kept from record to record, with their buffers.
    Classification c;
    ttservice::RecordRules rules;
    std::vector<std::string> cells;
    std::string line;
    return writeInputFileAnswers(
        context, args.records, input, kClassifyColumns, [&](const InputRecord& record, RecordWriter& writer) {
          classifyInto(record.get("market"), record.get("code"), record.find("name"), context, c, rules);
          // Only the form the writer shows is made for a record, either cells or a JSON line.
          if (writer.showsCells()) {
            classificationCells(c, cells);
            writer.addCells(cells);
          } else {
            classificationJsonLine(c, dataFiles, line);
            writer.addJsonLine(line);
          }
        });
  }
  requireArguments("classify MARKET CODE [NAME], or classify --input FILE", {args.marketOption, args.codeOption});
  // Decided by whether NAME was given, not by its text: an empty NAME is passed on as the name,
  // and only a missing one becomes null.
  const std::string* name = args.nameOption->count() > 0 ? &args.name : nullptr;
  const Classification c = classify(args.market, args.code, name, context);
  // Both forms are passed as callables, so neither is built before printAnswer asks for it.
  printAnswer(
      args.records, kClassifyColumns, [&] { return classificationJson(c, context.dataFilesJson()); },
      [&] { printText(c, out); });
  return kExitOk;
}

}  // namespace

Command addClassifyCommand(CLI::App& app, ToolContext& context) {
  // Shared, because the options refer to its fields and the returned command runs after this
  // function has ended; the copy in the lambda keeps it alive.
  auto args = std::make_shared<ClassifyArgs>();
  CLI::App* sub = app.add_subcommand(
      "classify",
      "Print an instrument's market families, every public stock type that holds, its trading units and, "
      "for a repo, today's capital-occupation days");
  // None of the three is marked required, since the --input form goes without them; run checks for
  // MARKET and CODE itself.
  args->marketOption = sub->add_option("MARKET", args->market, "Market code, as SH, SZ, SHFE");
  args->codeOption = sub->add_option("CODE", args->code, "Instrument code");
  args->nameOption = sub->add_option("NAME", args->name, "Display name (default: the name in the details file)");
  addRecordOptions(sub, args->records);
  sub->footer("--input reads the columns market, code and, if present, name.");
  return Command{sub, true, [args, &context] { context.exitStatus = run(*args, context); }};
}

}  // namespace ttbase_tool
