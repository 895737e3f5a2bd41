#ifndef TTSERVICE_TESTS_TOOLS_TTBASE_TOOL_FIXTURE_H_
#define TTSERVICE_TESTS_TOOLS_TTBASE_TOOL_FIXTURE_H_

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "sample_files.h"
#include "tool_process.h"

// Runs the tool on the small data files of SampleFiles.
class ToolTest : public ::testing::Test {
 protected:
  // The tool with --data pointing at the sample files, then `args`.
  ToolResult run(std::vector<std::string> args, const std::string& input = std::string()) const {
    args.insert(args.begin(), {"--data", files.dir()});
    return runTool(args, input);
  }

  // Like run, and expects success without a word on standard error.
  std::string output(const std::vector<std::string>& args) const {
    const ToolResult result = run(args);
    EXPECT_EQ(result.status, 0) << result.err;
    EXPECT_EQ(result.err, "");
    return result.out;
  }

  SampleFiles files;
};

#endif  // TTSERVICE_TESTS_TOOLS_TTBASE_TOOL_FIXTURE_H_
