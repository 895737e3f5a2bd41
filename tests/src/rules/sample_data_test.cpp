// The bundled sample files load, and their instruments reach the rules they
// are there to show.

#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include "gbk_text.h"
#include "stock_type_fixture.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/record_rules.h"
#include "ttservice/stock_groups.h"
#include "ttservice/stock_type.h"
#include "ttservice/stock_type_names.h"
#include "ttservice/trading_unit.h"
#include "tttradedate/trade_calendar_loader.h"

namespace ttservice {
namespace {

using testing_rules::StockTypeFixture;

// Fills the registry with the bundled type rules and the data center with the bundled instruments
// before each test, so a test can ask the rule functions directly and have them answer from the
// sample files.
class SampleDataTest : public StockTypeFixture {
 protected:
  void SetUp() override {
    // The registry and the data center used below belong to the base fixture, so its setup comes
    // first.
    StockTypeFixture::SetUp();
    // The directory is a macro joined to the file name by the compiler, so it must expand to a
    // string literal.
    const TTError rules = registry().load(TTSERVICE_DATA_DIR "/stocktypes.csv");
    // A fatal failure in SetUp keeps the test body from running, so a file that does not load is
    // reported once with its message and not as many wrong answers.
    ASSERT_TRUE(rules.isSuccess()) << rules.errorMsg();
    const TTError details = dataCenter->load(TTSERVICE_DATA_DIR "/instruments.csv");
    ASSERT_TRUE(details.isSuccess()) << details.errorMsg();
  }
};

// Rows that expect false mark the border of a type. Type 1108 holds for the one-day repos 204001
// and 131810 but not for 204091, and the convertible bond 110059 is neither a share of type 1002
// nor a bond of type 1043. The name matters as well: 000X07 has type 10001 under a name beginning
// with N and loses it under the empty name, so that answer comes from the name passed in and not
// from the loaded detail.
TEST_F(SampleDataTest, InstrumentsReachTheirTypes) {
  struct Case {
    int type;
    const char* market;
    const char* code;
    const char* name;
    bool expected;
  };
  // clang-format off
  const Case cases[] = {
      // Real codes answer from the code plans alone.
      {1002, "SH", "600000", "", true},          {1003, "SH", "600000", "", true},
      {1004, "SZ", "000001", "", true},          {1007, "SZ", "300750", "", true},
      {1008, "SZ", "200002", "", true},          {1172, "SH", "688981", "", true},
      {1179, "SH", "689009", "", true},          {1065, "SH", "510050", "", true},
      {1065, "SZ", "161005", "", true},          {1065, "SZ", "184801", "", true},
      {1057, "SZ", "159915", "", true},          {1042, "SH", "019547", "", true},
      {1043, "SZ", "101901", "", true},          {1066, "SH", "113050", "", true},
      {1066, "SH", "118000", "", true},          {1066, "SZ", "123001", "", true},
      {1066, "SZ", "127045", "", true},          {1066, "SZ", "128001", "", true},
      {1002, "SH", "110059", "", false},        {1043, "SH", "110059", "", false},
      {1042, "SZ", "127045", "", false},        {1043, "SZ", "127045", "", false},
      {1042, "SZ", "131810", "", false},        {1043, "SH", "204001", "", false},
      // The invented codes show the states and names the rules read.
      {1011, "SZ", "000X01", "ST invented share", true},
      {1012, "SZ", "000X02", "*ST invented share", true},
      {1015, "SZ", "000X03", "S*ST invented share", true},
      {1014, "SZ", "000X04", "SST invented share", true},
      {1013, "SZ", "000X05", "S invented share", true},
      {1174, "SZ", "000X06", "* invented share", true},
      {10001, "SZ", "000X07", "N invented new listing", true},
      {10001, "SZ", "000X07", "", false},        {1062, "SZ", "000X08", "", true},
      {1117, "SZ", "000X09", "", true},          {1102, "SZ", "000X10", "", true},
      {1124, "SZ", "300X01", "", true},          {1150, "SH", "601X01", "", true},
      {1136, "SH", "601X01", "", true},          {2009, "SHFE", "cuX412", "", true},
      {2018, "SHFE", "cuX412", "", true},        {2009, "SHFE", "cu2403", "", false},
      // Repos, by term.
      {1108, "SH", "204001", "", true},          {1108, "SZ", "131810", "", true},
      {1112, "SH", "204007", "", true},          {1114, "SZ", "131803", "", true},
      {1108, "SH", "204091", "", false},
      // The other markets.
      {1501, "SHO", "1000X001", "", true},       {1701, "HGT", "00981", "", true},
      {1901, "SGT", "01810", "", true},          {1806, "SHGE", "Au(T+D)", "", true},
      {1807, "SHGE", "Ag(T+D)", "", true},       {1802, "SHGE", "Au99.99", "", true},
      {1804, "SHGE", "Pt99.95", "", true},       {2006, "SHFE", "cu2403", "", true},
      {4005, "SHFE", "cu2403C70000", "", true},  {4006, "DCE", "m2405-C-3000", "", true},
      {4007, "CZCE", "CF405C15000", "", true},   {4002, "CFFEX", "IO2403-C-3500", "", true},
      {4008, "INE", "sc2404C600", "", true},     {2002, "CFFEX", "IF2403", "", true},
      {2003, "CFFEX", "T2406", "", true},        {2301, "DCE", "SP m2405&m2409", "", true},
      {2302, "DCE", "SPC m2405&y2405", "", true}, {2303, "CZCE", "SPD CF405&CF409", "", true},
      {80009, "CME", "ES2403", "", true},        {90001, "NASDAQ", "AAPL", "", true},
  };
  // clang-format on
  for (const Case& c : cases) {
    // The message carries all four arguments, since several rows share a code and differ only in
    // type or name.
    EXPECT_EQ(isTypedStock(c.type, c.market, c.code, c.name), c.expected)
        << c.type << " " << c.market << " " << c.code << " \"" << c.name << "\"";
  }
  // Must be fatal, because the next line dereferences the result.
  ASSERT_NE(dataCenter->getInstrumentDetail("HGT", "00981"), nullptr);
  // The board lot comes from the instrument file, which shows that the detail was loaded with its
  // fields and filed under HGT.
  EXPECT_EQ(dataCenter->getInstrumentDetail("HGT", "00981")->tradeUnit, 500);
}

TEST_F(SampleDataTest, NoRealCodeTakesAStateOrANameMarkFromTheDetails) {
  // Types that depend on a state or a name mark. In the table above such types hold for invented
  // codes only, and here the instruments with real codes are asked for them under their own names.
  const int stateTypes[] = {1011, 1012, 1013, 1014, 1015, 1058, 1062, 1096, 1097, 1102, 1117, 1124, 1136, 1150, 1174};
  for (const auto& detail : dataCenter->instrumentDetails()) {
    // A capital X is the sole sign of an invented code, so a new invented instrument needs one or
    // it will be tested as a real one.
    if (detail->code.find('X') != std::string::npos) continue;  // the invented codes
    for (const int type : stateTypes) {
      EXPECT_FALSE(isTypedStock(type, detail->market, detail->code, detail->name))
          << type << " " << detail->market << " " << detail->code << " " << detail->name;
    }
  }
}

// What the tool prints for a bundled instrument names each of its types:
// every type that holds for one of them has a label. The event date of the
// invented convertible is the fixture's trade date, so its type holds too.
TEST_F(SampleDataTest, EveryTypeABundledInstrumentHoldsHasALabel) {
  dataCenter->setCurrentTradeDate("20240927");
  for (const auto& detail : dataCenter->instrumentDetails()) {
    for (const int type : definedStockTypes()) {
      // Only types that hold need a label here; a type that none of the bundled instruments has
      // passes unseen.
      if (!isTypedStock(type, detail->market, detail->code, detail->name)) continue;
      EXPECT_NE(stockTypeLabel(type), "") << type << " " << detail->market << " " << detail->code;
    }
  }
}

// All the types of a record at once answer as the single calls do, for
// every bundled instrument under its own name, no name and the names the
// name rules read, on a trade date that is the invented convertible's event
// date and on another.
TEST_F(SampleDataTest, StockTypesOfAnswersAsTheSingleCallsForEveryBundledInstrument) {
  // Besides full marks the list has the bare "S" and "*" and the unspaced "Sx", where a rule that
  // reads a prefix could differ from one that expects more text.
  const std::vector<std::string> names = {"", "ST x", "*ST x", "SST x", "S*ST x", "S", "*", "N x", "Sx"};
  for (const char* tradeDate : {"20240927", "20240614"}) {
    dataCenter->setCurrentTradeDate(tradeDate);
    for (const auto& detail : dataCenter->instrumentDetails()) {
      std::vector<std::string> asked = names;
      // The instrument's own name may equal one already listed; it is then merely asked twice.
      asked.push_back(detail->name);
      for (const std::string& name : asked) {
        std::vector<int> expected;
        // The expected types are gathered in the order of definedStockTypes, and comparing vectors
        // is sensitive to order. stockTypesOf must therefore return its types in that same order,
        // not just the same set.
        for (const int type : definedStockTypes()) {
          if (isTypedStock(type, detail->market, detail->code, name)) expected.push_back(type);
        }
        EXPECT_EQ(stockTypesOf(detail->market, detail->code, name), expected)
            << tradeDate << " " << detail->market << " " << detail->code << " '" << name << "'";
      }
    }
  }
}

// A record's rules asked together answer as the single calls do, for every
// bundled instrument, under a given name or the detail's, for an ordinary
// buy and a pledge (the one operation the rules tell apart), with and
// without the lot flag.
TEST_F(SampleDataTest, RecordRulesAnswerAsTheSingleCallsForEveryBundledInstrument) {
  dataCenter->setCurrentTradeDate("20240927");
  const std::string stName = "ST x";
  // One object serves all calls, so recordRulesOf has to overwrite each field compared below. A
  // field left from the previous instrument would show as a difference.
  RecordRules rules;
  for (const auto& detail : dataCenter->instrumentDetails()) {
    const std::string& market = detail->market;
    const std::string& code = detail->code;
    // A null name asks for the name in the detail, a given one replaces it. The cast is needed
    // because a braced list of nullptr and a string pointer has no common type for the loop to
    // deduce.
    for (const std::string* name : {static_cast<const std::string*>(nullptr), &stName}) {
      for (const EOperationType op : {OPT_BUY, OPT_PLEDGE_IN}) {
        for (const bool lotFlag : {true, false}) {
          // The operation bears on tradeMinUnit and the lot flag on uiMinUnit; the other fields
          // are compared with calls that take neither, so they must not change with them.
          recordRulesOf(market, code, name, op, lotFlag, rules);
          const std::string& expectedName = name != nullptr ? *name : detail->name;
          const std::string at = market + " " + code + " " + expectedName + " " + std::to_string(op);
          EXPECT_TRUE(rules.detailFound) << at;
          EXPECT_EQ(rules.name, expectedName) << at;
          // Types are compared under the effective name, so a given "ST x" has to reach the type
          // rules as well as the name field.
          EXPECT_EQ(rules.types, stockTypesOf(market, code, expectedName)) << at;
          EXPECT_EQ(rules.tradeMinUnit, getTradeMinUnit(market, code, op)) << at;
          EXPECT_EQ(rules.uiMinUnit, getUiMinUnit(market, code, lotFlag)) << at;
          EXPECT_EQ(rules.boardLot, getStockTradeUnit(market, code)) << at;
          EXPECT_EQ(rules.unitWord, getStockUnit(market, code)) << at;
        }
      }
    }
  }
  // No detail exists for this code, while `rules` still holds the values of the last instrument.
  // Both the flag and the name must be reset, not left as they were.
  recordRulesOf("SH", "999999", nullptr, OPT_BUY, true, rules);
  EXPECT_FALSE(rules.detailFound);
  EXPECT_EQ(rules.name, "");
}

// The group tests over the types of a record, whatever its name, answer as
// the group calls do, for every bundled instrument.
TEST_F(SampleDataTest, GroupsOfTheTypesAnswerAsTheGroupCallsForEveryBundledInstrument) {
  using GroupCall = bool (*)(const std::string&, const std::string&);
  // Pairs each group with the call that answers the same question from market and code, so a new
  // group needs one more row.
  const std::pair<StockGroup, GroupCall> groups[] = {{StockGroup::kInnovate, isInnovateCode},
                                                     {StockGroup::kCDR, isCDRCode},
                                                     {StockGroup::kTechBoardCDR, isTechBoardCDRCode},
                                                     {StockGroup::kHLTCDR, isHLTCDRCode}};
  for (const auto& detail : dataCenter->instrumentDetails()) {
    // The group calls take no name, yet the types are gathered under four different ones. Equal
    // answers show that types added by a name mark do not change the group.
    for (const std::string& name : {std::string(), std::string("ST x"), std::string("*ST x"), detail->name}) {
      const std::vector<int> types = stockTypesOf(detail->market, detail->code, name);
      for (const auto& [group, call] : groups) {
        EXPECT_EQ(isOfStockGroup(group, types), call(detail->market, detail->code))
            << static_cast<int>(group) << " " << detail->market << " " << detail->code << " '" << name << "'";
      }
    }
  }
}

// The counting word follows the kind of instrument and not the market: a repo counts in pieces in
// Shanghai (204001) as in Shenzhen (131810).
TEST_F(SampleDataTest, BondsCountInPiecesSharesInSharesFundsInUnits) {
  const std::string piece = toGbk("张");
  const std::string share = toGbk("股");
  const std::string unit = toGbk("份");
  const struct {
    const char* market;
    const char* code;
    // A reference to one of the three strings above, which therefore have to be declared before
    // the table and outlive it.
    const std::string& word;
  } cases[] = {
      // convertible bonds
      {"SH", "110059", piece},
      {"SH", "111010", piece},
      {"SH", "113050", piece},
      {"SH", "118000", piece},
      {"SZ", "123001", piece},
      {"SZ", "127045", piece},
      {"SZ", "128001", piece},
      // treasury and corporate bonds, repos
      {"SH", "019547", piece},
      {"SH", "122000", piece},
      {"SH", "204001", piece},
      {"SZ", "101901", piece},
      {"SZ", "112001", piece},
      {"SZ", "131810", piece},
      // shares of every board
      {"SH", "600000", share},
      {"SH", "688981", share},
      {"SH", "900901", share},
      {"SZ", "000001", share},
      {"SZ", "002594", share},
      {"SZ", "300750", share},
      {"SZ", "200002", share},
      // funds
      {"SH", "510050", unit},
      {"SH", "588000", unit},
      {"SH", "501018", unit},
      {"SH", "505888", unit},
      {"SZ", "159915", unit},
      {"SZ", "161005", unit},
      {"SZ", "184801", unit},
  };
  for (const auto& c : cases) EXPECT_EQ(getStockUnit(c.market, c.code), c.word) << c.market << " " << c.code;
  // The smallest order does depend on the market and the board: a repo takes 1000 in Shanghai but
  // 10 in Shenzhen, and a share 100 for 600000 but 200 for 688981.
  EXPECT_EQ(getTradeMinUnit("SH", "204001", static_cast<EOperationType>(0)), 1000);
  EXPECT_EQ(getTradeMinUnit("SZ", "131810", static_cast<EOperationType>(0)), 10);
  EXPECT_EQ(getTradeMinUnit("SH", "113050", static_cast<EOperationType>(0)), 10);
  EXPECT_EQ(getTradeMinUnit("SH", "688981", static_cast<EOperationType>(0)), 200);
  EXPECT_EQ(getTradeMinUnit("SH", "600000", static_cast<EOperationType>(0)), 100);
}

// Days are counted from the settlement of the loan to the settlement of its repayment, so weekends
// and closures count too. For the one-day loan of Thursday 2022-12-15 in the last check, that is
// from Friday the 16th to Monday the 19th, 3 days.
TEST_F(SampleDataTest, EveryRepoAnswersItsTermOverTheBundledCalendar) {
  MarketTradeDateMap dates;
  // Loaded for SH; the Shenzhen codes below are expected to give the same days as their Shanghai
  // counterparts.
  const TTError calendar = loadTradeCalendar(TTSERVICE_DATA_DIR "/calendar.txt", "SH", dates);
  ASSERT_TRUE(calendar.isSuccess()) << calendar.errorMsg();
  // Drops a calculator that an earlier test may have created, so that the calendar goes into a new
  // one.
  CSingletonT<SCalcOverdue>::release();
  CSingletonT<SCalcOverdue>::instance()->initDateInfo(dates);
  // Monday 2024-06-03: settled on Tuesday; the Dragon Boat closure of Monday
  // 2024-06-10 stretches the 4-day and 7-day loans by a day.
  const struct {
    const char* sh;
    const char* sz;
    // The 4-day loan of Monday 3 June starts on Tuesday the 4th and falls due on Friday the 7th.
    // Its money settles on the next trade day, Tuesday the 11th, because Monday is closed: 7 days.
    // The 7-day loan falls due on the closed Monday, moves to Tuesday and settles on Wednesday the
    // 12th: 8 days.
    int days;
  } terms[] = {
      {"204001", "131810", 1},  {"204002", "131811", 2},  {"204003", "131800", 3},
      {"204004", "131809", 7},  {"204007", "131801", 8},  {"204014", "131802", 14},
      {"204028", "131803", 28}, {"204091", "131805", 91}, {"204182", "131806", 182},
  };
  SCalcOverdue* calculator = CSingletonT<SCalcOverdue>::instance();
  for (const auto& t : terms) {
    EXPECT_EQ(calculator->getCapOccupationDaysBycode("SH", t.sh, "20240603"), t.days) << t.sh;
    EXPECT_EQ(calculator->getCapOccupationDaysBycode("SZ", t.sz, "20240603"), t.days) << t.sz;
  }
  // A share is no repo, so it occupies no capital days.
  EXPECT_EQ(calculator->getCapOccupationDaysBycode("SH", "600000", "20240603"), 0);
  // Thursday 2022-12-15, inside the calendar since it reaches back to 1990.
  EXPECT_EQ(calculator->getCapOccupationDaysBycode("SH", "204001", "20221215"), 3);
  // The singleton outlives the test, and without this a later test would find the calendar loaded
  // here.
  CSingletonT<SCalcOverdue>::release();
}

TEST_F(SampleDataTest, ManyThreadsGetTheSameAnswers) {
  // The recording fixture is for one thread: ask the plain stand-ins here.
  setStockTypeQueryObserver(registry(), nullptr);
  // Filled completely before it is registered and before a thread starts, so the threads only read
  // it.
  auto plain = boost::make_shared<MemoryDataCenter>();
  ASSERT_TRUE(plain->load(TTSERVICE_DATA_DIR "/instruments.csv").isSuccess());
  TraderCenter::instance()->setDataCenter(plain);
  const std::vector<int>& types = definedStockTypes();
  const std::vector<std::pair<std::string, std::string>> instruments = {
      {"SZ", "000X08"}, {"SH", "601X01"}, {"SHFE", "cu2403C70000"}, {"SHGE", "Au(T+D)"}, {"SZ", "300X01"}};
  // Computed on this one thread first. The answers lie flat, instrument by instrument and type by
  // type, and the threads walk the same two loops in the same order to find their entry.
  std::vector<bool> expected;
  for (const auto& i : instruments) {
    for (const int type : types) expected.push_back(isTypedStock(type, i.first, i.second, ""));
  }
  // One counter per thread, so no two threads write the same element. It must not become a
  // vector<bool>, whose neighbouring elements share storage.
  std::vector<int> differences(6, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    // The index is captured by value because the loop goes on changing it. The rest is captured by
    // reference and stays alive until the joins below.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 3; ++round) {
        // Starts again at zero in each round, since a round goes through the whole list of answers
        // once.
        std::size_t k = 0;
        for (const auto& i : instruments) {
          for (const int type : types) {
            if (isTypedStock(type, i.first, i.second, "") != expected[k++]) ++differences[t];
          }
        }
      }
    });
  }
  for (std::thread& thread : threads) thread.join();
  // Read only after the joins, which make the counts of the threads visible here.
  for (int t = 0; t < 6; ++t) EXPECT_EQ(differences[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace ttservice
