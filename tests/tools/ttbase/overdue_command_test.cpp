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
      // A date as the calendar file writes it.
      {"SH", "204001", "2024-09-27", "8\n"},
      {"SH", "600000", "2024-09-27", "0\n"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(output({"overdue", c.market, c.code, c.date}), c.days) << c.market << " " << c.code << " " << c.date;
  }
  // 91 days run far past the sample calendar's last day, 2024-10-09: answered, and said.
  const ToolResult longRepo = run({"overdue", "SH", "204091", "20240927"});
  EXPECT_EQ(longRepo.out, "91\n");
  EXPECT_EQ(
      longRepo.err.rfind("ttbase: warning: the count for trade date 20240927 runs past the loaded trade calendar", 0),
      0u)
      << longRepo.err;
}

TEST_F(ToolTest, OverdueJson) {
  const nlohmann::json object = nlohmann::json::parse(output({"overdue", "SH", "204001", "20240927", "--json"}));
  EXPECT_EQ(object["occupationDays"], 8);
  EXPECT_EQ(object["date"], "20240927");
  EXPECT_EQ(object["dateInCalendar"], true);
  EXPECT_EQ(object["isTradeDate"], true);
  EXPECT_EQ(object["dataFiles"]["calendar"], files.path("calendar.txt"));
}

// Every date is read one way, whether or not the instrument is a repo whose
// count would read it: a day that does not exist and any other form are
// refused with status 1, naming the text.
TEST_F(ToolTest, OverdueRefusesADateThatIsNone) {
  for (const char* date : {"20240230", "20241301", "20240001", "2024-02-30", "2024/09/27", "2024-9-27", "240927",
                           "2024-09-27 ", "20240927T", "13991231"}) {
    for (const char* code : {"204001", "600000"}) {
      const ToolResult result = run({"overdue", "SH", code, date});
      EXPECT_EQ(result.status, 1) << date;
      EXPECT_EQ(result.out, "");
      EXPECT_NE(result.err.find("'" + std::string(date) + "'"), std::string::npos) << result.err;
    }
  }
}

}  // namespace
