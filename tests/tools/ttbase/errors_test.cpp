// Bad usage exits with 2, bad files and dates with 1; each with one line on standard error.

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>

#include <nlohmann/json.hpp>

#include "tool_fixture.h"
#include "ttutils/data_file.h"

namespace {

int lineCount(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST_F(ToolTest, BadUsageExitsWithTwo) {
  const std::vector<std::vector<std::string>> cases = {
      {},
      {"nonsense"},
      {"is", "1001", "SH"},
      {"is", "one", "SH", "600000"},
      {"is", "99999999999999999999", "SH", "600000"},
      {"units", "SH", "600000", "--op", "54"},  // no such operation
      {"units", "SH", "600000", "--op", "-2147483648"},
      {"units", "SH", "600000", "--json", "--gbk"},
      {"--now", "20240230", "opname"},
      {"--now", "2024", "opname"},
      {"--now", "2024-02-30", "opname"},
      {"--now", "2024-09-2710", "opname"},
      {"--now", "2024/09/27", "opname"},
      {"--now", "20240101250000", "opname"},
      {"opname", "x"},
      {"lua"},
      {"terminal", "a", "b", "c", "d"},
      // An empty option value would silently mean the default.
      {"units", "SH", "600000", "--op", ""},
      {"--now", "", "opname"},
      {"--registry", "", "is", "1001", "SH", "600000"},
      {"--data", "", "is", "1001", "SH", "600000"},
      {"classify", "--input", ""},
      {"classify", "SH", "600000", "--format", ""},
      // Numbers are plain decimal.
      {"is", "0x10", "SH", "600000"},
      {"is", " 1", "SH", "600000"},
      {"is", "+1", "SH", "600000"},
      {"is", "1001 ", "SH", "600000"},
      {"units", "SH", "600000", "--op", "0x12"},
      {"opname", "030x"},
      // Mistyped commands, bad formats, batch and positional together.
      {"clasify", "SH", "600000"},
      {"help", "nonsense"},
      {"classify", "SH", "600000", "--format", "xml"},
      {"classify", "SH", "600000", "--input", "-"},
      {"is", "1001", "SH", "600000", "--quiet", "--json"},
      {"overdue", "SH", "204001", "--from", "20240901"},
      {"overdue", "SH", "204001", "--from", "20240930", "--to", "20240901"},
  };
  for (const std::vector<std::string>& args : cases) {
    const ToolResult result = run(args);
    const std::string shown = args.empty() ? "(none)" : args[0] + " ...";
    EXPECT_EQ(result.status, 2) << shown << ": " << result.err;
    EXPECT_EQ(result.out, "") << shown;
    EXPECT_EQ(result.err.rfind("ttbase: ", 0), 0u) << result.err;
    EXPECT_EQ(lineCount(result.err), 1) << result.err;
  }
}

// A date that is no real day is no fault of the command line's shape: it
// fails as a date the calculator cannot count from, with status 1, naming it.
TEST_F(ToolTest, ADateThatIsNoDayFailsWithOne) {
  const struct {
    std::vector<std::string> args;
    const char* named;
  } cases[] = {
      {{"overdue", "SH", "204001", "2024/09/27"}, "'2024/09/27'"},  // would silently mean today
      {{"overdue", "SH", "204001", ""}, "no date given"},
      {{"overdue", "SH", "204001", "--from", "2024/09/01", "--to", "20240930"}, "'2024/09/01'"},
      {{"overdue", "SH", "204001", "--from", "20240230", "--to", "20240301"}, "'20240230'"},
      {{"calendar", "is", "20240230"}, "'20240230'"},
      {{"calendar", "next", "2024-9-27"}, "'2024-9-27'"},
      {{"calendar", "count", "20240101", "20241301"}, "'20241301'"},
      {{"calendar", "month", "202413"}, "'202413'"},
  };
  for (const auto& c : cases) {
    const ToolResult result = run(c.args);
    EXPECT_EQ(result.status, 1) << c.named << ": " << result.err;
    EXPECT_EQ(result.out, "") << c.named;
    EXPECT_EQ(result.err.rfind("ttbase: ", 0), 0u) << result.err;
    EXPECT_NE(result.err.find(c.named), std::string::npos) << result.err;
    EXPECT_EQ(lineCount(result.err), 1) << result.err;
  }
}

TEST_F(ToolTest, OddArgumentsDoNotCrash) {
  const std::string longCode(100000, '9');
  const std::string bytes = "\xFF\xFE\x01\x80";
  // A code of no form of its market is answered, with a warning.
  EXPECT_EQ(run({"is", "1001", "SH", longCode}).out, "true\n");
  const ToolResult units = run({"units", bytes, bytes, "--json"});
  ASSERT_EQ(units.status, 0) << units.err;
  EXPECT_EQ(nlohmann::json::parse(units.out)["tradeMinUnit"], 1);
  EXPECT_EQ(run({"classify", bytes, longCode, bytes, "--json"}).status, 0);
  EXPECT_EQ(run({"overdue", "SH", longCode, "20240927"}).out, "0\n");
}

// The local moment one second before the epoch is real; mktime answers -1 for
// it. Moments before the epoch are real too, back to the calculator's first year.
TEST_F(ToolTest, NowTakesEveryRealLocalMoment) {
  const char* saved = getenv("TZ");
  const std::string savedTz = saved != nullptr ? saved : "";
  setenv("TZ", "Asia/Shanghai", 1);
  for (const char* now : {"19700101075959", "19700101000000", "19700101080000", "19691231235959", "14000101",
                          "1970-01-01075959", "1400-01-01"}) {
    const ToolResult result = run({"--now", now, "is", "1", "SH", "600000"});
    EXPECT_EQ(result.status, 0) << now << ": " << result.err;
    EXPECT_EQ(result.out, "true\n") << now;
  }
  EXPECT_EQ(run({"--now", "19691231", "overdue", "SH", "204001", "19691231"}).out, "1\n");
  EXPECT_EQ(run({"--now", "13991231", "is", "1", "SH", "600000"}).status, 2);
  // The clocks of Sao Paulo went from 00:00 to 01:00 on 4 November 2018: the day
  // exists and begins at 01:00; the moment 00:30 does not exist.
  setenv("TZ", "America/Sao_Paulo", 1);
  EXPECT_EQ(output({"--now", "20181104", "lua", "-e", "print(os.date('%Y%m%d %H%M%S'))"}), "20181104 010000\n");
  EXPECT_EQ(output({"--now", "20181103", "lua", "-e", "print(os.date('%Y%m%d %H%M%S'))"}), "20181103 000000\n");
  EXPECT_EQ(run({"--now", "20181104003000", "is", "1", "SH", "600000"}).status, 2);
  if (saved != nullptr) {
    setenv("TZ", savedTz.c_str(), 1);
  } else {
    unsetenv("TZ");
  }
}

// A count that steps past the date library's last day is no trade date that
// does not exist.
TEST_F(ToolTest, WorkingDaysBeyondTheLastRepresentableDateAreSaidToBeSo) {
  const std::string lastDayOnly = files.write("last.txt", "9999-12-31\n");
  const std::vector<std::vector<std::string>> cases = {
      {"overdue", "SH", "204001", "99991230"},
      {"--now", "99991231", "classify", "SH", "204001"},
      {"--calendar", lastDayOnly, "overdue", "SH", "204001", "99991230"},
  };
  for (const std::vector<std::string>& args : cases) {
    const ToolResult result = run(args);
    EXPECT_EQ(result.status, 1) << args[0];
    EXPECT_NE(result.err.find("beyond 9999-12-31"), std::string::npos) << result.err;
    EXPECT_EQ(result.err.find("does not exist"), std::string::npos) << result.err;
  }
  EXPECT_NE(run({"overdue", "SH", "204001", "99991301"}).err.find("not a real date"), std::string::npos);
}

// Every file the tool reads names the system's reason when it cannot.
TEST_F(ToolTest, UnreadableFilesAreNamedWithTheSystemsReason) {
  const std::string loop = files.path("loop.csv");
  ASSERT_EQ(symlink(loop.c_str(), loop.c_str()), 0);
  const std::string locked = files.write("locked.csv", "market,code\n");
  ASSERT_EQ(chmod(locked.c_str(), 0), 0);
  const struct {
    std::vector<std::string> args;
    std::string error;
    bool rootReadsIt;
  } cases[] = {
      {{"--details", "/tmp", "is", "1", "SH", "600000"}, "ttbase: /tmp: read error: Is a directory\n", false},
      {{"--registry", files.dir(), "is", "1", "SH", "600000"},
       "ttbase: " + files.dir() + ": read error: Is a directory\n",
       false},
      {{"--calendar", loop, "is", "1", "SH", "600000"},
       "ttbase: " + loop + ": cannot open the file: Too many levels of symbolic links\n",
       false},
      {{"units", "--input", loop},
       "ttbase: " + loop + ": cannot open the file: Too many levels of symbolic links\n",
       false},
      {{"units", "--input", "/tmp"}, "ttbase: /tmp: read error: Is a directory\n", false},
      {{"--details", locked, "is", "1", "SH", "600000"},
       "ttbase: " + locked + ": cannot open the file: Permission denied\n",
       true},
      {{"units", "--input", locked}, "ttbase: " + locked + ": cannot open the file: Permission denied\n", true},
  };
  for (const auto& c : cases) {
    if (c.rootReadsIt && geteuid() == 0) continue;  // no permission keeps root out
    const ToolResult result = run(c.args);
    EXPECT_EQ(result.status, 1) << c.args[1];
    EXPECT_EQ(result.err, c.error);
  }
}

// Whatever writes the answer (a table, records, the version, a Lua print),
// the failure names the system's reason, though errno is long overwritten.
TEST_F(ToolTest, UnwritableOutputIsAFailureWithTheSystemsReason) {
  if (access("/dev/full", W_OK) != 0) GTEST_SKIP() << "no /dev/full";
  const std::string input = files.write("input.csv", "market,code\nSH,600000\n");
  const std::vector<std::vector<std::string>> commands = {
      {"opname"},
      {"calendar", "range", "20240926", "20241009"},
      {"types"},
      {"--version"},
      {"classify", "--input", input},
      {"lua", "-e", "print(1)"},
  };
  const struct {
    const char* stdoutFile;
    std::string reason;
  } outputs[] = {{"/dev/full", "No space left on device"}, {kClosedStdout, "Bad file descriptor"}};
  for (const auto& output : outputs) {
    for (std::vector<std::string> args : commands) {
      args.insert(args.begin(), {"--data", files.dir()});
      const ToolResult result = runTool(args, "", output.stdoutFile);
      EXPECT_EQ(result.status, 1) << args[2] << " " << output.reason;
      EXPECT_EQ(result.err, "ttbase: cannot write to standard output: " + output.reason + "\n") << args[2];
    }
  }
}

TEST_F(ToolTest, HelpDescribesEveryCommand) {
  const std::string help = output({"--help"});
  for (const char* word : {"is", "classify", "units", "overdue", "opname", "terminal", "lua", "--now", "--data",
                           "--registry", "--details", "--calendar", "--gbk"}) {
    EXPECT_NE(help.find(word), std::string::npos) << word;
  }
  const std::string units = output({"units", "--help"});
  for (const char* word : {"MARKET", "CODE", "--op", "--no-lot", "--json"}) {
    EXPECT_NE(units.find(word), std::string::npos) << word;
  }
}

// Each file, broken on its third line, is refused with its name and the line.
TEST_F(ToolTest, MalformedFileExitsWithOneNamingFileAndLine) {
  struct Case {
    const char* file;
    const char* text;
  };
  const Case cases[] = {
      {"stocktypes.csv", "stock,100040,SH,204001\nstock,137,SH,019*\nstock,notanumber,SH,600*\n"},
      {"instruments.csv", "market,code,name\nSH,600000,PF Bank\nSH,600001\n"},
      {"calendar.txt", "2024-09-26\n2024-09-27\n2024-02-30\n"},
  };
  for (const Case& c : cases) {
    SampleFiles broken;
    const std::string path = broken.write(c.file, c.text);
    const ToolResult result = runTool({"--data", broken.dir(), "is", "1001", "SH", "600000"});
    EXPECT_EQ(result.status, 1) << c.file;
    EXPECT_EQ(result.out, "") << c.file;
    EXPECT_NE(result.err.find(path + ":3: "), std::string::npos) << result.err;
    EXPECT_EQ(lineCount(result.err), 1) << result.err;
  }
}

TEST_F(ToolTest, FileOptionsReplaceSingleFiles) {
  const std::string missing = files.path("missing.csv");
  for (const char* option : {"--registry", "--details", "--calendar"}) {
    const ToolResult result = run({option, missing, "is", "1001", "SH", "600000"});
    EXPECT_EQ(result.status, 1) << option;
    EXPECT_NE(result.err.find(missing), std::string::npos) << result.err;
  }
  // A registry of its own: 600000 becomes an ST share of registry type 100003.
  const std::string registry = files.write("other.csv", "stock,100003,SH,600000\n");
  EXPECT_EQ(output({"--registry", registry, "is", "1011", "SH", "600000", "ST"}), "true\n");
  EXPECT_EQ(output({"is", "1011", "SH", "600000", "ST"}), "false\n");
}

TEST_F(ToolTest, CommandsWithoutDataIgnoreBrokenFiles) {
  files.write("stocktypes.csv", "garbage\n");
  EXPECT_NE(output({"opname", "30"}), "");
  EXPECT_EQ(run({"is", "1", "SH", "600000"}).status, 1);
}

}  // namespace

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
const bool kSanitizedTool = true;  // the sanitizers reserve more address space than any limit leaves
#else
const bool kSanitizedTool = false;
#endif

// A data file as large as a data file may be (sparse: no disk is used) is
// read into memory whole; an address space too small for it is lack of
// memory, and the tool says so in those words.
TEST_F(ToolTest, LackOfMemoryIsReportedAsLackOfMemory) {
  if (kSanitizedTool) GTEST_SKIP() << "an address-space limit and a sanitizer do not mix";
  const std::string calendar = files.write("calendar.txt", "");
  ASSERT_EQ(::truncate(calendar.c_str(), static_cast<off_t>(ttservice::kMaxDataFileBytes)), 0);
  const std::vector<std::string> count = {"--data", files.dir(), "calendar", "count", "20240101", "20241231"};
  // The smallest address space (in steps of 16 MiB) the tool starts in.
  const long step = 16L * 1024;
  long kilobytes = step;
  while (kilobytes < 4L * 1024 * 1024 && runToolInAddressSpace(kilobytes, {"--version"}).status != 0) {
    kilobytes += step;
  }
  const ToolResult result = runToolInAddressSpace(kilobytes + 4 * step, count);
  EXPECT_EQ(result.status, 1);
  EXPECT_EQ(result.err, "ttbase: out of memory while loading the data; nothing was changed\n");
  // With room for it, the file is read and refused for what it holds.
  EXPECT_EQ(run({"calendar", "count", "20240101", "20241231"}).err,
            "ttbase: " + calendar + ":1: line longer than 65536 bytes\n");
}

// Input quoted in a message is plain text on one line: an escape sequence
// typed or read does not reach the terminal.
TEST_F(ToolTest, InputQuotedInMessagesIsEscaped) {
  const struct {
    std::vector<std::string> args;
    std::string input;
    std::string error;
  } cases[] = {
      {{"calendar", "is", "2024\033[31m01"},
       "",
       "ttbase: date: not a date: '2024\\x1B[31m01' (expected YYYYMMDD or YYYY-MM-DD)\n"},
      {{"units", "SH", "600000", "--op", "3\033"}, "", "ttbase: --op '3\\x1B' is not a decimal number\n"},
      {{"calendar", "add", "--input", "-"},
       "date,n\n20240927,1\033[2J\n",
       "ttbase: (standard input):2: N '1\\x1B[2J' is not a decimal number\n"},
      {{"bad\033command"}, "", "ttbase: unknown command 'bad\\x1Bcommand'; see ttbase --help\n"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c.args, c.input).err, c.error) << c.args[0];
}
