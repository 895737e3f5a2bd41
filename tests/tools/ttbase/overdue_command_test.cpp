// overdue: capital-occupation days over the sample calendar.

#include <nlohmann/json.hpp>

#include "tool_fixture.h"

namespace {

TEST_F(ToolTest, OverdueCountsOverTheLoadedCalendar) {
  struct Case {
    const char* market;
    const char* code;
    const char* date;
    const char* days;
  };
  const Case cases[] = {
      {"SH", "204001", "20240926", "3\n"},  // Thursday: money back on Monday
      {"SH", "204001", "20240927", "8\n"},  // Friday before the closure: settles 30 September, returns 8 October
      {"SH", "204001", "20240930", "1\n"},
      {"SH", "600000", "20240927", "0\n"},  // no repo
      {"SH", "600000", "20240230", "0\n"},  // no repo: the date is not read
      {"SH", "204091", "20240927", "91\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(output({"overdue", c.market, c.code, c.date}), c.days) << c.market << " " << c.code << " " << c.date;
  }
}

TEST_F(ToolTest, OverdueJson) {
  const nlohmann::json object = nlohmann::json::parse(output({"overdue", "SH", "204001", "20240927", "--json"}));
  EXPECT_EQ(object["occupationDays"], 8);
  EXPECT_EQ(object["date"], "20240927");
  EXPECT_EQ(object["dateInCalendar"], true);
  EXPECT_EQ(object["isTradeDate"], true);
  EXPECT_EQ(object["dataFiles"]["calendar"], files.path("calendar.txt"));
}

TEST_F(ToolTest, OverdueRefusesAnImpossibleDate) {
  for (const char* date : {"20240230", "20241301", "20240001"}) {
    const ToolResult result = run({"overdue", "SH", "204001", date});
    EXPECT_EQ(result.status, 1) << date;
    EXPECT_EQ(result.out, "");
    EXPECT_NE(result.err.find(date), std::string::npos) << result.err;
  }
}

}  // namespace
