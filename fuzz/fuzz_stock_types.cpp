// A random record (market, code, name), a detail for it or none, registry
// rules that the rules ask about its code, today and the current trade date,
// and option rules of the futures option markets, all taken from the input:
// stockTypesOf must answer exactly the defined types for which isTypedStock
// answers true, type by type, and recordRulesOf the same types and the
// trading units of the single unit calls.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include <boost/make_shared.hpp>

#include "byte_reader.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttdatacenter/memory_data_center.h"
#include "ttservice/record_rules.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_unit.h"
#include "ttutils/clock.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace {

using namespace ttservice;

const char* const kMarkets[] = {"SH",   "SZ",     "SHFE", "DCE",  "CZCE", "CFFEX", "INE",    "SHGE", "HGT",
                                "SGT",  "SHO",    "OF",   "NEEQ", "OTC",  "CME",   "HKIF",   "SGX",  "ASX",
                                "YSWP", "GLOBEX", "IBBM", "ZFO",  "DFO",  "SFO",   "NASDAQ", "sh",   ""};
const char* const kCodes[] = {"600000",       "000001",         "000X08",        "113050",     "204001",
                              "131810",       "688981",         "300750",        "cu2403",     "cu2403C70000",
                              "m2405-C-3000", "SP m2405&m2409", "IF2403",        "T2406",      "Au(T+D)",
                              "Ag99.99",      "00700",          "IO2403-C-3500", "sc2404C600", ""};
const char* const kNames[] = {"", "ST", "*ST", "SST", "S*ST", "S", "*", "N", "*S", "SS", "S*", "NST"};
// Registry types the rules ask, the ones that several rules share first.
const int kRegistryTypes[] = {100001, 100002, 100003, 100011, 100016, 100024, 100080, 159,    160,    187,
                              192,    193,    194,    195,    196,    197,    198,    199,    167,    101,
                              137,    100010, 126,    100017, 141,    10051,  142,    171,    10038,  277,
                              278,    288,    10004,  10008,  105,    100035, 100004, 100013, 100014, 10022};
const std::int32_t kStateCodes[] = {-4, -3, -2, -1, 0, 1, 10, 11};

// The rules of the bundled file, the base of every input's registry.
const StockTypeCenter& bundledRules() {
  static StockTypeCenter* const rules = [] {
    auto* loaded = new StockTypeCenter;
    if (!loaded->load(TTSERVICE_DATA_DIR "/stocktypes.csv").isSuccess()) std::abort();
    return loaded;
  }();
  return *rules;
}

struct Services {
  boost::shared_ptr<MemoryDataCenter> dataCenter = boost::make_shared<MemoryDataCenter>();
  boost::shared_ptr<FixedClockPrimitive> clock = boost::make_shared<FixedClockPrimitive>();
  Services() {
    TraderCenter::instance()->setDataCenter(dataCenter);
    TraderCenter::instance()->setPrimitive(clock);
  }
};

template <typename T, std::size_t N>
const T& pick(fuzzing::ByteReader& in, const T (&choices)[N]) {
  return choices[in.choice(N)];
}

// One of the listed texts, or any bytes.
template <std::size_t N>
std::string textOf(fuzzing::ByteReader& in, const char* const (&choices)[N]) {
  return in.choice(4) == 0 ? in.text() : std::string(pick(in, choices));
}

// "%d" of yyyymmdd plus a small signed step, or any text.
std::string dateText(fuzzing::ByteReader& in, int today) {
  switch (in.choice(5)) {
    case 0: return std::to_string(today);
    case 1: return std::to_string(today + 10000 + static_cast<std::int8_t>(in.byte()));
    case 2: return std::to_string(today + 100 * static_cast<std::int8_t>(in.byte()));
    case 3: return "1" + std::to_string(1000000 + in.raw<std::uint16_t>() % 9000000);  // a class code
    default: return in.text();
  }
}

InstrumentDetail detailOf(fuzzing::ByteReader& in, const std::string& market, const std::string& code, int today,
                          const std::string& tradeDate) {
  InstrumentDetail detail;
  detail.market = market;
  detail.code = code;
  detail.stateCode = in.choice(5) == 0 ? in.raw<std::int32_t>() : pick(in, kStateCodes);
  detail.stateDate = dateText(in, today);
  detail.eventDate = in.choice(2) == 0 ? tradeDate : dateText(in, today);
  detail.expireDate = dateText(in, today);
  detail.markCount = static_cast<std::int8_t>(in.byte());
  detail.deliveryDate = dateText(in, today);
  detail.futureCategory = static_cast<std::int32_t>(in.choice(7));
  detail.futureGroup = static_cast<std::int32_t>(in.choice(7));
  return detail;
}

