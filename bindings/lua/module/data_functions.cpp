// What the module answers from: loadData and dataFiles.
#include <string>

#include "bindings/lua/module/module_calls.h"
#include "bindings/lua/module/rule_functions.h"
#include "ttdatacenter/data_folder.h"

namespace ttservice {
namespace lua_module {
namespace {

// loadData(dir): loads a data folder (registry rules, instrument details,
// trade date, calendar; "" the installed one) into a process that has none
// yet: true, or nil and
// the loader's message. Loads of several states or threads are serialised
// and the first one wins; data that a host registered, or that an earlier
// question loaded from the installed folder, are never replaced: other
// threads may be reading them.
int loadData(lua_State* L) {
  Arguments args(L);
  const std::string_view folder = args.string(1, "dir");
  args.raiseIfBad();
  std::string* message = pushTextSlot(L);
  bool loaded = false;
  Failure failure;
  guard(failure, [&] {
    DataFolder data;
    data.folder = std::string(folder);
    const TTError result = loadDataFolderIntoEmptyProcess(data);
    loaded = result.isSuccess();
    if (!loaded) *message = result.errorMsg();
  });
  if (!loaded) return pushRefusal(L, failure, message);
  raiseIfFailed(L, failure);
  lua_pushboolean(L, 1);
  return 1;
}

// dataFiles(): where the answers come from, a table {registry=, details=,
// calendar=, provisionalCalendar=, closures=, tradeDate=, venues=, sessions=,
// bundled=}, provisionalCalendar, closures, venues and sessions only when one
// was read, bundled true when
// the installed data were loaded on the first question; or nil and why
// nothing is loaded.
int dataFiles(lua_State* L) {
  static const char* const kKeys[] = {"registry", "details",   "calendar", "provisionalCalendar",
                                      "closures", "tradeDate", "venues",   "sessions"};
  constexpr int kKeyCount = sizeof kKeys / sizeof kKeys[0];
  const int base = lua_gettop(L);
  std::string* texts[kKeyCount];
  for (std::string*& text : texts) text = pushTextSlot(L);
  std::string* message = pushTextSlot(L);
  bool loaded = false;
  bool bundled = false;
  Failure failure;
  guard(failure, [&] {
    const DataProvenance now = loadedDataProvenance();
    loaded = now.loaded;
    bundled = now.bundledDefault;
    *texts[0] = now.registry;
    *texts[1] = now.details;
    *texts[2] = now.calendar;
    *texts[3] = now.provisionalCalendar;
    *texts[4] = now.closures;
    *texts[5] = now.tradeDate;
    *texts[6] = now.venues;
    *texts[7] = now.sessions;
    if (!now.firstUseFailure.empty()) {
      *message = "the installed data could not be loaded: " + now.firstUseFailure;
    } else if (!loaded) {
      *message = "no data loaded by this module: the host's own answer, or the installed data (" +
                 installedDataFolder() + ") load on the first question";
    }
  });
  if (!loaded) return pushRefusal(L, failure, message);
  raiseIfFailed(L, failure);
  lua_createtable(L, 0, kKeyCount + 1);
  for (int i = 0; i < kKeyCount; ++i) {
    if (texts[i]->empty()) continue;  // no provisional calendar, closures or venues
    lua_pushlstring(L, texts[i]->data(), texts[i]->size());
    lua_setfield(L, -2, kKeys[i]);
  }
  lua_pushboolean(L, bundled);
  lua_setfield(L, -2, "bundled");
  lua_replace(L, base + 1);
  lua_settop(L, base + 1);
  return 1;
}

}  // namespace

const ModuleFunction kDataFunctions[] = {
    {"loadData", loadData},
    {"dataFiles", dataFiles},
};
const int kDataFunctionCount = sizeof kDataFunctions / sizeof kDataFunctions[0];

}  // namespace lua_module
}  // namespace ttservice
