// The CSV reader that the details loader and the tool's batch input share.
#include "ttdatacenter/csv_reader.h"

#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace ttservice {
namespace {

using Records = std::vector<std::vector<std::string>>;

// Reads a whole text; answers the records and leaves the reader's error in `error`.
Records readAll(const std::string& text, std::string& error, std::vector<std::string>* columns = nullptr,
                TextEncoding encoding = TextEncoding::kAuto, TextEncoding* found = nullptr) {
  std::istringstream in(text);
  CsvReader reader(in, "in.csv", encoding);
  Records records;
  // With a refused header no record is read: the records stay empty and the columns untouched, but
  // the error and the encoding are still handed out.
  if (reader.readHeader()) {
    if (columns != nullptr) *columns = reader.columns();
    std::vector<std::string> fields;
    while (reader.next(fields)) records.push_back(fields);
  }
  // next() answers false both at the end of the text and at a bad line, so only the error tells
  // them apart. Records read before a bad line are kept: "a,b\n1,2\n3,\xFF\n" gives one record and
  // an error.
  error = reader.error();
  // Asked after the last read, because under kAuto a later line can settle the encoding: in the
  // "gbk found" case the header and the first record are plain ASCII.
  if (found != nullptr) *found = reader.encoding();
  return records;
}

TEST(CsvReaderTest, ReadsWhatSpreadsheetsAndPeopleWrite) {
  const struct {
    const char* name;
    std::string text;
    // The records without the header. The row ",," under three columns is a record of three empty
    // fields, not a blank line to skip.
    Records records;
  } cases[] = {
      {"plain", "a,b\n1,2\n", {{"1", "2"}}},
      {"crlf and no final newline", "a,b\r\n1,2\r\n3,4", {{"1", "2"}, {"3", "4"}}},
      {"byte-order mark",
       "\xEF\xBB\xBF"
       "a,b\n1,2\n",
       {{"1", "2"}}},
      {"quotes", "a,b\n\"x, \"\"y\"\"\",\"\"\n", {{"x, \"y\"", ""}}},
      {"blanks around fields dropped", "a,b\n  1 ,\t2\t\n", {{"1", "2"}}},
      {"blanks inside quotes kept", "a,b\n \" 1 \" , 2\n", {{" 1 ", "2"}}},
      {"comments and blank lines", "# head\n\na,b\n  # note\n1,2\n\n", {{"1", "2"}}},
      {"quote inside a plain field", "a,b\nx\"y,2\n", {{"x\"y", "2"}}},
      {"hash inside quotes", "a,b\n\"#1\",2\n", {{"#1", "2"}}},
      {"empty fields", "a,b,c\n,,\n", {{"", "", ""}}},
  };
  for (const auto& c : cases) {
    std::string error;
    // This call also fills the error that the next check reads, so the two checks must keep their
    // order.
    EXPECT_EQ(readAll(c.text, error), c.records) << c.name;
    EXPECT_EQ(error, "") << c.name;
  }
}

TEST(CsvReaderTest, FindsColumnsInAnyLetterCaseAndNamesTheUnknownOnes) {
  // The mark comes before a blank, so the first name is "market" only if the mark is removed as
  // well as the blanks trimmed.
  std::istringstream in("\xEF\xBB\xBF Market ,CODE,Name,Industry\n");
  CsvReader reader(in, "in.csv");
  ASSERT_TRUE(reader.readHeader()) << reader.error();
  EXPECT_EQ(reader.columns(), (std::vector<std::string>{"market", "code", "name", "industry"}));
  // Columns are numbered from 0, and -1 stands for a name the header lacks.
  EXPECT_EQ(reader.column("market"), 0);
  EXPECT_EQ(reader.column("code"), 1);
  EXPECT_EQ(reader.column("type"), -1);
  // The argument lists the names the caller knows. A known name that the header lacks, here
  // "type", is not reported; only "industry" is.
  EXPECT_EQ(reader.unknownColumns({"market", "code", "name", "type"}), std::vector<std::string>{"industry"});
  // Lines are numbered from 1 and the header counts.
  EXPECT_EQ(reader.lineNumber(), 1);
}

TEST(CsvReaderTest, RefusesWithSourceLineAndReason) {
  const struct {
    std::string text;
    const char* error;
  } cases[] = {
      {"", "in.csv: no header line"},
      {"# only\n\n", "in.csv: no header line"},
      {"a,A\n", "in.csv:1: column 'a' named twice"},
      {"a,b\n1\n", "in.csv:2: expected 2 fields but found 1"},
      {"a,b\n\n1,2,3\n", "in.csv:3: expected 2 fields but found 3"},
      {"a,b\n\"1,2\n", "in.csv:2: unterminated quoted field"},
      {"a,b\n\"1\"x,2\n", "in.csv:2: text after a closing quote"},
      {"a,b\n1,2\n" + std::string(LineReader::kMaxLineBytes + 1, 'x') + "\n", "in.csv:3: line longer than 65536 bytes"},
      {std::string(LineReader::kMaxLineBytes + 1, '\0'), "in.csv:1: line longer than 65536 bytes"},
  };
  for (const auto& c : cases) {
    std::string error;
    readAll(c.text, error);
    // Only the first 40 bytes are shown, as two of the texts are longer than 65536 bytes.
    EXPECT_EQ(error, c.error) << c.text.substr(0, 40);
  }
}

TEST(CsvReaderTest, ALineOfExactlyTheLimitIsRead) {
  const std::string longest(LineReader::kMaxLineBytes, 'x');
  std::string error;
  // The limit is inclusive, and the second long line has no line end, so the end of the text
  // closes it just as well.
  EXPECT_EQ(readAll("a\n" + longest + "\n" + longest, error), (Records{{longest}, {longest}}));
  EXPECT_EQ(error, "");
  // Here 65537 bytes stand before the LF, one more than the limit, and the line is accepted
  // because the last of them is the CR.
  EXPECT_EQ(readAll("a\n" + longest + "\r\n", error), (Records{{longest}})) << "the CR of CRLF is not counted";
}

// "浦发" as a spreadsheet on a Chinese system saves it, and as UTF-8.
const char kGbkName[] = "\xC6\xD6\xB7\xA2";
// Three bytes a character against two in GBK, so a test that compares with this text proves a
// conversion took place.
const char kUtf8Name[] = "\xE6\xB5\xA6\xE5\x8F\x91";

TEST(CsvReaderTest, ReadsUtf8OrGbkAndRefusesTextThatIsNeither) {
  const std::string gbk = kGbkName;
  const std::string utf8 = kUtf8Name;
  const struct {
    const char* name;
    // Under kAuto the first line that is not plain ASCII decides. After a UTF-8 line a GBK line is
    // refused rather than converted, while ASCII lines before a GBK line leave the choice open.
    TextEncoding encoding;
    std::string text;
    Records records;
    // The offset counts bytes from 0 within the line: in "3,\xFF" the bad byte is at 2.
    const char* error;
    // What the reader reports once it has stopped, even on an error. A text that was plain ASCII
    // up to the refused line reports kUtf8.
    TextEncoding found;
  } cases[] = {
      {"utf-8", TextEncoding::kAuto, "a,b\n1," + utf8 + "\n", {{"1", utf8}}, "", TextEncoding::kUtf8},
      {"utf-8 with a mark",
       TextEncoding::kAuto,
       "\xEF\xBB\xBF"
       "a\n" +
           utf8 + "\n",
       {{utf8}},
       "",
       TextEncoding::kUtf8},
      {"gbk found",
       TextEncoding::kAuto,
       "a,b\n1,x\n2," + gbk + "\n",
       {{"1", "x"}, {"2", utf8}},
       "",
       TextEncoding::kGbk},
      {"gbk in the header", TextEncoding::kAuto, gbk + "\n1\n", {{"1"}}, "", TextEncoding::kGbk},
      {"gbk forced", TextEncoding::kGbk, "a\n" + gbk + "\n", {{utf8}}, "", TextEncoding::kGbk},
      {"neither",
       TextEncoding::kAuto,
       "a,b\n1,2\n3,\xFF\n",
       {{"1", "2"}},
       "in.csv:3: neither UTF-8 nor GBK text: byte 0xFF at offset 2",
       TextEncoding::kUtf8},
      {"utf-8 then gbk",
       TextEncoding::kAuto,
       "a\n" + utf8 + "\n" + gbk + "\n",
       {{utf8}},
       "in.csv:3: not UTF-8 as the lines before it are: byte 0xC6 at offset 0",
       TextEncoding::kUtf8},
      {"gbk refused as utf-8",
       TextEncoding::kUtf8,
       "a\nx" + gbk + "\n",
       {},
       "in.csv:2: not UTF-8 text: byte 0xC6 at offset 1",
       TextEncoding::kUtf8},
      {"no gbk",
       TextEncoding::kGbk,
       "a\n\xFF\n",
       {},
       "in.csv:2: not GBK text: a byte that is not GBK: 0xFF at offset 0",
       TextEncoding::kGbk},
      // UTF-8 that is not well formed is not UTF-8: an overlong '/', a
      // surrogate, a code point past U+10FFFF, a sequence cut short.
      {"overlong",
       TextEncoding::kUtf8,
       "a\n\xC0\xAF\n",
       {},
       "in.csv:2: not UTF-8 text: byte 0xC0 at offset 0",
       TextEncoding::kUtf8},
      {"surrogate",
       TextEncoding::kUtf8,
       "a\n\xED\xA0\x80\n",
       {},
       "in.csv:2: not UTF-8 text: byte 0xED at offset 0",
       TextEncoding::kUtf8},
      {"past U+10FFFF",
       TextEncoding::kUtf8,
       "a\n\xF4\x90\x80\x80\n",
       {},
       "in.csv:2: not UTF-8 text: byte 0xF4 at offset 0",
       TextEncoding::kUtf8},
      {"cut short",
       TextEncoding::kUtf8,
       "a\nx\xE6\xB5\n",
       {},
       "in.csv:2: not UTF-8 text: byte 0xE6 at offset 1",
       TextEncoding::kUtf8},
      {"four bytes", TextEncoding::kUtf8, "a\n\xF0\x9F\x98\x80\n", {{"\xF0\x9F\x98\x80"}}, "", TextEncoding::kUtf8},
  };
  for (const auto& c : cases) {
    std::string error;
    // No case expects kAuto, so a result that was never filled in fails the last check.
    TextEncoding found = TextEncoding::kAuto;
    EXPECT_EQ(readAll(c.text, error, nullptr, c.encoding, &found), c.records) << c.name;
    EXPECT_EQ(error, c.error) << c.name;
    EXPECT_EQ(found, c.found) << c.name;
  }
}

}  // namespace
}  // namespace ttservice