// The code itself, or a pattern that matches it: its head and a '*', or a
// '*' and its tail.
std::string patternOf(fuzzing::ByteReader& in, const std::string& code) {
  switch (in.choice(3)) {
    case 0: return code.substr(0, in.choice(code.size() + 1)) + "*";
    case 1: return "*" + code.substr(in.choice(code.size() + 1));
    default: return code;
  }
}

void fail(const char* what, const std::string& market, const std::string& code, const std::string& name, int at) {
  std::fprintf(stderr, "%s for '%s' '%s' '%s' at %d\n", what, market.c_str(), code.c_str(), name.c_str(), at);
  std::abort();
}

// The record's rules together answer as the single calls do.
void checkRecordRules(const std::string& market, const std::string& code, const std::string& name,
                      const std::vector<int>& types, fuzzing::ByteReader& in) {
  const EOperationType ops[] = {OPT_BUY, OPT_PLEDGE_IN, OPT_PLEDGE_OUT, OPT_SELL};
  const EOperationType op = pick(in, ops);
  const bool lotFlag = in.choice(2) == 0;
  RecordRules rules;
  recordRulesOf(market, code, &name, op, lotFlag, rules);
  if (rules.types != types) fail("recordRulesOf's types differ from stockTypesOf", market, code, name, 0);
  if (rules.tradeMinUnit != getTradeMinUnit(market, code, op)) fail("trade min unit differs", market, code, name, op);
  if (rules.uiMinUnit != getUiMinUnit(market, code, lotFlag)) fail("ui min unit differs", market, code, name, lotFlag);
  if (rules.boardLot != getStockTradeUnit(market, code)) fail("board lot differs", market, code, name, 0);
  if (rules.unitWord != getStockUnit(market, code)) fail("unit word differs", market, code, name, 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static Services services;
  fuzzing::ByteReader in(data, size);
  const std::string market = textOf(in, kMarkets);
  const std::string code = textOf(in, kCodes);
  const std::string name = std::string(pick(in, kNames)) + (in.choice(2) == 0 ? std::string() : in.text());

  // Today between 2000 and about 2068, the clock and the utility clock alike.
  const std::int64_t now = 946684800 + static_cast<std::int64_t>(in.raw<std::uint32_t>() % 2147483647u);
  services.clock->setFixedTime(now);
  utils::setFixedTime(static_cast<double>(now));
  int today = 0;
  int time = 0;
  utils::d8_secondToDateTime(now, today, time);
  const std::string tradeDate = dateText(in, today);
  services.dataCenter->setCurrentTradeDate(tradeDate);

  StockTypeCenter& registry = *CSingletonT<StockTypeCenter>::instance();
  registry.takeRulesOf(bundledRules());
  for (std::size_t n = in.choice(8); n > 0; --n) {
    const int type = in.choice(6) == 0 ? static_cast<std::int16_t>(in.raw<std::uint16_t>()) : pick(in, kRegistryTypes);
    const char* const under[] = {market.c_str(), "SH", "SZ"};
    registry.add(type, pick(in, under), patternOf(in, code));
  }
  // Option rules of the option markets the futures rules ask.
  for (std::size_t n = in.choice(3); n > 0; --n) {
    const char* const optionMarkets[] = {"ZFO", "DFO", "SFO", "IFO", "INE"};
    const int optionTypes[] = {100051, 100052, 100050, 100053, 100058};
    const std::size_t which = in.choice(5);
    registry.addOption(in.choice(4) == 0 ? optionTypes[in.choice(5)] : optionTypes[which], optionMarkets[which],
                       patternOf(in, code));
  }
  services.dataCenter->clearInstrumentDetails();
  if (in.choice(4) != 0) services.dataCenter->addInstrumentDetail(detailOf(in, market, code, today, tradeDate));

  std::vector<int> expected;
  for (const int type : definedStockTypes()) {
    if (isTypedStock(type, market, code, name)) expected.push_back(type);
  }
  const std::vector<int> together = stockTypesOf(market, code, name);
  if (together != expected) {
    std::size_t i = 0;
    while (i < together.size() && i < expected.size() && together[i] == expected[i]) ++i;
    fail("stockTypesOf differs from isTypedStock", market, code, name, i < expected.size() ? expected[i] : together[i]);
  }
  checkRecordRules(market, code, name, together, in);
  return 0;
}
