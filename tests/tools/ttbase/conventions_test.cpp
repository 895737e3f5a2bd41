// Conventions: help, did-you-mean, --version, is --quiet, types, and the
// completion and manual page that must know every command and option.

#include <fstream>
#include <sstream>

#include <nlohmann/json.hpp>

#include "tool_fixture.h"

namespace {

using nlohmann::json;

// A file that cannot be opened gives an empty string, so it shows up as failed searches in the
// caller.
std::string readFile(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The words at the start of the lines of a --help section ("Subcommands:").
std::vector<std::string> sectionWords(const std::string& help, const std::string& section) {
  std::vector<std::string> words;
  // The 2 skips the colon and the newline, so reading starts at the first entry; it ends at the
  // blank line after the last. The section must be in the help, as the result of find is used
  // unchecked.
  std::istringstream in(help.substr(help.find(section + ":\n") + section.size() + 2));
  for (std::string line; std::getline(in, line) && !line.empty();) {
    std::istringstream fields(line);
    std::string word;
    fields >> word;
    // Without a comma rfind gives npos, and npos + 1 wraps to 0, which keeps a word such as
    // "units" whole.
    words.push_back(word.substr(word.rfind(',') + 1));  // "-h,--help" -> "--help"
  }
  return words;
}

TEST_F(ToolTest, AMistypedCommandGetsASuggestion) {
  const struct {
    const char* typed;
    const char* suggestion;
  } cases[] = {{"clasify", "classify"}, {"unit", "units"}, {"overdeu", "overdue"}, {"tpyes", "types"}, {"zzz", ""}};
  for (const auto& c : cases) {
    const ToolResult result = run({c.typed, "SH", "600000"});
    EXPECT_EQ(result.status, 2) << c.typed;
    EXPECT_NE(result.err.find("unknown command '" + std::string(c.typed) + "'"), std::string::npos) << result.err;
    // For zzz the suggestion is empty and the hint reads did you mean ''?, which must not appear.
    const std::string hint = "did you mean '" + std::string(c.suggestion) + "'?";
    EXPECT_EQ(result.err.find(hint) != std::string::npos, *c.suggestion != '\0') << result.err;
  }
}

// 20240927 and the calendar's path are values of options, not commands; the search must step over
// them, and over --gbk, which takes no value, to reach clasify.
TEST_F(ToolTest, ASuggestionLooksPastTheGlobalOptionsAndTheirValues) {
  const ToolResult result =
      run({"--now", "20240927", "--gbk", "--calendar", files.path("calendar.txt"), "clasify", "SH", "600000"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("unknown command 'clasify' (did you mean 'classify'?)"), std::string::npos) << result.err;
}

TEST_F(ToolTest, HelpCommandPrintsTheHelpOfTheToolOrOfACommand) {
  EXPECT_EQ(output({"help"}), output({"--help"}));
  const std::string units = output({"help", "units"});
  EXPECT_EQ(units, output({"units", "--help"}));
  EXPECT_NE(units.find("--no-lot"), std::string::npos);
  // The exit statuses close the tool's help, and each command's, after the
  // global options the command takes too.
  const std::string help = output({"--help"});
  EXPECT_NE(help.find("Exit status:"), std::string::npos);
  EXPECT_NE(help.find("0 true, 1 false, 2 bad usage, 3 failure"), std::string::npos);
  // The commands are read from the help itself, so a new one is checked here without being added
  // to a list.
  for (const std::string& command : sectionWords(help, "Subcommands")) {
    const std::string text = output({command, "--help"});
    for (const char* word : {"Global options", "--now DATE", "--data DIR", "--strict", "--gbk", "Exit status:"}) {
      EXPECT_NE(text.find(word), std::string::npos) << command << ": " << word;
    }
    EXPECT_LT(text.find("Global options"), text.find("Exit status:")) << command;
  }
}

TEST_F(ToolTest, AMistypedOptionNamesTheCommandsHelp) {
  const ToolResult result = run({"overdue", "SH", "204001", "--fromm", "20240927"});
  EXPECT_EQ(result.status, 2);
  EXPECT_NE(result.err.find("--fromm"), std::string::npos) << result.err;
  EXPECT_NE(result.err.find("(see ttbase overdue --help)"), std::string::npos) << result.err;
  // Where no command was given, the hint names the tool's own help.
  EXPECT_NE(run({"--nope"}).err.find("(see ttbase --help)"), std::string::npos);
}

TEST_F(ToolTest, VersionNamesTheLibraryAndTheBundledCalendar) {
  // runTool, not run, because the spans wanted are those of the bundled calendar and not the
  // sample's.
  const ToolResult result = runTool({"--version"});
  EXPECT_EQ(result.status, 0);
  const ToolResult shortFlag = runTool({"-V"});
  EXPECT_EQ(shortFlag.status, 0) << shortFlag.err;
  EXPECT_EQ(shortFlag.out, result.out);
  EXPECT_NE(result.out.find("trader base library "), std::string::npos) << result.out;
  // Both spans, as the commands load them.
  EXPECT_NE(result.out.find("\nbundled calendar: official 1990-12-19 to 2026-12-31 ("), std::string::npos)
      << result.out;
  EXPECT_NE(result.out.find("\nbundled calendar: provisional 2027-01-01 to 2027-12-31 ("), std::string::npos)
      << result.out;
}

TEST_F(ToolTest, QuietIsAnswersWithTheStatusAlone) {
  // The rows cover four statuses: 0 true, 1 false, 2 for x, which is no type, and 3 for a details
  // path that does not exist or a failure under --strict. With nothing printed, the status alone
  // tells false from no answer.
  const struct {
    std::vector<std::string> args;
    int status;
  } cases[] = {
      {{"is", "--quiet", "1011", "SH", "600001"}, 0},
      {{"is", "-q", "1011", "SH", "600000"}, 1},
      {{"is", "-q", "x", "SH", "600000"}, 2},
      {{"--details", "/nonexistent", "is", "-q", "1011", "SH", "600000"}, 3},
      {{"--strict", "is", "-q", "1156", "SH", "600000"}, 3},
  };
  for (const auto& c : cases) {
    const ToolResult result = run(c.args);
    EXPECT_EQ(result.status, c.status) << result.err;
    EXPECT_EQ(result.out, "");
  }
}

TEST_F(ToolTest, TypesListsEveryTypeWithItsRule) {
  const std::string text = output({"types"});
  EXPECT_EQ(text.rfind("1     any instrument: always true\n", 0), 0u) << text.substr(0, 80);
  EXPECT_NE(text.find("\n1011  ST share: registry 100003 and name starts with \"ST\"\n"), std::string::npos);
  // A type without a label shows its rule alone.
  EXPECT_NE(text.find("\n1055  (market \"SH\" or market \"SZ\") and registry 100035\n"), std::string::npos);
  const json types = json::parse(output({"types", "--json"}))["stockTypes"];
  // The text has one line for each type, so its newlines must equal the entries of the JSON array.
  EXPECT_EQ(types.size(), static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')));
  EXPECT_EQ(types[0], json({{"type", 1}, {"label", "any instrument"}, {"rule", "always true"}}));
}

TEST_F(ToolTest, TerminalJsonHoldsTheStringAndItsFields) {
  // Two texts around an empty argument still make 13 fields: HEAD is at index 0 and TAIL at 11,
  // and the terminal string separates them with bars.
  const json object = json::parse(output({"terminal", "HEAD", "", "TAIL", "--json"}));
  EXPECT_EQ(object["fields"].size(), 13u);
  EXPECT_EQ(object["fields"][0], "HEAD");
  EXPECT_EQ(object["fields"][11], "TAIL");
  EXPECT_EQ(object["terminal"].get<std::string>().rfind("HEAD|", 0), 0u);
}

TEST_F(ToolTest, CompletionAndManualPageKnowEveryCommandAndOption) {
  const std::string help = output({"--help"});
  const std::string completion = readFile(TTBASE_TOOL_SHARE_DIR "/ttbase.bash");
  const std::string manual = readFile(TTBASE_TOOL_SHARE_DIR "/ttbase.1");
  std::vector<std::string> words = sectionWords(help, "Subcommands");
  const std::vector<std::string> options = sectionWords(help, "Options");
  // A lower bound on the words found, since an empty list would let the loop below pass without
  // checking anything.
  ASSERT_GE(words.size(), 8u);
  words.insert(words.end(), options.begin(), options.end());
  const std::vector<std::string> calendar = sectionWords(output({"calendar", "--help"}), "Subcommands");
  ASSERT_GE(calendar.size(), 9u);
  words.insert(words.end(), calendar.begin(), calendar.end());
  for (const std::string& word : words) {
    EXPECT_NE(completion.find(word), std::string::npos) << word;
    std::string roff = word;
    // The manual page writes a hyphen with a backslash before it, so both hyphens of --json need
    // one. After an insertion the hyphen stands at at + 1; searching on from at + 2 passes it,
    // else the same one would be found without end.
    for (std::size_t at = roff.find('-'); at != std::string::npos; at = roff.find('-', at + 2)) roff.insert(at, "\\");
    EXPECT_NE(manual.find("\\fB" + roff + "\\fR"), std::string::npos) << roff;
  }
}

TEST_F(ToolTest, CompletionCompletesCommandsOptionsAndFormats) {
  const struct {
    const char* words;  // the command line so far, the last word being completed
    const char* expected;
  } cases[] = {
      {"ttbase cl", "classify"},
      {"ttbase --strict ov", "overdue"},
      {"ttbase units SH 600000 --no-", "--no-lot"},
      {"ttbase classify --format j", "jsonl"},
      {"ttbase is --qu", "--quiet"},
      {"ttbase help ty", "types"},
      {"ttbase calendar ho", "holidays"},
      {"ttbase --now 20240927 calendar month 202410 --js", "--json"},
      {"ttbase calendar count --inp", "--input"},
      {"ttbase calendar ro", "roll"},
      {"ttbase calendar roll 20270206 pre", "previous"},
      {"ttbase calendar next to", "today"},
  };
  for (const auto& c : cases) {
    // Plays the part of bash's completion: COMP_WORDS holds the words typed and COMP_CWORD the
    // index of the last, 1 for ttbase cl; _ttbase then fills COMPREPLY, which echo prints.
    const std::string script = std::string("source '" TTBASE_TOOL_SHARE_DIR "/ttbase.bash'; COMP_WORDS=(") + c.words +
                               "); COMP_CWORD=$((${#COMP_WORDS[@]} - 1)); _ttbase; echo \"${COMPREPLY[*]}\"";
    std::string out;
    // popen runs sh, so the script is handed to bash on its standard input. The quoted EOF keeps
    // the outer shell from expanding the ${...} parts, which are meant for bash.
    FILE* pipe = popen(("bash -s <<'EOF'\n" + script + "\nEOF\n").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char buffer[256];
    while (fgets(buffer, sizeof buffer, pipe) != nullptr) out += buffer;
    pclose(pipe);
    // echo joins the candidates with spaces, so one candidate too many fails the case just as a
    // missing one does.
    EXPECT_EQ(out, std::string(c.expected) + "\n") << c.words;
  }
}

}  // namespace
