// ttbase is TYPE MARKET CODE [NAME] | [TYPE] --input FILE: answers of the
// stock-type classification.

#include <memory>
#include <string>

#include "answers/instrument_name.h"
#include "commands/commands.h"
#include "input/decimal_number.h"
#include "input/record_options.h"
#include "output/output.h"
#include "tool_error.h"
#include "ttservice/stock_type.h"
#include "ttservice/stock_type_names.h"

namespace ttbase_tool {
namespace {

using Json = nlohmann::ordered_json;

// TYPE is kept as text and turned into a number only when the command runs. The option pointers
// show which arguments were given, which the empty strings alone can't.
struct IsArgs {
  std::string type;
  std::string market;
  std::string code;
  std::string name;
  bool quiet = false;
  RecordOptions records;
  CLI::Option* typeOption = nullptr;
  CLI::Option* marketOption = nullptr;
  CLI::Option* codeOption = nullptr;
  CLI::Option* nameOption = nullptr;
};

// Each name is also a key of the object toJson makes, so the two must be changed together. That
// object has dataFiles as well, which gets no column.
const std::vector<std::string> kColumns = {"type", "label", "market", "code", "name", "detailFound", "answer"};

// ask fills this by position, so a new or moved member must be matched in its initializer.
struct IsAnswer {
  int type = 0;
  std::string market;
  std::string code;
  std::string name;
  bool detailFound = false;
  bool holds = false;
};

// `name` is the one given, or nothing to take the details file's.
IsAnswer ask(int type, const std::string& market, const std::string& code, const std::string* name,
             ToolContext& context) {
  context.checkStockType(type);
  context.checkInstrument(market, code);
  // Looked up even when a name is given, because detailFound is reported either way.
  const DetailLookup detail = lookupDetail(market, code);
  IsAnswer result{type, market, code, name != nullptr ? *name : detail.name, detail.found, false};
  // Asks with the name settled above, so the answer rests on the same name that is reported.
  result.holds = ttservice::isTypedStock(type, market, code, result.name);
  return result;
}

Json toJson(const IsAnswer& a, const ToolContext& context) {
  return {{"type", a.type},     {"label", ttservice::stockTypeLabel(a.type)},
          {"market", a.market}, {"code", a.code},
          {"name", a.name},     {"detailFound", a.detailFound},
          {"answer", a.holds},  {"dataFiles", context.dataFilesJson()}};
}

int runInput(const IsArgs& args, ToolContext& context) {
  if (args.quiet) throw usageError("is: --quiet answers one question; it cannot be combined with --input");
  // TYPE alone may go with --input, so MARKET is what tells the two forms apart.
  if (args.marketOption->count() > 0) throw usageError("is: give TYPE MARKET CODE or [TYPE] --input FILE, not both");
  const bool typeGiven = args.typeOption->count() > 0;
  // Read before the file is, so a bad TYPE ends the run before the first record. The 0 is never
  // asked about: without TYPE, each record brings its own number.
  const int commandLineType = typeGiven ? decimalArgument(args.type, "TYPE") : 0;
  // With TYPE on the command line a type column may still be present, but its values are not used;
  // without it the column is required.
  InputColumns input{{"market", "code"}, {"name"}};
  (typeGiven ? input.optional : input.required).push_back("type");
  return answerInputFile(context, args.records, input, kColumns, [&](const InputRecord& record) {
    const int type = typeGiven ? commandLineType : decimalArgument(record.get("type"), "type");
    const IsAnswer a = ask(type, record.get("market"), record.get("code"), record.find("name"), context);
    return std::vector<Json>{toJson(a, context)};
  });
}

int run(const IsArgs& args, ToolContext& context) {
  const Output out(usesJson(args.records), context.rawGbk);
  // Comes before requireArguments, which would reject the --input form for its missing MARKET and
  // CODE.
  if (!args.records.input.empty()) return runInput(args, context);
  requireArguments("is TYPE MARKET CODE [NAME], or is [TYPE] --input FILE",
                   {args.typeOption, args.marketOption, args.codeOption});
  const int type = decimalArgument(args.type, "TYPE");
  if (args.quiet && usesJson(args.records)) throw usageError("is: --quiet prints nothing; drop --json or --format");
  const IsAnswer a = ask(type, args.market, args.code, args.nameOption->count() > 0 ? &args.name : nullptr, context);
  // Only --quiet turns a false answer into an exit status. Otherwise false is printed like true
  // and the run ends with kExitOk.
  if (args.quiet) return a.holds ? kExitOk : kExitFalse;
  printAnswer(
      args.records, kColumns, [&] { return toJson(a, context); }, [&] { Output::line(a.holds ? "true" : "false"); });
  return kExitOk;
}

}  // namespace

Command addIsCommand(CLI::App& app, ToolContext& context) {
  // The options write into this object and the returned command reads it later, so the lambda
  // holds a share of it.
  auto args = std::make_shared<IsArgs>();
  CLI::App* sub = app.add_subcommand("is", "Print true or false: is the instrument of public stock type TYPE?");
  // Not marked required, as TYPE may come from a column of the input file; run and runInput check
  // what each form needs.
  args->typeOption = sub->add_option("TYPE", args->type, "Public stock type number, as 1062 (see ttbase types)");
  args->marketOption = sub->add_option("MARKET", args->market, "Market code, as SH, SZ, SHFE");
  args->codeOption = sub->add_option("CODE", args->code, "Instrument code");
  args->nameOption = sub->add_option("NAME", args->name, "Display name (default: the name in the details file)");
  sub->add_flag("--quiet,-q", args->quiet,
                "Print nothing; answer with the exit status: 0 true, 1 false, 2 bad usage, 3 failure");
  addRecordOptions(sub, args->records);
  sub->footer("--input reads the columns market, code, type (unless TYPE is given) and, if present, name.");
  return Command{sub, true, [args, &context] { context.exitStatus = run(*args, context); }};
}

}  // namespace ttbase_tool
