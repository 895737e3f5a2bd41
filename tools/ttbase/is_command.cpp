// ttbase is TYPE MARKET CODE [NAME]: one answer of the stock-type classification.

#include <memory>
#include <string>

#include "commands.h"
#include "instrument_name.h"
#include "output.h"
#include "ttservice/stock_type.h"

namespace ttbase_tool {
namespace {

struct IsArgs {
  int type = 0;
  std::string market;
  std::string code;
  std::string name;
};

}  // namespace

Command addIsCommand(CLI::App& app, ToolContext& context) {
  // The options write into these fields during the parse and the callback reads them later, both
  // after this function has returned; the callback's copy of the pointer keeps them alive.
  auto args = std::make_shared<IsArgs>();
  CLI::App* sub = app.add_subcommand("is", "Print true or false: is the instrument of public stock type TYPE?");
  sub->add_option("TYPE", args->type, "Public stock type number, as 1062")->required();
  sub->add_option("MARKET", args->market, "Market code, as SH, SZ, SHFE")->required();
  sub->add_option("CODE", args->code, "Instrument code")->required();
  CLI::Option* name = sub->add_option("NAME", args->name, "Display name (default: the name in the details file)");
  return Command{sub, true, [args, name] {
                   // The count decides, not the text: NAME given as '' is passed on empty, without
                   // a lookup. The lookup needs the market data, which the `true` above has
                   // runCommand load first.
                   const std::string shownName = name->count() > 0 ? args->name : detailName(args->market, args->code);
                   const bool answer = ttservice::isTypedStock(args->type, args->market, args->code, shownName);
                   Output::line(answer ? "true" : "false");
                 }};
}

}  // namespace ttbase_tool
