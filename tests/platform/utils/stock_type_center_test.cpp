#include "ttutils/stock_type_center.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace ttservice {
namespace {

TEST(StockTypeCenterTest, ExactCodesAndPatterns) {
  StockTypeCenter registry;
  registry.add(1, "SH", "600000");
  registry.add(2, "SH", "60*");
  registry.add(3, "DFO", "m*-C-*");
  registry.add(4, "DCE", "SP m2405&m2409");
  registry.add(5, "SHGE", "Au(T+*");
  registry.add(6, "SZ", "*");
  struct Case {
    int type;
    const char* market;
    const char* code;
    bool expected;
  };
  const Case cases[] = {
      {1, "SH", "600000", true},
      {1, "SH", "600001", false},
      {1, "SZ", "600000", false},
      {1, "sh", "600000", false},
      {2, "SH", "600001", true},
      {2, "SH", "60", true},
      {2, "SH", "6", false},
      {2, "SH", "160000", false},
      {3, "DFO", "m2405-C-3000", true},
      {3, "DFO", "m2405-P-3000", false},
      {3, "DFO", "m-C-", true},
      {4, "DCE", "SP m2405&m2409", true},
      {4, "DCE", "SP m2405&m2401", false},
      {5, "SHGE", "Au(T+D)", true},
      {5, "SHGE", "Au(T-D)", false},
      {6, "SZ", "", true},
      {6, "SH", "000001", false},
      {7, "SH", "600000", false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(registry.isTypedStock(c.type, c.market, c.code), c.expected)
        << c.type << " " << c.market << " " << c.code;
    EXPECT_FALSE(registry.isTypedOptionStock(c.type, c.market, c.code)) << "stock rules are not option rules";
  }
  registry.addOption(3, "DFO", "m*-P-*");
  EXPECT_TRUE(registry.isTypedOptionStock(3, "DFO", "m2405-P-3000"));
  EXPECT_FALSE(registry.isTypedStock(3, "DFO", "m2405-P-3000"));
  registry.clear();
  EXPECT_FALSE(registry.isTypedStock(1, "SH", "600000"));
  EXPECT_FALSE(registry.isTypedOptionStock(3, "DFO", "m2405-P-3000"));
}

// A thread remembers where its last codes lie in the tables it asked: the
// answers follow every change, each registry keeps its own, and many markets
// in turn, long markets and long codes answer alike.
TEST(StockTypeCenterTest, RepeatedQuestionsFollowEveryChangeAndEveryRegistry) {
  StockTypeCenter first;
  StockTypeCenter second;
  first.add(1, "SH", "600000");
  second.add(2, "SH", "600000");
  for (int round = 0; round < 2; ++round) {
    EXPECT_TRUE(first.isTypedStock(1, "SH", "600000"));
    EXPECT_FALSE(second.isTypedStock(1, "SH", "600000"));
    EXPECT_TRUE(second.isTypedStock(2, "SH", "600000"));
    EXPECT_FALSE(first.isTypedStock(2, "SH", "600000"));
  }
  first.add(2, "SH", "60*");
  EXPECT_TRUE(first.isTypedStock(2, "SH", "600000"));
  first.takeRulesOf(second);
  EXPECT_FALSE(first.isTypedStock(1, "SH", "600000"));
  first.clear();
  EXPECT_FALSE(first.isTypedStock(2, "SH", "600000"));

  const std::string longMarket(40, 'M');
  const std::string longCode = "600000" + std::string(60, '9');
  first.add(3, longMarket, "600000");
  first.add(4, "SH", longCode);
  for (int market = 0; market < 12; ++market) first.add(5, "M" + std::to_string(market), "6000*");
  for (int round = 0; round < 3; ++round) {
    for (int market = 0; market < 12; ++market) {
      EXPECT_TRUE(first.isTypedStock(5, "M" + std::to_string(market), "600001")) << market;
      EXPECT_FALSE(first.isTypedStock(5, "M" + std::to_string(market), "700001")) << market;
    }
    EXPECT_TRUE(first.isTypedStock(3, longMarket, "600000"));
    EXPECT_FALSE(first.isTypedStock(3, longMarket.substr(1), "600000"));
    EXPECT_TRUE(first.isTypedStock(4, "SH", longCode));
    EXPECT_FALSE(first.isTypedStock(4, "SH", longCode + "9"));
  }
}

// One lookup of a code gives every type the single questions say true of:
// exact codes, patterns (several a type, and a type with both), under the
// asked market only.
TEST(StockTypeCenterTest, EveryTypeOfACodeIsWhatTheSingleQuestionsSay) {
  StockTypeCenter registry;
  registry.add(1, "SH", "600000");
  registry.add(1, "SH", "601*");
  registry.add(2, "SH", "60*");
  registry.add(2, "SH", "600000");
  registry.add(3, "SH", "*0");
  registry.add(4, "SH", "9*");
  registry.add(4, "SH", "*9");
  registry.add(5, "SZ", "600000");
  registry.add(6, "SH", "*");
  const std::pair<const char*, const char*> asked[] = {
      {"SH", "600000"}, {"SH", "601001"}, {"SH", "900009"}, {"SH", "199"},    {"SH", ""},
      {"SH", "6"},      {"SZ", "600000"}, {"SZ", "601001"}, {"XX", "600000"},
  };
  for (const auto& [market, code] : asked) {
    std::vector<int> together;
    registry.forEachStockTypeOf(
        market, code, [](int type, void* list) { static_cast<std::vector<int>*>(list)->push_back(type); }, &together);
    std::sort(together.begin(), together.end());
    together.erase(std::unique(together.begin(), together.end()), together.end());
    std::vector<int> singles;
    for (int type = 0; type <= 7; ++type) {
      if (registry.isTypedStock(type, market, code)) singles.push_back(type);
    }
    EXPECT_EQ(together, singles) << market << " " << code;
  }
}

// A run of option questions answers as the single questions do; stopping
// at the first that holds leaves the later ones unasked.
TEST(StockTypeCenterTest, OptionQuestionsInOneRunAnswerAsSingleQuestions) {
  StockTypeCenter registry;
  registry.addOption(1, "ZFO", "SR*");
  registry.addOption(2, "DFO", "m*-C-*");
  registry.addOption(3, "SFO", "cu*C*");
  registry.addOption(3, "SFO", "m2405-C-3000");
  registry.add(4, "IFO", "m*");  // a stock rule: no option answer
  const std::string zfo = "ZFO";
  const std::string dfo = "DFO";
  const std::string sfo = "SFO";
  const std::string ifo = "IFO";
  const StockTypeCenter::OptionQuestion questions[] = {{1, &zfo}, {2, &dfo}, {3, &sfo}, {4, &ifo}, {3, &dfo}};
  for (const char* code : {"SR405C5000", "m2405-C-3000", "cu2405C70000", "m2405-P-3000", ""}) {
    std::uint32_t singles = 0;
    for (std::size_t i = 0; i < std::size(questions); ++i) {
      if (registry.isTypedOptionStock(questions[i].registryType, *questions[i].market, code)) singles |= 1U << i;
    }
    EXPECT_EQ(registry.typedOptionBits(questions, std::size(questions), code, false), singles) << code;
    EXPECT_EQ(registry.typedOptionBits(questions, std::size(questions), code, true), singles & (~singles + 1)) << code;
  }
}

TEST(StockTypeCenterTest, PatternMatchingBacktracksWithoutBlowingUp) {
  StockTypeCenter registry;
  registry.add(1, "X", "*a*a*a*a*a*a*a*b");
  registry.add(2, "X", "a*b*c");
  EXPECT_FALSE(registry.isTypedStock(1, "X", std::string(5000, 'a')));
  EXPECT_TRUE(registry.isTypedStock(1, "X", std::string(5000, 'a') + "b"));
  EXPECT_TRUE(registry.isTypedStock(2, "X", "abbbcbc"));
  EXPECT_FALSE(registry.isTypedStock(2, "X", "abbbcb"));
}

class StockTypeCenterLoadTest : public ::testing::Test {
 protected:
  std::string write(const std::string& text) {
    std::ofstream(path_) << text;
    return path_;
  }
  void TearDown() override { std::remove(path_.c_str()); }

  // Each test gets its own file: CTest runs the tests of a suite in parallel.
  const std::string path_ = ::testing::TempDir() + "stock_type_center_load_test_" +
                            ::testing::UnitTest::GetInstance()->current_test_info()->name() + "_" +
                            std::to_string(::getpid()) + ".csv";
};

TEST_F(StockTypeCenterLoadTest, ReadsRulesCommentsAndBlanks) {
  StockTypeCenter registry;
  registry.add(9, "SH", "old");
  const TTError error =
      registry.load(write("# sample\n"
                          "\n"
                          "stock,100001,SH,60*\r\n"
                          "  stock , 100016 , SZ , 12*   # convertible bonds\n"
                          "option,100052,DFO,m2405-C-3000\n"
                          "stock,-7,DCE,SP m2405&m2409\n"
                          "stock,8,SHGE,Au(T+D)\n"));
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  EXPECT_TRUE(registry.isTypedStock(100001, "SH", "600000"));
  EXPECT_TRUE(registry.isTypedStock(100016, "SZ", "127045"));
  EXPECT_TRUE(registry.isTypedOptionStock(100052, "DFO", "m2405-C-3000"));
  EXPECT_TRUE(registry.isTypedStock(-7, "DCE", "SP m2405&m2409"));
  EXPECT_TRUE(registry.isTypedStock(8, "SHGE", "Au(T+D)"));
  EXPECT_FALSE(registry.isTypedStock(9, "SH", "old")) << "a load replaces the rules";
}

TEST_F(StockTypeCenterLoadTest, MalformedLineIsRefusedWithFileLineAndReasonAndRulesKept) {
  struct Case {
    const char* badLine;
    const char* reason;
  };
  const Case cases[] = {
      {"stock,1,SH", "expected 4 fields"},
      {"stock,1,SH,60*,extra", "expected 4 fields"},
      {"future,1,SH,60*", "unknown kind"},
      {"Stock,1,SH,60*", "unknown kind"},
      {"stock,one,SH,60*", "not a 32-bit integer"},
      {"stock,,SH,60*", "not a 32-bit integer"},
      {"stock,4294967297,SH,60*", "not a 32-bit integer"},
      {"stock,1x,SH,60*", "not a 32-bit integer"},
      {"stock,1,,60*", "empty market"},
      {"stock,1,SH,  ", "empty pattern"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.badLine);
    StockTypeCenter registry;
    registry.add(5, "SZ", "000001");
    const TTError error = registry.load(write(std::string("# rules\nstock,2,SH,600000\n") + c.badLine + "\n"));
    EXPECT_FALSE(error.isSuccess());
    EXPECT_EQ(error.errorID(), StockTypeCenter::kFileMalformed);
    EXPECT_NE(error.errorMsg().find(path_ + ":3: "), std::string::npos) << error.errorMsg();
    EXPECT_NE(error.errorMsg().find(c.reason), std::string::npos) << error.errorMsg();
    EXPECT_TRUE(registry.isTypedStock(5, "SZ", "000001")) << "the previous rules stay";
    EXPECT_FALSE(registry.isTypedStock(2, "SH", "600000")) << "nothing of the refused file is kept";
  }
}

TEST_F(StockTypeCenterLoadTest, MissingFileIsRefusedAndRulesKept) {
  StockTypeCenter registry;
  registry.add(5, "SZ", "000001");
  const TTError error = registry.load(path_ + ".missing");
  EXPECT_EQ(error.errorID(), StockTypeCenter::kFileUnreadable);
  EXPECT_NE(error.errorMsg().find(path_ + ".missing"), std::string::npos);
  EXPECT_TRUE(registry.isTypedStock(5, "SZ", "000001"));
}

TEST(StockTypeCenterConcurrencyTest, ManyReadersAgree) {
  StockTypeCenter registry;
  for (int i = 0; i < 1000; ++i) registry.add(i % 7, "SH", std::to_string(600000 + i));
  registry.add(3, "SZ", "00*");
  std::vector<std::thread> readers;
  std::vector<int> wrong(8, 0);
  for (int t = 0; t < 8; ++t) {
    readers.emplace_back([&registry, &wrong, t] {
      for (int i = 0; i < 20000; ++i) {
        const int n = i % 1000;
        if (!registry.isTypedStock(n % 7, "SH", std::to_string(600000 + n))) ++wrong[t];
        if (registry.isTypedStock((n + 1) % 7, "SH", std::to_string(600000 + n))) ++wrong[t];
        if (!registry.isTypedStock(3, "SZ", "000001")) ++wrong[t];
      }
    });
  }
  for (std::thread& reader : readers) reader.join();
  for (int t = 0; t < 8; ++t) EXPECT_EQ(wrong[t], 0) << "reader " << t;
}

}  // namespace
}  // namespace ttservice
