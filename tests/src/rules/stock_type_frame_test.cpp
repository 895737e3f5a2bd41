#include "ttservice/stock_type.h"

#include <algorithm>
#include <atomic>
#include <string>
#include <tuple>
#include <vector>

#include <boost/weak_ptr.hpp>

#include <gtest/gtest.h>

#include "stock_type_fixture.h"
#include "ttservice/trading_unit.h"
#include "ttservices/null_data_center.h"

namespace ttservice {
namespace {

using testing_rules::CountingDataCenter;
using testing_rules::RegistryQuestion;
using testing_rules::StockTypeFixture;

// A gateway clock that counts how often it is read.
class CountingClock : public FixedClockPrimitive {
 public:
  // Counts the read and then passes it on, so the time stays the one set on the fixed clock.
  std::int64_t getCurrentTime() const override {
    ++reads;
    return FixedClockPrimitive::getCurrentTime();
  }
  // Mutable because getCurrentTime is const and still has to count.
  mutable std::atomic<int> reads{0};
};

// Both ends are included: 1179 to 1182 gives four types. A first above last gives an empty vector.
std::vector<int> range(int first, int last) {
  std::vector<int> all;
  for (int t = first; t <= last; ++t) all.push_back(t);
  return all;
}

// The defined types, written out from the ranges of the rule tables.
std::vector<int> expectedDefinedTypes() {
  // Type 1 stands apart from the ranges below. They must stay in ascending order, because the
  // result is compared element by element.
  std::vector<int> all = {1};
  for (const auto& r : std::vector<std::pair<int, int>>{{1001, 1155},
                                                        {1169, 1174},
                                                        {1179, 1182},
                                                        {1501, 1501},
                                                        {1601, 1601},
                                                        {1701, 1701},
                                                        {1801, 1807},
                                                        {1901, 1901},
                                                        {1990, 1991},
                                                        {2001, 2022},
                                                        {2301, 2303},
                                                        {4001, 4008},
                                                        {5000, 5000},
                                                        {10001, 10001},
                                                        {80001, 80010},
                                                        {80012, 80021},
                                                        {80601, 80601},
                                                        {90001, 90003}}) {
    const std::vector<int> part = range(r.first, r.second);
    all.insert(all.end(), part.begin(), part.end());
  }
  return all;
}

TEST(DefinedStockTypesTest, ListsEveryDefinedTypeAscending) { EXPECT_EQ(definedStockTypes(), expectedDefinedTypes()); }

class StockTypeFrameTest : public StockTypeFixture {};

TEST_F(StockTypeFrameTest, EveryCallFetchesTheDetailAndTheTimeOnce) {
  auto countingClock = boost::make_shared<CountingClock>();
  TraderCenter::instance()->setPrimitive(countingClock);
  // The list mixes defined types with undefined ones such as 0, 1156 and 80011, and includes the
  // constant answers 1 and 1084. The detail and the time are thus fetched even where the answer
  // does not depend on them.
  for (const int type : {1, 1084, 1001, 2001, 0, 2, 1156, 1175, 80011, -5}) {
    SCOPED_TRACE(type);
    dataCenter->lookups.clear();
    countingClock->reads = 0;
    isTypedStock(type, "SZ", "000001", "name");
    EXPECT_EQ(dataCenter->lookups, (std::vector<std::pair<std::string, std::string>>{{"SZ", "000001"}}));
    EXPECT_EQ(countingClock->reads, 1);
  }
}

TEST_F(StockTypeFrameTest, NestedTypesRepeatTheFrame) {
  auto detail = addDetail("SH", "600001");
  // State -1 and registry types 159 and 160 satisfy rule 1062, and the last digit of the date
  // gives class digit 2. Type 1152 needs both, so its nested call is reached and succeeds.
  detail->stateCode = -1;
  detail->expireDate = "10000002";
  registry().add(159, "SH", "600001");
  registry().add(160, "SH", "600001");
  for (const int type : {1152, 1155}) {
    SCOPED_TRACE(type);
    dataCenter->lookups.clear();
    EXPECT_TRUE(isTypedStock(type, "SH", "600001", "any"));
    // One lookup belongs to the outer type and one to the type it asks in turn; the nested call
    // does not reuse the detail already fetched.
    EXPECT_EQ(dataCenter->lookups.size(), 2u);
    dataCenter->lookups.clear();
    EXPECT_FALSE(isTypedStock(type, "SZ", "600001", "any"));
    EXPECT_EQ(dataCenter->lookups.size(), 1u) << "a market other than SH stops before the nested call";
  }
}

TEST_F(StockTypeFrameTest, TypeOneHoldsAnd1084FailsForAnyInput) {
  // Registry type 108 holds for the empty market and code, and 1084 must still fail there.
  registry().add(108, "", "");
  for (const char* market : {"", "SH", "??"}) {
    EXPECT_TRUE(isTypedStock(1, market, "", ""));
    EXPECT_FALSE(isTypedStock(1084, market, "", ""));
  }
}

TEST_F(StockTypeFrameTest, UndefinedTypesAnswerFalseWhateverTheSources) {
  registry().add(1, "SH", "*");
  registry().add(1156, "SH", "*");
  auto detail = addDetail("SH", "600001");
  detail->stateCode = -1;
  detail->expireDate = "10000002";
  // These are mostly numbers just outside the defined ranges: 1183 follows 1182, and 80011 is the
  // gap between 80010 and 80012. A range that is one too wide shows up here.
  std::vector<int> undefined = {0,    2,    -1,    1000,  1183,  1500,  1502,  2000,  2023,  2304,  4009,
                                4999, 5001, 10000, 10002, 80000, 80011, 80022, 80600, 80602, 90000, 90004};
  for (const int t : range(1156, 1168)) undefined.push_back(t);
  for (const int t : range(1175, 1178)) undefined.push_back(t);
  for (const int type : undefined) EXPECT_FALSE(isTypedStock(type, "SH", "600001", "N")) << type;
}

TEST_F(StockTypeFrameTest, WithoutDataCentreTheDetailCountsAsAbsent) {
  TraderCenter::instance()->setDataCenter(nullptr);
  registry().add(100001, "SZ", "000001");
  registry().add(159, "SZ", "000001");
  EXPECT_TRUE(isTypedStock(1, "SZ", "000001", ""));
  EXPECT_TRUE(isTypedStock(1002, "SZ", "000001", ""));   // the exclusion needs a detail
  EXPECT_FALSE(isTypedStock(1062, "SZ", "000001", ""));  // needs D.stateCode
  EXPECT_FALSE(isTypedStock(1067, "SZ", "000001", ""));
  EXPECT_FALSE(isTypedStock(1150, "SZ", "000001", ""));
  // The name starts with N, which satisfies the second half of the rule whatever the state, so no
  // detail is needed.
  EXPECT_TRUE(isTypedStock(10001, "SZ", "000001", "N1"));
}

TEST_F(StockTypeFrameTest, WithoutPrimitiveTheLocalClockGivesToday) {
  TraderCenter::instance()->setPrimitive(nullptr);
  registry().add(137, "SH", "019547");
  auto detail = addDetail("SH", "019547");
  // From 15 June 2024 this date is 364 days away and the type holds; from 14 June it is 365 days
  // away and the type fails. One day's difference in today therefore flips the answer.
  detail->expireDate = "20250614";
  setToday(20240615);  // the utility clock is what is left
  EXPECT_TRUE(isTypedStock(1045, "SH", "019547", ""));
  setToday(20240614);
  EXPECT_FALSE(isTypedStock(1045, "SH", "019547", ""));
}

TEST_F(StockTypeFrameTest, TodayComesFromThePrimitiveBeforeTheLocalClock) {
  registry().add(137, "SH", "019547");
  auto detail = addDetail("SH", "019547");
  detail->expireDate = "20250614";
  // The two clocks disagree on purpose. The local clock's 15 June would make the type hold, so a
  // false answer shows that the primitive's 14 June was used.
  clock->setFixedTime(localNoon(20240614));
  utils::setFixedTime(static_cast<double>(localNoon(20240615)));
  EXPECT_FALSE(isTypedStock(1045, "SH", "019547", ""));
}

// All the types of one record together: one detail lookup, one clock
// read, one lookup of the code's registry types under the caller's market,
// and each other question once, one the single calls ask between them
// (under another market, or of the option rules); and their answers.
TEST_F(StockTypeFrameTest, StockTypesOfAsksEachQuestionOnceForTheRecord) {
  auto countingClock = boost::make_shared<CountingClock>();
  TraderCenter::instance()->setPrimitive(countingClock);
  registry().add(100001, "SZ", "000001");
  registry().add(100003, "SZ", "000001");
  registry().add(100011, "SZ", "000001");
  registry().add(159, "SZ", "000001");
  addDetail("SZ", "000001")->stateCode = -1;
  // Only SZ has the registry entries and the detail. The other two markets run the same comparison
  // for a record that has neither.
  for (const std::string& market : {std::string("SZ"), std::string("SH"), std::string("CFFEX")}) {
    SCOPED_TRACE(market);
    asked.clear();
    std::vector<int> expected;
    // The single calls serve twice: their answers give the expected list, already ascending, and
    // their questions pile up in asked for the comparison below.
    for (const int type : definedStockTypes()) {
      if (isTypedStock(type, market, "000001", "ST name")) expected.push_back(type);
    }
    // Copied before asked is cleared, since the combined call records into the same vector.
    std::vector<RegistryQuestion> singles = asked;

    asked.clear();
    dataCenter->lookups.clear();
    countingClock->reads = 0;
    EXPECT_EQ(stockTypesOf(market, "000001", "ST name"), expected);
    EXPECT_EQ(dataCenter->lookups.size(), 1u);
    EXPECT_EQ(countingClock->reads, 1);

    // Covers all four fields, so equal questions end up side by side for the duplicate search. The
    // binary search below needs the singles sorted by this same order.
    const auto order = [](const RegistryQuestion& a, const RegistryQuestion& b) {
      return std::tie(a.isOption, a.registryType, a.market, a.code) <
             std::tie(b.isOption, b.registryType, b.market, b.code);
    };
    std::vector<RegistryQuestion> together = asked;
    std::sort(together.begin(), together.end(), order);
    const auto twice = std::adjacent_find(together.begin(), together.end());
    if (twice != together.end()) ADD_FAILURE() << "asked twice: " << *twice;
    const RegistryQuestion wholeCode{false, StockTypeCenter::kEveryType, market, "000001"};
    EXPECT_EQ(std::count(together.begin(), together.end(), wholeCode), 1);
    std::sort(singles.begin(), singles.end(), order);
    for (const RegistryQuestion& question : together) {
      // The question for the whole code replaces many single ones, so it has no counterpart among
      // the singles and is left out of the checks below.
      if (question == wholeCode) continue;
      EXPECT_TRUE(question.isOption || question.market != market)
          << "asked alone under the caller's market: " << question;
      EXPECT_TRUE(std::binary_search(singles.begin(), singles.end(), question, order))
          << "not a question of the single calls: " << question;
    }
  }
}

TEST_F(StockTypeFrameTest, StockTypesOfFillsTheGivenVectorAfresh) {
  // The old contents must be gone afterwards; appending would leave 7, 8 and 9 in front.
  std::vector<int> types = {7, 8, 9};
  stockTypesOf("SH", "", "", types);
  EXPECT_EQ(types, (std::vector<int>{1, 1001, 1056, 1148}));
}

// A data centre that keeps to the contract alone: one detail, handed out by
// getInstrumentDetail.
class ContractOnlyDataCenter : public NullDataCenter {
 public:
  // A miss is counted too, and gives null unless both market and code match. The detail is
  // dereferenced without a check, so it must never be null.
  boost::shared_ptr<InstrumentDetail> getInstrumentDetail(std::string market, std::string code) override {
    ++lookups;
    return market == detail->market && code == detail->code ? detail : nullptr;
  }
  boost::shared_ptr<InstrumentDetail> detail = boost::make_shared<InstrumentDetail>();
  int lookups = 0;
};

TEST_F(StockTypeFrameTest, RulesReadALendingDataCentreThroughItsLoansAlone) {
  registry().add(100003, "SZ", "000001");
  addDetail("SZ", "000001")->stateCode = -1;
  addDetail("HGT", "00700")->tradeUnit = 300;
  EXPECT_TRUE(isTypedStock(1062, "SZ", "000001", ""));
  // The 300 can only come from the stored detail, so it proves the detail was read, while the zero
  // at the end proves it was read through lendDetail.
  EXPECT_EQ(getTradeMinUnit("HGT", "00700", OPT_OPEN_LONG), 300);
  EXPECT_EQ(getUiMinUnit("HGT", "00700", true), 300);
  EXPECT_EQ(getStockTradeUnit("HGT", "00700"), 300);
  const std::vector<int> types = stockTypesOf("SZ", "000001", "");
  EXPECT_NE(std::find(types.begin(), types.end(), 1062), types.end());
  EXPECT_EQ(dataCenter->contractLookups, 0);
}

TEST_F(StockTypeFrameTest, AnyOtherDataCentreIsAskedThroughTheContract) {
  auto contractOnly = boost::make_shared<ContractOnlyDataCenter>();
  TraderCenter::instance()->setDataCenter(contractOnly);
  registry().add(100003, "SZ", "000001");
  contractOnly->detail->market = "SZ";
  contractOnly->detail->code = "000001";
  contractOnly->detail->stateCode = -1;
  EXPECT_TRUE(isTypedStock(1062, "SZ", "000001", ""));
  EXPECT_EQ(contractOnly->lookups, 1);
  const std::vector<int> types = stockTypesOf("SZ", "000001", "");
  EXPECT_NE(std::find(types.begin(), types.end(), 1062), types.end());
  // The counter is not reset, so 2 means that stockTypesOf added a single lookup for all its
  // types.
  EXPECT_EQ(contractOnly->lookups, 2);

  // The same object is relabelled, because this data centre holds just one detail.
  contractOnly->detail->market = "HGT";
  contractOnly->detail->code = "00700";
  contractOnly->detail->tradeUnit = 300;
  EXPECT_EQ(getTradeMinUnit("HGT", "00700", OPT_OPEN_LONG), 300);
  EXPECT_EQ(contractOnly->detail.use_count(), 1) << "the rules hold no copy after the call";
}

// Reference counts as the services see them while a rule call runs. A rule
// call borrows the registered services: a copy of a pointer that every
// thread copies would be a write to a count that all cores fight over.
struct CountsDuringCall {
  // Weak pointers, so that observing adds no owner to the counts being measured.
  boost::weak_ptr<TraderCenter> registry;
  boost::weak_ptr<IDataCenter> dataCenter;
  boost::weak_ptr<IPrimitive> clock;
  // No reference count is negative, so -1 left in place means the service was never called and the
  // comparison fails.
  long registryCount = -1;
  long dataCenterCount = -1;
  long clockCount = -1;
};

class CountObservingDataCenter : public CountingDataCenter {
 public:
  explicit CountObservingDataCenter(CountsDuringCall& counts) : counts_(counts) {}
  void lendDetail(const std::string& market, const std::string& code, Reader read, void* context) override {
    // Sampled before forwarding, while the rule call is still running; a copy held only during the
    // call would be invisible afterwards.
    counts_.registryCount = counts_.registry.use_count();
    counts_.dataCenterCount = counts_.dataCenter.use_count();
    CountingDataCenter::lendDetail(market, code, read, context);
  }

