// The table format over a million records: its memory stays bounded, as it
// holds only the rows that fix its widths (before, 358 MB for 1e6 records).

#include <cstdio>
#include <fstream>

#include "tool_fixture.h"

namespace {

const int kRecords = 1000000;
const long kMaxRssKb = 64L * 1024;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const bool kSanitized = true;  // the sanitizers' own memory would be measured
#else
const bool kSanitized = false;
#endif

TEST_F(ToolTest, AMillionRecordsInTheTableFormatStayUnder64MB) {
  if (kSanitized) GTEST_SKIP() << "resident memory of a sanitized build says nothing of the tool's";
  const std::string input = files.path("million.csv");
  {
    std::ofstream out(input, std::ios::binary);
    out << "market,code\n";
    for (int i = 0; i < kRecords; ++i) out << (i % 2 == 0 ? "SH,600000\n" : "SZ,123001\n");
  }
  const std::string answers = files.path("answers.txt");
  std::ofstream(answers).close();
  // A debug build takes about 100 s on a busy machine.
  const ToolResult result =
      runToolWithin(std::chrono::minutes(25), {"--data", files.dir(), "units", "--input", input, "--format", "table"},
                    "", answers.c_str());
  ASSERT_EQ(result.status, 0) << result.err;
  EXPECT_LT(result.maxRssKb, kMaxRssKb) << "peak resident memory in kB";
  RecordProperty("maxRssKb", std::to_string(result.maxRssKb));
  std::ifstream printed(answers);
  long lines = 0;
  std::string line;
  std::string last;
  while (std::getline(printed, line)) {
    ++lines;
    last.swap(line);
  }
  EXPECT_EQ(lines, kRecords + 1);
  EXPECT_EQ(last.substr(0, 14), "SZ      123001");
  std::remove(input.c_str());
  std::remove(answers.c_str());
}

}  // namespace
