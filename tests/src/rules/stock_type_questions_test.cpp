// Which registry questions a rule asks, and in what order. The answers are
// the same whatever the order of a row's terms; the questions are not, and a
// registry sees every one of them. With nothing registered, every registry
// term is false, so a chain of "or" asks all its terms and a chain of "and"
// stops at its first term that fails.

#include "ttservice/stock_type.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "stock_type_fixture.h"

namespace ttservice {
namespace {

using testing_rules::RegistryQuestion;
using testing_rules::StockTypeFixture;

class StockTypeQuestionsTest : public StockTypeFixture {
 protected:
  // The questions asked so far: "N" under the caller's market, "N@M" under
  // another one, "oN@M" for an option question.
  std::vector<std::string> questions(const std::string& callerMarket) const {
    std::vector<std::string> out;
    for (const RegistryQuestion& q : asked) {
      std::string text = (q.isOption ? "o" : "") + std::to_string(q.registryType);
      if (q.isOption || q.market != callerMarket) text += "@" + q.market;
      out.push_back(text);
    }
    return out;
  }
};

struct QuestionCase {
  int type;
  const char* market;
  bool withDetail;  // a detail whose fields let the first detail term hold
  std::vector<std::string> expected;
};

const std::vector<std::string> kOptionQuestions = {"o100051@ZFO", "o100052@DFO", "o100050@SFO", "o100053@IFO",
                                                   "o100058@INE"};

TEST_F(StockTypeQuestionsTest, RulesAskTheirTermsLeftToRight) {
  const QuestionCase cases[] = {
      {1002, "SZ", false, {"100001"}},
      {1041, "SZ", false, {"126@SH", "100017"}},
      {1045, "SH", false, {}},
      {1045, "SH", true, {"137"}},
      {1056, "SZ", false, {"100035", "142@SH"}},
      {1062, "SZ", false, {"159", "160", "100003"}},
      {1062, "SH", false, {"159", "160"}},
      {1065, "SZ", false, {"100004", "100014", "100013", "10022", "10023", "100024"}},
      {1102, "SZ", false, {}},
      {1102, "SZ", true, {"100003"}},
      {1117, "SZ", false, {"187"}},
      {1144, "SZ", false, {"198", "159", "160"}},
      {1152, "SZ", false, {}},
      {1152, "SH", true, {"159", "160"}},
      {10001, "SZ", false, {"100001", "100002"}},
      {2009, "SHFE", false, {}},
      {2009, "SHFE", true, kOptionQuestions},
      {4001, "SZ", false, kOptionQuestions},
      {5000, "SZ", false, kOptionQuestions},
      {5000, "SHO", false, {}},
  };
  for (const QuestionCase& c : cases) {
    SCOPED_TRACE(std::to_string(c.type) + " on " + c.market + (c.withDetail ? " with a detail" : ""));
    dataCenter->clearInstrumentDetails();
    if (c.withDetail) {
      const auto detail = addDetail(c.market, "C1");
      detail->stateCode = -1;
      detail->futureCategory = 1;
      detail->markCount = 0;
    }
    asked.clear();
    isTypedStock(c.type, c.market, "C1", "");
    EXPECT_EQ(questions(c.market), c.expected);
  }
}

}  // namespace
}  // namespace ttservice