 private:
  CountsDuringCall& counts_;
};

class CountObservingClock : public FixedClockPrimitive {
 public:
  explicit CountObservingClock(CountsDuringCall& counts) : counts_(counts) {}
  std::int64_t getCurrentTime() const override {
    counts_.clockCount = counts_.clock.use_count();
    return FixedClockPrimitive::getCurrentTime();
  }

 private:
  CountsDuringCall& counts_;
};

TEST_F(StockTypeFrameTest, RuleCallsCopyNeitherTheRegistryNorItsServices) {
  CountsDuringCall counts;
  auto observingCentre = boost::make_shared<CountObservingDataCenter>(counts);
  auto observingClock = boost::make_shared<CountObservingClock>(counts);
  TraderCenter::instance()->setDataCenter(observingCentre);
  TraderCenter::instance()->setPrimitive(observingClock);
  counts.registry = TraderCenter::instance();
  counts.dataCenter = observingCentre;
  counts.clock = observingClock;
  // The baseline outside any rule call. One extra owner during a call would make the sampled count
  // differ from it.
  const long registryOwners = counts.registry.use_count();
  registry().add(100003, "SZ", "000001");
  // The registry, its published snapshot and this test; a call adds none.
  const long serviceOwners = observingCentre.use_count();
  // One baseline serves both services only if they start with equally many owners. Otherwise the
  // comparisons below would mean nothing, so the test stops here.
  ASSERT_EQ(observingClock.use_count(), serviceOwners);

  isTypedStock(1062, "SZ", "000001", "");
  EXPECT_EQ(counts.registryCount, registryOwners);
  EXPECT_EQ(counts.dataCenterCount, serviceOwners);
  EXPECT_EQ(counts.clockCount, serviceOwners);

  // Cleared so that samples from the first call cannot satisfy the checks on the second. The clock
  // count is not checked again and keeps its value.
  counts.registryCount = counts.dataCenterCount = -1;
  getTradeMinUnit("HGT", "00700", OPT_OPEN_LONG);  // reads the detail's unit
  EXPECT_EQ(counts.registryCount, registryOwners);
  EXPECT_EQ(counts.dataCenterCount, serviceOwners);
}

}  // namespace
}  // namespace ttservice
