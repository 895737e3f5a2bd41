// ttbase classify MARKET CODE [NAME]: everything the rules say of an instrument.

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "commands.h"
#include "instrument_families.h"
#include "instrument_name.h"
#include "occupation_days.h"
#include "output.h"
#include "ttservice/stock_type.h"
#include "unit_answers.h"

namespace ttbase_tool {
namespace {

struct ClassifyArgs {
  std::string market;
  std::string code;
  std::string name;
  bool json = false;
};

// What classify reports.
struct Classification {
  std::string name;
  std::vector<std::string> families;
  std::vector<std::string> groups;
  std::vector<int> types;
  UnitAnswers units;
  std::string tradeDate;   // today, YYYYMMDD
  int occupationDays = 0;  // 0 unless a repo
};

// The name parameter is the one the command settled on, not args.name, which stays empty when none
// was typed. The stock type tests depend on it as well as on market and code.
Classification classify(const ClassifyArgs& args, const std::string& name, const std::string& today) {
  Classification result;
  result.name = name;
  result.families = instrumentFamilies(args.market, args.code);
  result.groups = instrumentGroups(args.market, args.code);
  for (int type : ttservice::definedStockTypes()) {
    if (ttservice::isTypedStock(type, args.market, args.code, name)) result.types.push_back(type);
  }
  // The trade minimum is asked for kDefaultOperation and the UI minimum with the lot flag set, as
  // the command has no option for either.
  result.units = askUnits(args.market, args.code, kDefaultOperation, true);
  result.tradeDate = today;
  result.occupationDays = occupationDays(args.market, args.code, today);
  return result;
}

// The branch is chosen at compile time because std::to_string does not accept a std::string, so
// the unused one must not be instantiated. The items 1 and 20 give "1 20"; an empty list gives a
// dash, so its row is not blank.
template <typename T>
std::string joined(const std::vector<T>& items) {
  std::string text;
  for (const T& item : items) {
    if (!text.empty()) text += ' ';
    if constexpr (std::is_same_v<T, std::string>) {
      text += item;
    } else {
      text += std::to_string(item);
    }
  }
  return text.empty() ? "-" : text;
}

void printText(const ClassifyArgs& args, const Classification& c, const Output& out) {
  std::vector<Field> rows = {
      {"market", args.market},        {"code", args.code},           {"name", c.name},
      {"families", joined(c.families)}, {"groups", joined(c.groups)}, {"stock types", joined(c.types)},
  };
  for (const Field& row : c.units.fields(out)) rows.push_back(row);
  // The date only explains the count, so both rows are left out together when the count is 0.
  if (c.occupationDays > 0) {
    rows.push_back({"trade date", c.tradeDate});
    rows.push_back({"occupation days", std::to_string(c.occupationDays)});
  }
  Output::fields(rows);
}

void printJson(const ClassifyArgs& args, const Classification& c) {
  nlohmann::ordered_json object = {
      {"market", args.market}, {"code", args.code},     {"name", c.name},
      {"families", c.families}, {"groups", c.groups}, {"stockTypes", c.types},
      {"units", c.units.toJson()},
  };
  // Without a count the two members are absent rather than 0 or empty, so a reader of the JSON has
  // to test for them.
  if (c.occupationDays > 0) {
    object["tradeDate"] = c.tradeDate;
    object["occupationDays"] = c.occupationDays;
  }
  Output::object(object);
}

}  // namespace

// The parser writes into args after this function has returned, hence the shared pointer, which
// the returned closure keeps alive. The context is captured by reference and must outlive the
// Command.
Command addClassifyCommand(CLI::App& app, ToolContext& context) {
  auto args = std::make_shared<ClassifyArgs>();
  CLI::App* sub = app.add_subcommand(
      "classify",
      "Print an instrument's market families, every public stock type that holds, its trading units and, "
      "for a repo, today's capital-occupation days");
  sub->add_option("MARKET", args->market, "Market code, as SH, SZ, SHFE")->required();
  sub->add_option("CODE", args->code, "Instrument code")->required();
  CLI::Option* name = sub->add_option("NAME", args->name, "Display name (default: the name in the details file)");
  sub->add_flag("--json", args->json, "Print one JSON object");
  return Command{sub, true, [args, name, &context] {
                   Output out(args->json, context.rawGbk);
                   // The test asks whether NAME was given, not whether it is empty, and the
                   // details are consulted only when it was left out. Neither the count nor the
                   // name is known until parsing is done, so this belongs inside the closure.
                   const std::string shownName = name->count() > 0 ? args->name : detailName(args->market, args->code);
                   const Classification c = classify(*args, shownName, context.todayText());
                   if (out.json()) {
                     printJson(*args, c);
                   } else {
                     printText(*args, c, out);
                   }
                 }};
}

}  // namespace ttbase_tool
