#ifndef TTBASE_TOOL_TOOL_CONTEXT_H_
#define TTBASE_TOOL_TOOL_CONTEXT_H_

#include <optional>
#include <string>

#include "data_paths.h"
#include "fixed_now.h"

namespace ttbase_tool {

// What every command of one run shares: the global options, the fixed
// moment and the set-up of the services the library calls back into.
class ToolContext {
 public:
  // The global options as parsed.
  DataOptions data;
  std::string nowText;  // --now, empty for the real clock
  bool rawGbk = false;  // --gbk

  // Reads --now and fixes the utility clock to it. Throws a usage error for
  // a text that is not a real moment. Runs before every command.
  void applyNow();

  // Registers the in-memory data centre and the gateway in TraderCenter,
  // then loads the instrument details, the stock-type registry and the trade
  // calendar. Throws a runtime error naming the file and line of the first
  // bad file; nothing of that file is loaded.
  void loadMarketData();

  // Today's date, yyyymmdd: the fixed one under --now, else the real one.
  int today() const;

  // Today's date as the eight digits YYYYMMDD.
  std::string todayText() const;

 private:
  std::optional<FixedNow> now_;
};

}  // namespace ttbase_tool

#endif  // TTBASE_TOOL_TOOL_CONTEXT_H_
