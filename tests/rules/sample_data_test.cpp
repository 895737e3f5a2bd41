// The bundled sample files load, and their instruments reach the rules they
// are there to show.

#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

#include "stock_type_fixture.h"
#include "ttservice/stock_type.h"

namespace ttservice {
namespace {

using testing_rules::StockTypeFixture;

// Each test starts with both bundled files loaded: the type rules into the fixture's registry, the
// instrument details into its data center. The base SetUp runs first because both loads work on
// what the fixture provides.
class SampleDataTest : public StockTypeFixture {
 protected:
  void SetUp() override {
    StockTypeFixture::SetUp();
    const TTError rules = registry().load(TTSERVICE_DATA_DIR "/stocktypes.csv");
    // A fatal failure in SetUp keeps the test body from running, so a file that does not load
    // shows its own message instead of a list of wrong answers.
    ASSERT_TRUE(rules.isSuccess()) << rules.errorMsg();
    const TTError details = dataCenter->load(TTSERVICE_DATA_DIR "/instruments.csv");
    ASSERT_TRUE(details.isSuccess()) << details.errorMsg();
  }
};

TEST_F(SampleDataTest, InstrumentsReachTheirTypes) {
  struct Case {
    int type;
    const char* market;
    const char* code;
    // Left empty except in the two ST rows, 000004 and 000005, whose types are asked with a name.
    const char* name;
    bool expected;
  };
  // One code may carry several types: 601998 is expected under both 1136 and 1150. The single
  // false row, 204091 against 1108, guards against a rule that takes in too many 204 codes.
  const Case cases[] = {
      {1002, "SH", "600000", "", true},          {1172, "SH", "688981", "", true},
      {1179, "SH", "689009", "", true},          {1136, "SH", "601998", "", true},
      {1150, "SH", "601998", "", true},          {1011, "SZ", "000004", "ST Sample Tech", true},
      {1012, "SZ", "000005", "*ST Sample Realty", true},  {1062, "SZ", "000009", "", true},
      {1117, "SZ", "000011", "", true},          {1124, "SZ", "300750", "", true},
      {1065, "SH", "510050", "", true},          {1065, "SZ", "161005", "", true},
      {1057, "SZ", "159915", "", true},          {1042, "SH", "019547", "", true},
      {1043, "SZ", "101901", "", true},          {1066, "SZ", "127045", "", true},
      {1108, "SH", "204001", "", true},          {1108, "SZ", "131810", "", true},
      {1112, "SH", "204007", "", true},          {1108, "SH", "204091", "", false},
      {1501, "SHO", "10006789", "", true},       {1601, "NEEQ", "430047", "", true},
      {1701, "HGT", "00981", "", true},          {1901, "SGT", "01810", "", true},
      {1806, "SHGE", "Au(T+D)", "", true},       {1807, "SHGE", "Ag(T+D)", "", true},
      {1802, "SHGE", "Au99.99", "", true},       {1804, "SHGE", "Pt99.95", "", true},
      {2006, "SHFE", "cu2403", "", true},        {4005, "SHFE", "cu2403C70000", "", true},
      {4006, "DCE", "m2405-C-3000", "", true},   {4007, "CZCE", "CF405C15000", "", true},
      {4002, "CFFEX", "IO2403-C-3500", "", true}, {4008, "INE", "sc2404C600", "", true},
      {2002, "CFFEX", "IF2403", "", true},       {2003, "CFFEX", "T2406", "", true},
      {2301, "DCE", "SP m2405&m2409", "", true}, {2302, "DCE", "SPC m2405&y2405", "", true},
      {2303, "CZCE", "SPD CF405&CF409", "", true}, {80009, "CME", "ES2403", "", true},
      {80001, "COMEX", "GC2404", "", true},      {90001, "NASDAQ", "AAPL", "", true},
      {90002, "SGX", "CN2403", "", true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isTypedStock(c.type, c.market, c.code, c.name), c.expected) << c.type << " " << c.market << " " << c.code;
  }
  // The fatal check guards the dereference below it. The 500 shows that values of the details file
  // arrive, not only the rules.
  ASSERT_NE(dataCenter->getInstrumentDetail("HGT", "00981"), nullptr);
  EXPECT_EQ(dataCenter->getInstrumentDetail("HGT", "00981")->tradeUnit, 500);
}

TEST_F(SampleDataTest, ManyThreadsGetTheSameAnswers) {
  // The recording fixture is for one thread: ask the plain stand-ins here.
  registry().setQueryObserver(nullptr);
  auto plain = boost::make_shared<MemoryDataCenter>();
  ASSERT_TRUE(plain->load(TTSERVICE_DATA_DIR "/instruments.csv").isSuccess());
  TraderCenter::instance()->setDataCenter(plain);
  const std::vector<int>& types = definedStockTypes();
  const std::vector<std::pair<std::string, std::string>> instruments = {
      {"SZ", "000009"}, {"SH", "601998"}, {"SHFE", "cu2403C70000"}, {"SHGE", "Au(T+D)"}, {"SZ", "300750"}};
  // The answers of one thread, laid flat: the types run fastest. With T types, the second
  // instrument's first type is at index T. The threads must loop in the same order.
  std::vector<bool> expected;
  for (const auto& i : instruments) {
    for (const int type : types) expected.push_back(isTypedStock(type, i.first, i.second, ""));
  }
  // One slot per thread, sized before any thread starts, so no two threads write the same counter
  // and the vector never reallocates under them.
  std::vector<int> differences(6, 0);
  std::vector<std::thread> threads;
  for (int t = 0; t < 6; ++t) {
    // The thread number is captured by value because the loop goes on changing it. The rest is
    // captured by reference and outlives the threads, which are joined below.
    threads.emplace_back([&, t] {
      for (int round = 0; round < 3; ++round) {
        std::size_t k = 0;
        for (const auto& i : instruments) {
          for (const int type : types) {
            // The index advances in the comparison itself, so it stays in step whether or not the
            // answer differs. The expected answers are only read here.
            if (isTypedStock(type, i.first, i.second, "") != expected[k++]) ++differences[t];
          }
        }
      }
    });
  }
  // The counters may be read only after every join, which also makes the threads' writes visible
  // here.
  for (std::thread& thread : threads) thread.join();
  for (int t = 0; t < 6; ++t) EXPECT_EQ(differences[t], 0) << "thread " << t;
}

}  // namespace
}  // namespace ttservice
