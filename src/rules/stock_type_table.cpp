// The rules of the public stock types: one row per type, in type order.
// Each row reads like its line of the rule table: the type, a short label
// (empty where the rule alone says what the type is), and the condition in
// the terms of StockTypeQuery, evaluated left to right with short-circuit.
// The condition's own source text is kept beside it: stockTypeRule() puts
// it into words, so the description cannot drift from the rule.

#include "rules/stock_type_table.h"
#include "rules/record_answers.h"
#include "ttservice/stock_type.h"

#include <algorithm>
#include <cstdint>
#include <iterator>
#include <utility>

namespace ttservice {
namespace {

using Q = StockTypeQuery;
// Short names for the rows, which also show up in the rule texts: registryUnder(126, SH) reads as
// registry 126 under "SH", because the words are made from the condition as written.
constexpr FixedMarket SH = FixedMarket::SH;
constexpr FixedMarket SZ = FixedMarket::SZ;

// `holds` and `condition` come from the same macro argument, so a row cannot test one thing and
// describe another. The lambda captures nothing, which lets it become a plain function pointer and
// the whole table a compile-time constant.
struct StockTypeRow {
  int type;
  bool (*holds)(const Q& q);
  const char* label;
  const char* condition;  // the source text of `holds`
};

// clang-format off
#define ROW(type, label, condition) \
  { type, [](const Q& q) -> bool { return condition; }, label, #condition }

// A row's position matters as well as its type: lookups need ascending types, and the position is
// the slot under which the row's answer is remembered. A condition may ask rows above or below it,
// as 1002 asks 1096 and 1136 asks 1150, but rows must not ask each other in a circle, or rule()
// would call itself without end. Terms joined by && and || stop at the first that decides, so for
// a market other than "SZ" row 1125 never looks at the detail.
constexpr StockTypeRow kRows[] = {
    // Securities.
    ROW(1, "any instrument", true),
    ROW(1001, "Shanghai or Shenzhen instrument", q.isMarket("SH") || q.isMarket("SZ")),
    ROW(1002, "A share", q.registry(100001) && !q.rule(1096)),
    ROW(1003, "Shanghai main-board A share", q.registry(101)),
    ROW(1004, "Shenzhen A share", q.registry(10001) && !q.rule(1096)),
    ROW(1005, "Shenzhen main-board A share", q.registry(10004) && !q.rule(1096)),
    ROW(1006, "", q.registry(10005) && !q.rule(1096)),
    ROW(1007, "ChiNext A share", q.registry(10006) && !q.rule(1096)),
    ROW(1008, "B share", q.registry(100002) && !q.rule(1096)),
    ROW(1009, "Shanghai B share", q.registry(102)),
    ROW(1010, "Shenzhen B share", q.registry(10002) && !q.rule(1096)),
    ROW(1011, "ST share", q.registry(100003) && q.isSTName()),
    ROW(1012, "*ST share", q.registry(100003) && q.isStarSTName()),
    ROW(1013, "S share", q.registry(100003) && q.isSName()),
    ROW(1014, "SST share", q.registry(100003) && q.isSSTName()),
    ROW(1015, "S*ST share", q.registry(100003) && q.isSStarSTName()),
    ROW(1016, "", q.registry(127) || (q.registry(10011) && !q.rule(1097))),
    ROW(1017, "", q.registry(127)),
    ROW(1018, "", q.registry(10011) && !q.rule(1097)),
    ROW(1019, "", q.registry(129) || (q.registry(10012) && !q.rule(1097))),
    ROW(1020, "", q.registry(129)),
    ROW(1021, "", q.registry(10012) && !q.rule(1097)),
    ROW(1022, "", q.registry(100018)),
    ROW(1023, "", q.registry(139)),
    ROW(1024, "", q.registry(10020)),
    ROW(1025, "", q.registry(136) || (q.registry(10018) && !q.rule(1097))),
    ROW(1026, "", q.registry(136)),
    ROW(1027, "", q.registry(10018) && !q.rule(1097)),
    ROW(1028, "", q.registry(134) || (q.registry(10014) && !q.rule(1097))),
    ROW(1029, "", q.registry(134)),
    ROW(1030, "", q.registry(10014) && !q.rule(1097)),
    ROW(1031, "", q.registry(115) || (q.registry(10013) && !q.rule(1097))),
    ROW(1032, "", q.registry(115)),
    ROW(1033, "", q.registry(10013) && !q.rule(1097)),
    ROW(1034, "", q.registry(10016) || (q.registry(151) && !q.rule(1097))),
    ROW(1035, "", q.registry(135) || (q.registry(10019) && !q.rule(1097))),
    ROW(1036, "", q.registry(135)),
    ROW(1037, "", q.registry(10019) && !q.rule(1097)),
    ROW(1038, "", q.registry(149) || (q.registry(10015) && !q.rule(1097))),
    ROW(1039, "", q.registry(149)),
    ROW(1040, "", q.registry(10015) && !q.rule(1097)),
    ROW(1041, "bond", q.registryUnder(126, SH) || q.registryUnder(100017, SZ)),
    ROW(1042, "Shanghai bond", q.registryUnder(126, SH)),
    ROW(1043, "Shenzhen bond", q.registryUnder(100017, SZ)),
    ROW(1044, "", q.expireDateBeforeOneYearAhead() && (q.registry(137) || q.registry(100010)) && !q.rule(1097)),
    ROW(1045, "", q.expireDateBeforeOneYearAhead() && q.registry(137)),
    ROW(1046, "", q.expireDateBeforeOneYearAhead() && q.registry(100010) && !q.rule(1097)),
    ROW(1047, "", q.registry(140) || q.registry(10021)),
    ROW(1048, "", q.registry(140)),
    ROW(1049, "", q.registry(10021)),
    ROW(1050, "", q.registry(105) || q.registry(10008)),
    ROW(1051, "", q.registry(105)),
    ROW(1052, "", q.registry(10008)),
    ROW(1053, "", q.registry(100037)),
    ROW(1054, "", q.registry(100036)),
    ROW(1055, "", (q.isMarket("SH") || q.isMarket("SZ")) && q.registry(100035)),
    ROW(1056, "Shanghai or Shenzhen instrument outside registry 100035 and Shanghai registry 142",
        (q.isMarket("SH") || q.isMarket("SZ")) && !q.rule(1055) && !q.registryUnder(142, SH)),
    ROW(1057, "exchange-traded fund", q.registry(100024)),
    ROW(1058, "A or B share named as a new listing (N)",
        (q.registry(100001) || q.registry(100002)) && q.isNName()),
    ROW(1059, "Shanghai or Shenzhen ETF and kin (rule 1060 or 1061)",
        q.rule(1060) || q.rule(1061)),
    ROW(1060, "Shanghai ETF, or registry 105, 169 or 170",
        q.registry(105) || (q.isMarket("SH") && q.registry(100024)) || q.registry(169) || q.registry(170)),
    ROW(1061, "Shenzhen ETF, or registry 10008, 10022 or 10023",
        q.registry(10008) || (q.isMarket("SZ") && q.registry(100024)) || q.registry(10022) ||
                  q.registry(10023)),
    ROW(1062, "Shenzhen share or registry 159/160 instrument in state -1",
        (q.registry(159) || q.registry(160) || (q.isMarket("SZ") && q.registry(100003))) &&
                  q.stateCodeIs(-1)),
    ROW(1063, "", q.registry(157)),
    ROW(1064, "", q.registry(158)),
    ROW(1065, "fund", q.registry(100004) || q.isMarket("OF") || q.registry(100014) || q.registry(100013) ||
                  q.registry(10022) || q.registry(10023) || q.registry(100024)),
    ROW(1066, "convertible bond", q.registry(100016) && !q.rule(1097)),
    ROW(1067, "convertible bond with an event on the current trade date",
        q.registry(100016) && q.hasDetail() && q.eventDateIsCurrentTradeDate()),
    ROW(1068, "", q.registry(160) || (q.isMarket("SZ") && q.registry(100016) && q.stateCodeIs(-1))),
    ROW(1069, "", q.registry(100015)),
    ROW(1070, "", q.registry(106)),
    ROW(1071, "", q.registry(10009)),
    ROW(1072, "", q.registryUnder(141, SH) || (q.registryUnder(10051, SZ) && !q.rule(1097))),
    ROW(1073, "", q.registryUnder(141, SH)),
    ROW(1074, "", q.registryUnder(10051, SZ) && !q.rule(1097)),
    ROW(1075, "", q.registry(100016) && q.isSTName()),
    ROW(1076, "", q.registry(100026)),
    ROW(1077, "", q.registry(152)),
    ROW(1078, "", q.registry(10029)),
    ROW(1079, "", q.registry(100027)),
    ROW(1080, "", q.registry(153)),
    ROW(1081, "", q.registry(10030)),
    ROW(1082, "", q.registry(108)),
    ROW(1083, "", q.registry(108)),
    ROW(1084, "", false),
    ROW(1085, "main-board A share", q.registry(101) || (q.registry(10004) && !q.rule(1097))),
    ROW(1086, "", q.registry(167)),
    ROW(1087, "", q.registry(168)),
    ROW(1088, "", q.registry(162)),
    ROW(1089, "", q.registry(163)),
    ROW(1090, "", q.registry(164)),
    ROW(1091, "", q.registry(165)),
    ROW(1092, "", q.registry(166)),
    ROW(1093, "", q.registry(100031)),
    ROW(1094, "", q.registry(165)),
    ROW(1095, "", q.registry(166)),
    ROW(1096, "Shenzhen A or B share in state -1",
        q.isMarket("SZ") && (q.registry(100001) || q.registry(100002)) && q.stateCodeIs(-1)),
    ROW(1097, "", q.registry(100011) && q.stateCodeIs(-1)),
    ROW(1098, "", q.registry(185) || q.registry(10028)),
    ROW(1099, "", q.registry(185)),
    ROW(1100, "", q.registry(10028)),
    ROW(1101, "share", q.registry(100003)),
    ROW(1102, "share with a mark",
        q.hasDetail() && q.registry(100003) && q.markCountAtLeast(1)),
    ROW(1103, "", q.registryUnder(171, SH)),
    ROW(1104, "", q.registryUnder(10038, SZ)),
    ROW(1105, "", q.registryUnder(171, SH) || q.registryUnder(10038, SZ)),
    ROW(1106, "", q.registry(100022)),
    ROW(1107, "", q.registry(100038)),
    ROW(1108, "1-day repo", q.registry(100040)),
    ROW(1109, "2-day repo", q.registry(100041)),
    ROW(1110, "3-day repo", q.registry(100042)),
    ROW(1111, "4-day repo", q.registry(100043)),
    ROW(1112, "7-day repo", q.registry(100044)),
    ROW(1113, "14-day repo", q.registry(100045)),
    ROW(1114, "28-day repo", q.registry(100046)),
    ROW(1115, "", q.registry(100047)),
    ROW(1116, "", q.registry(10050)),
    ROW(1117, "Shenzhen or registry 187 instrument in state -2",
        (q.registry(187) || q.isMarket("SZ")) && q.stateCodeIs(-2)),
    ROW(1118, "", q.registry(10040)),
    ROW(1119, "", q.registry(10052)),
    ROW(1120, "", q.registry(10053)),
    ROW(1121, "", q.registry(10055) || q.registry(191)),
    ROW(1122, "", q.registry(10055)),
    ROW(1123, "", q.registry(191)),
    ROW(1124, "registry 192, or Shenzhen instrument of class digit 1 not in state -1",
        q.registry(192) || q.rule(1125)),
    ROW(1125, "Shenzhen instrument of class digit 1 not in state -1",
        q.isMarket("SZ") && q.classDigit('1') && q.stateCodeIsNot(-1)),
    ROW(1126, "", q.registry(192)),
    ROW(1127, "", q.registry(193) || q.rule(1128)),
    ROW(1128, "", q.isMarket("SZ") && q.classDigit('1') && q.stateCodeIs(-1) && q.stateDateIsNotToday()),
    ROW(1129, "", q.registry(193)),
    ROW(1130, "", q.registry(194) || q.rule(1131)),
    ROW(1131, "", q.isMarket("SZ") && q.classDigit('1') && q.stateCodeIs(-1) && q.stateDateIsToday()),
    ROW(1132, "", q.registry(194)),
    ROW(1133, "", q.registry(195) || q.rule(1134)),
    ROW(1134, "", q.isMarket("SZ") && q.classDigit('1') && q.stateCodeIs(-3)),
    ROW(1135, "", q.registry(195)),
    ROW(1136, "registry 196, Shenzhen class digit 0 not in state -1, or class digit 2",
        q.registry(196) || q.rule(1137) || q.rule(1150)),
    ROW(1137, "", q.isMarket("SZ") && q.classDigit('0') && q.stateCodeIsNot(-1)),
    ROW(1138, "registry 196 or class digit 2",
        q.registry(196) || q.rule(1150)),
    ROW(1139, "", q.registry(197) || q.rule(1140)),
    ROW(1140, "", q.isMarket("SZ") && q.classDigit('0') && q.stateCodeIs(-1) && q.stateDateIsNotToday()),
    ROW(1141, "", q.registry(197) || q.stateCodeIs(-4)),
    ROW(1142, "", q.registry(198) || q.rule(1143)),
    ROW(1143, "", q.isMarket("SZ") && q.classDigit('0') && q.stateCodeIs(-1) && q.stateDateIsToday()),
    ROW(1144, "", q.registry(198) || ((q.registry(159) || q.registry(160)) && q.classDigit('2'))),
    ROW(1145, "", q.registry(199) || q.rule(1146)),
    ROW(1146, "", q.isMarket("SZ") && q.classDigit('0') && q.stateCodeIs(-3)),
    ROW(1147, "", q.registry(199) || (q.registry(167) && q.classDigit('2'))),
    ROW(1148, "Shanghai instrument", q.isMarket("SH")),
    ROW(1149, "Shenzhen instrument", q.isMarket("SZ")),
    ROW(1150, "instrument of class digit 2",
        q.classDigit('2')),
    ROW(1151, "", q.stateCodeIs(-4) && q.classDigit('2')),
    ROW(1152, "", q.isMarket("SH") && q.nestedCall(1062) && q.classDigit('2')),
    ROW(1153, "", q.registry(167) && q.classDigit('2')),
    ROW(1154, "Shanghai main-board A share of class digit 2",
        q.registry(101) && q.classDigit('2')),
    ROW(1155, "", q.isMarket("SH") && q.nestedCall(1068) && q.classDigit('2')),
    ROW(1169, "", q.registry(100080)),
    ROW(1170, "convertible bond outside registry 100080",
        q.registry(100016) && !q.registry(100080)),
    ROW(1171, "", q.registry(100021)),
    ROW(1172, "STAR market share or depositary receipt", q.registry(277)),
    ROW(1173, "", q.registry(278) && q.stateCodeIs(-1)),
    ROW(1174, "* share",
        q.registry(100003) && q.isStarName()),
    ROW(1179, "STAR market depositary receipt", q.registry(288)),
    ROW(1180, "", q.registry(290)),
    ROW(1181, "", q.registry(289)),
    ROW(1182, "", q.registry(291)),

    // Whole markets and the gold exchange.
    ROW(1501, "Shanghai stock option", q.isMarket("SHO")),
    ROW(1601, "NEEQ instrument", q.isMarket("NEEQ")),
    ROW(1701, "Shanghai-Hong Kong connect instrument", q.isMarket("HGT")),
    ROW(1801, "gold exchange spot contract", isGoldSpotContract(q.market, q.code)),
    ROW(1802, "gold spot contract", q.codeContains("Au") && isGoldSpotContract(q.market, q.code)),
    ROW(1803, "silver spot contract", q.codeContains("Ag") && isGoldSpotContract(q.market, q.code)),
    ROW(1804, "platinum spot contract", q.codeContains("Pt") && isGoldSpotContract(q.market, q.code)),
    ROW(1805, "gold exchange deferred contract", isGoldDeferredContract(q.market, q.code)),
    ROW(1806, "gold deferred contract", q.codeContains("Au") && isGoldDeferredContract(q.market, q.code)),
    ROW(1807, "silver deferred contract", q.codeContains("Ag") && isGoldDeferredContract(q.market, q.code)),
    ROW(1901, "Shenzhen-Hong Kong connect instrument", q.isMarket("SGT")),
    ROW(1990, "bank market instrument", isBankMarket(q.market)),
    ROW(1991, "OTC instrument", q.isMarket("OTC")),

    // Domestic futures, long exchange spellings only.
    ROW(2001, "futures contract", q.isFutureContract()),
    ROW(2002, "stock index futures (IF, IC, IH)",
        q.isMarket("CFFEX") && (q.codeStartsWith("IF") || q.codeStartsWith("IC") || q.codeStartsWith("IH"))),
    ROW(2003, "CFFEX treasury futures", q.isMarket("CFFEX") && q.codeStartsWith("T")),
    ROW(2004, "commodity futures",
        (q.isMarket("SHFE") || q.isMarket("DCE") || q.isMarket("CZCE") || q.isMarket("INE")) && !q.isFutureOptionCode()),
    ROW(2005, "CFFEX futures", q.isMarket("CFFEX") && !q.isFutureOptionCode()),
    ROW(2006, "SHFE futures", q.isMarket("SHFE") && !q.isFutureOptionCode()),
    ROW(2007, "DCE futures", q.isMarket("DCE") && !q.isFutureOptionCode()),
    ROW(2008, "CZCE futures", q.isMarket("CZCE") && !q.isFutureOptionCode()),
    ROW(2009, "futures of category 1", q.futureCategoryIs(1) && q.isFutureContract()),
    ROW(2010, "futures of category 2", q.futureCategoryIs(2) && q.isFutureContract()),
    ROW(2011, "futures of category 3", q.futureCategoryIs(3) && q.isFutureContract()),
    ROW(2012, "futures of category 4", q.futureCategoryIs(4) && q.isFutureContract()),
    ROW(2013, "futures of category 5", q.futureCategoryIs(5) && q.isFutureContract()),
    ROW(2014, "commodity futures delivering within a month",
        q.deliveryDateBeforeOneMonthAhead() && isCommodityFutureExchange(q.market)),
    ROW(2015, "commodity futures delivering this month",
        q.deliveryDateInSameMonthAsToday() && isCommodityFutureExchange(q.market)),
    ROW(2016, "CFFEX treasury futures delivering this month",
        q.deliveryDateInSameMonthAsToday() && q.isMarket("CFFEX") && q.codeStartsWith("T")),
    ROW(2017, "INE futures", q.isMarket("INE") && !q.isFutureOptionCode()),
    ROW(2018, "futures of group 1", q.futureGroupIs(1) && q.isFutureContract()),
    ROW(2019, "futures of group 2", q.futureGroupIs(2) && q.isFutureContract()),
    ROW(2020, "futures of group 3", q.futureGroupIs(3) && q.isFutureContract()),
    ROW(2021, "futures of group 4", q.futureGroupIs(4) && q.isFutureContract()),
    ROW(2022, "futures of group 5", q.futureGroupIs(5) && q.isFutureContract()),

    // Futures combinations.
    ROW(2301, "DCE SP combination", isDCESPCombination(q.market, q.code) && !q.isFutureOptionCode()),
    ROW(2302, "DCE SPC combination", isDCESPCCombination(q.market, q.code) && !q.isFutureOptionCode()),
    ROW(2303, "CZCE SPD combination", isCZCESPDCombination(q.market, q.code) && !q.isFutureOptionCode()),

    // Options.
    ROW(4001, "futures option", q.isFutureOptionCode() && isFutureExchange(q.market)),
    ROW(4002, "CFFEX option", q.isMarket("CFFEX") && q.isFutureOptionCode()),
    ROW(4003, "commodity futures option",
        (q.isMarket("SHFE") || q.isMarket("DCE") || q.isMarket("CZCE") || q.isMarket("INE")) && q.isFutureOptionCode()),
    ROW(4004, "CFFEX option", q.isMarket("CFFEX") && q.isFutureOptionCode()),
    ROW(4005, "SHFE option", q.isMarket("SHFE") && q.isFutureOptionCode()),
    ROW(4006, "DCE option", q.isMarket("DCE") && q.isFutureOptionCode()),
    ROW(4007, "CZCE option", q.isMarket("CZCE") && q.isFutureOptionCode()),
    ROW(4008, "INE option", q.isMarket("INE") && q.isFutureOptionCode()),
    ROW(5000, "option", q.isMarket("SHO") || (q.isFutureOptionCode() && isFutureExchange(q.market))),

    // The one securities type numbered in the 10000s.
    ROW(10001, "A or B share in listing state at most 10 or named as a new listing (N)",
        (q.registry(100001) || q.registry(100002)) && (q.stateCodeAtMost(10) || q.isNName())),

    // Foreign futures; only some exchanges have a type of their own.
    ROW(80001, "foreign futures", isForeignFutureMarket(q.market)),
    ROW(80002, "HKIF futures", q.isMarket("HKIF")),
    ROW(80003, "LME futures", q.isMarket("LME")),
    ROW(80004, "NYMEX futures", q.isMarket("NYMEX")),
    ROW(80005, "CBOT futures", q.isMarket("CBOT")),
    ROW(80006, "NYBOT futures", q.isMarket("NYBOT")),
    ROW(80007, "TOCOM futures", q.isMarket("TOCOM")),
    ROW(80008, "MYX futures", q.isMarket("MYX")),
    ROW(80009, "CME futures", q.isMarket("CME")),
    ROW(80010, "IPE futures", q.isMarket("IPE")),
    ROW(80012, "DGCX futures", q.isMarket("DGCX")),
    ROW(80013, "EUREX futures", q.isMarket("EUREX")),
    ROW(80014, "LIFFE futures", q.isMarket("LIFFE")),
    ROW(80015, "MGEX futures", q.isMarket("MGEX")),
    ROW(80016, "MX futures", q.isMarket("MX")),
    ROW(80017, "OSE futures", q.isMarket("OSE")),
    ROW(80018, "SGX-A futures", q.isMarket("SGX-A")),
    ROW(80019, "SGX-B futures", q.isMarket("SGX-B")),
    ROW(80020, "TSE futures", q.isMarket("TSE")),
    ROW(80021, "WCE futures", q.isMarket("WCE")),
    ROW(80601, "ASX instrument", q.isMarket("ASX")),

    // Overseas markets.
    ROW(90001, "overseas market instrument", isOverseasMarket(q.market)),
    ROW(90002, "SGX instrument", q.isMarket("SGX")),
    ROW(90003, "GLOBEX instrument", q.isMarket("GLOBEX")),
};
// clang-format on

#undef ROW

// Comparing neighbours is enough to prove the order of the whole table. Equal types are refused
// too: with a type listed twice, the binary search would find the first row and the index would
// keep the last, so the two lookups could disagree.
constexpr bool rowsAscend() {
  // Starts at 1 because each step looks back at the row before it.
  for (std::size_t i = 1; i < std::size(kRows); ++i) {
    if (kRows[i - 1].type >= kRows[i].type) return false;
  }
  return true;
}
// Checked while compiling, so a row put in the wrong place stops the build instead of making some
// lookups miss.
static_assert(rowsAscend(), "stock-type rows must be in ascending type order for the binary search");
// A row's position is handed to RecordAnswers::rule as its slot, so kMostRows has to be raised
// before the table can grow past it.
static_assert(std::size(kRows) <= RecordAnswers::kMostRows, "a record's answers remember every row");

// Finds a row by halving the table, and gives null for a type that has none. For 80011 the search
// stops at row 80012, the first type not below the one wanted, and the comparison of types then
// turns that into null.
const StockTypeRow* searchRow(int type) {
  const auto row = std::lower_bound(std::begin(kRows), std::end(kRows), type,
                                    [](const StockTypeRow& r, int wanted) { return r.type < wanted; });
  // The test against the end has to come first: a type above the last row, such as 90004, leaves
  // `row` at the end, where there is nothing to read.
  return row != std::end(kRows) && row->type == type ? row : nullptr;
}

// The securities types 1000 to 1199, which other rows ask for by number, are
// found by indexing; the others by the binary search.
constexpr int kIndexedFrom = 1000;
// Exclusive, so the index has 200 slots and 1199 is the last type it covers. Type 1 and those from
// 1501 on lie outside and go through the binary search.
constexpr int kIndexedTo = 1200;

// Holds row positions by type minus kIndexedFrom, with -1 where the table has no such type. The
// array sits in a struct because a function cannot return a bare array, and makeRowIndex() has to
// return it as a constant.
struct RowIndex {
  std::int16_t rowOf[kIndexedTo - kIndexedFrom];
};

// Builds the index from the table itself while compiling, so adding or moving a row needs no
// second edit here.
constexpr RowIndex makeRowIndex() {
  RowIndex index{};
  // Zero cannot mark a gap, since it is the position of the first row; the slots are therefore set
  // to -1 before the known types are filled in.
  for (std::int16_t& row : index.rowOf) row = -1;
  for (std::size_t i = 0; i < std::size(kRows); ++i) {
    // Keeps the subtraction below inside the array; rows outside the range are left to
    // searchRow().
    if (kRows[i].type >= kIndexedFrom && kRows[i].type < kIndexedTo) {
      // Type 1001 is the second row, so slot 1 receives position 1. Type 1000 has no row, and slot
      // 0 keeps its -1.
      index.rowOf[kRows[i].type - kIndexedFrom] = static_cast<std::int16_t>(i);
    }
  }
  return index;
}
// Being constexpr, the index is ready before any code runs, so a rule asked during start-up of
// other static objects finds it filled.
constexpr RowIndex kRowIndex = makeRowIndex();

// The one way from a type number to its row, used by the single rule, the nested rules and the
// texts. Null means the type is not defined, and callers have to test for it.
const StockTypeRow* findRow(int type) {
  // This test must stay ahead of the array access, as `type` can be any integer a caller passes
  // in, negative ones included.
  if (type < kIndexedFrom || type >= kIndexedTo) return searchRow(type);
  const std::int16_t row = kRowIndex.rowOf[type - kIndexedFrom];
  // Type 1160 falls in the range but in the gap between 1155 and 1169: slot 160 holds -1 and the
  // answer is null.
  return row >= 0 ? &kRows[row] : nullptr;
}

// The row's answer over `query`, remembered in the query's answers if it has them.
bool holds(const StockTypeRow& row, const StockTypeQuery& query) {
  // With nothing to remember in, the condition simply runs. Rows it asks through rule() come back
  // here and run anew each time they are asked.
  if (query.answers == nullptr) return row.holds(query);
  // The position is worked out from the address, so `row` has to be a reference to an element of
  // kRows; a copy of a row would give a meaningless number.
  const auto index = static_cast<std::size_t>(&row - std::begin(kRows));
  // `nameless` goes along with the position because the same row can answer differently for the
  // empty name that nestedCall() uses: 1011, for one, looks at how the name starts.
  return query.answers->rule(index, query.nameless, [&] { return row.holds(query); });
}

// Whether some row's condition asks "rule(type)": only such a row's answer
// can be asked before the sweep over every row reaches it.
constexpr bool askedByAnotherRow(int type) {
  // The search goes by the text of the conditions, so a row must write the number as plain digits
  // straight after the parenthesis. nestedCall(1062) does not contain this term and does not
  // count. Missing a row here changes no answer; its condition is merely run directly in the
  // sweep.
  constexpr char kTerm[] = "rule(";
  // Runs at compile time for each row of the table, once per type asked about, so its cost falls
  // on the build and not on a query.
  for (const StockTypeRow& row : kRows) {
    // Tries the term at each character, since a condition can ask several rows, as 1136 does with
    // 1137 and 1150.
    for (const char* at = row.condition; *at != '\0'; ++at) {
      // Cannot run past the end of the text: the terminating zero differs from whatever character
      // of the term is still wanted, which ends the loop.
      std::size_t matched = 0;
      while (kTerm[matched] != '\0' && at[matched] == kTerm[matched]) ++matched;
      // Stopped before the end of the term, so the text here is something else; go on with the
      // next character.
      if (kTerm[matched] != '\0') continue;
      // Reads the number digit by digit: for "rule(1096)" `asked` becomes 1, 10, 109 and then
      // 1096, and the closing parenthesis ends it.
      int asked = 0;
      for (const char* digit = at + matched; *digit >= '0' && *digit <= '9'; ++digit)
        asked = asked * 10 + (*digit - '0');
      // The whole number is compared, so a type that is merely the beginning of a longer one does
      // not match.
      if (asked == type) return true;
    }
  }
  // No condition names the type, as with 1101; the sweep then need not remember its answer.
  return false;
}

// Every row in turn, each called where it stands rather than through one
// call of a pointer that jumps to a different row each time; a row no other
// row asks is evaluated without looking into the remembered answers.
template <std::size_t Row>
void appendIfHolds(const StockTypeQuery& query, std::vector<int>& holding) {
  // Taken as a constant of the template argument, so the compiler knows which function is called
  // and may inline it.
  constexpr auto rowHolds = kRows[Row].holds;
  // Settled per row while compiling. It is true for 1096, which 1002 asks long before the sweep
  // gets there, so the second request can use the answer stored by the first.
  constexpr bool remembered = askedByAnotherRow(kRows[Row].type);
  bool holds = false;
  if constexpr (remembered) {
    // `answers` is used without a null test, so this template may only be reached with remembered
    // answers present; evaluateEveryStockTypeRule() sees to that. The slot is the same position
    // that holds() works out from the address, which is what lets the sweep and the nested rules
    // share an answer.
    holds = query.answers->rule(Row, query.nameless, [&] { return rowHolds(query); });
  } else {
    // Only this row's own result goes unremembered. The registry questions and the rules it asks
    // still go through `query` and its answers.
    holds = rowHolds(query);
  }
  // Adds the type number and not the position, as callers know nothing of positions.
  if (holds) holding.push_back(kRows[Row].type);
}

// Folding over the comma operator runs the rows strictly from left to right, so types are appended
// in ascending order. The binary search in isOfStockGroup() depends on that order.
template <std::size_t... Rows>
void appendEveryHolding(const StockTypeQuery& query, std::vector<int>& holding, std::index_sequence<Rows...>) {
  (appendIfHolds<Rows>(query, holding), ...);
}

}  // namespace

// How one condition asks another on the same market, code, name and detail. For 1002 with registry
// 100001 true, rule(1096) finds its row through the index; if the market is "SZ", the state is -1
// and the row holds, the negation makes 1002 false. A type without a row counts as not holding, so
// a mistyped number in a condition gives false and no error.
bool StockTypeQuery::rule(int type) const {
  const StockTypeRow* row = findRow(type);
  return row != nullptr && holds(*row, *this);
}

// Appends to `holding` without emptying it, so a caller that reuses a vector has to clear it
// first, as stockTypesOf() and recordRulesOf() do. An order other than that of the table would
// break lookups in the result.
void evaluateEveryStockTypeRule(const StockTypeQuery& query, std::vector<int>& holding) {
  // The unrolled sweep reads `answers` directly, so a query without them needs this plain loop. It
  // gives the same types in the same order, but asks shared rules and registry types again for
  // each row that needs them.
  if (query.answers == nullptr) {
    for (const StockTypeRow& row : kRows) {
      if (row.holds(query)) holding.push_back(row.type);
    }
    return;
  }
  // Makes one appendIfHolds per position, from 0 to the last row; the count comes from the table,
  // so a new row joins the sweep by itself.
  appendEveryHolding(query, holding, std::make_index_sequence<std::size(kRows)>());
}

// Answers for a single type, as isTypedStock() needs it. The row is called directly and its own
// result is not remembered, though rules it asks still go through rule(). An undefined type such
// as 1160 gives false without running a condition.
bool evaluateStockTypeRule(int type, const StockTypeQuery& query) {
  const StockTypeRow* row = findRow(type);
  return row != nullptr && row->holds(query);
}

// Hands out pointers to string literals of the table, which live as long as the program and must
// not be freed.
bool stockTypeRowTexts(int type, const char*& label, const char*& condition) {
  const StockTypeRow* row = findRow(type);
  // Both outputs are left as they were when the type has no row, so the caller must look at the
  // result before using them.
  if (row == nullptr) return false;
  label = row->label;
  condition = row->condition;
  return true;
}

// Lists the types that have a row, in ascending order. Being listed does not mean that a type can
// hold: 1084 is here although its condition is the constant false.
const std::vector<int>& definedStockTypes() {
  // Built on the first call and kept from then on; the language makes this initialisation happen
  // once even when several threads arrive together. Later calls return the same vector, so the
  // reference stays valid after the call.
  static const std::vector<int> types = [] {
    std::vector<int> all;
    for (const StockTypeRow& row : kRows) all.push_back(row.type);
    return all;
  }();
  return types;
}

}  // namespace ttservice
