// Reading and writing record fields: absent fields and conversions between kinds.
#include <climits>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ttrecord/i_data.h"

namespace ttservice {
namespace {

// Pins how a record answers reads of a field, whatever kind of value was stored there. The scalar
// conversions are driven by a table: a row's store function writes one value into a fresh record,
// and a single parameterised body then runs the same checks on it. What does not fit a row, such
// as absent fields, malformed text, NaN, lists, shared sub-records and removal, has a test of its
// own. The tests build their own records, so no state passes between them and their order does not
// matter.
const int kField = 4;

TEST(IData, AbsentFieldYieldsZeroValues) {
  const IData record;
  EXPECT_FALSE(record.hasField(kField));
  EXPECT_EQ(record.fieldType(kField), EDT_NONE);
  EXPECT_FALSE(record.getBool(kField));
  EXPECT_EQ(record.getInt(kField), 0);
  EXPECT_EQ(record.getLong(kField), 0);
  EXPECT_EQ(record.getDouble(kField), 0.0);
  EXPECT_EQ(record.getString(kField), "");
  // An absent sub-record reads as an empty pointer, so a caller has to test it before following
  // it.
  EXPECT_FALSE(record.getIData(kField));
  EXPECT_TRUE(record.getVBool(kField).empty());
  EXPECT_TRUE(record.getVInt(kField).empty());
  EXPECT_TRUE(record.getVLong(kField).empty());
  EXPECT_TRUE(record.getVDouble(kField).empty());
  EXPECT_TRUE(record.getVString(kField).empty());
  EXPECT_TRUE(record.getVIData(kField).empty());
  EXPECT_EQ(record.getStructDes().m_nId, 0);
}

// One stored value and what each scalar getter makes of it.
struct ScalarCase {
  const char* name;
  // The C++ type of the argument picks the setData overload and with it the stored kind: -7 is
  // kept as EDT_INT, kBig as EDT_LONG.
  std::function<void(IData&)> store;
  EXT_DATA_TYPE type;
  bool asBool;
  int asInt;
  std::int64_t asLong;
  double asDouble;
  const char* asString;
};

// 2^40 is far beyond a 32-bit int but exact as a double, so getInt has to clamp it while getLong
// and getDouble lose nothing.
const std::int64_t kBig = std::int64_t(1) << 40;
const std::int64_t kLongMax = std::numeric_limits<std::int64_t>::max();
const std::int64_t kLongMin = std::numeric_limits<std::int64_t>::min();

// Numbers out of range clamp to the nearest limit instead of wrapping: -1e300 reads as INT_MIN and
// kLongMin. Fractions are cut towards zero, so -2.75 gives -2, yet 0.1 is still true as a bool
// although its integer is 0. Text converts only as a whole: " 42 " gives 42, "12abc" gives 0. The
// word "true" is true but has no number. Sub-records and lists have no scalar reading, not even a
// list of one element.
const ScalarCase kScalarCases[] = {
    {"true", [](IData& r) { r.setData(kField, true); }, EDT_BOOL, true, 1, 1, 1.0, "true"},
    {"false", [](IData& r) { r.setData(kField, false); }, EDT_BOOL, false, 0, 0, 0.0, "false"},
    {"int", [](IData& r) { r.setData(kField, -7); }, EDT_INT, true, -7, -7, -7.0, "-7"},
    {"zero int", [](IData& r) { r.setData(kField, 0); }, EDT_INT, false, 0, 0, 0.0, "0"},
    {"long past int", [](IData& r) { r.setData(kField, kBig); }, EDT_LONG, true, INT_MAX, kBig, 1099511627776.0,
     "1099511627776"},
    {"negative long", [](IData& r) { r.setData(kField, -kBig); }, EDT_LONG, true, INT_MIN, -kBig, -1099511627776.0,
     "-1099511627776"},
    {"double truncates", [](IData& r) { r.setData(kField, 2.75); }, EDT_DOUBLE, true, 2, 2, 2.75, "2.75"},
    {"negative double", [](IData& r) { r.setData(kField, -2.75); }, EDT_DOUBLE, true, -2, -2, -2.75, "-2.75"},
    {"huge double clamps", [](IData& r) { r.setData(kField, -1e300); }, EDT_DOUBLE, true, INT_MIN, kLongMin, -1e300,
     "-1e+300"},
    {"double 0.1 round-trips", [](IData& r) { r.setData(kField, 0.1); }, EDT_DOUBLE, true, 0, 0, 0.1, "0.1"},
    {"numeric text", [](IData& r) { r.setData(kField, std::string(" 42 ")); }, EDT_STRING, true, 42, 42, 42.0, " 42 "},
    {"decimal text", [](IData& r) { r.setData(kField, std::string("3.9")); }, EDT_STRING, true, 3, 3, 3.9, "3.9"},
    {"longest text", [](IData& r) { r.setData(kField, std::string("9223372036854775807")); }, EDT_STRING, true, INT_MAX,
     kLongMax, 9223372036854775807.0, "9223372036854775807"},
    {"other text", [](IData& r) { r.setData(kField, std::string("12abc")); }, EDT_STRING, false, 0, 0, 0.0, "12abc"},
    {"word true", [](IData& r) { r.setData(kField, std::string("true")); }, EDT_STRING, true, 0, 0, 0.0, "true"},
    {"empty text", [](IData& r) { r.setData(kField, std::string()); }, EDT_STRING, false, 0, 0, 0.0, ""},
    {"sub-record", [](IData& r) { r.setData(kField, boost::make_shared<IData>()); }, EDT_IDATA, false, 0, 0, 0.0, ""},
    {"list", [](IData& r) { r.setData(kField, std::vector<int>{5}); }, EDT_VINT, false, 0, 0, 0.0, ""},
};

class ScalarConversion : public ::testing::TestWithParam<ScalarCase> {};

TEST_P(ScalarConversion, EachGetter) {
  const ScalarCase& c = GetParam();
  IData record;
  c.store(record);
  EXPECT_EQ(record.fieldType(kField), c.type);
  EXPECT_EQ(record.getBool(kField), c.asBool);
  EXPECT_EQ(record.getInt(kField), c.asInt);
  EXPECT_EQ(record.getLong(kField), c.asLong);
  // Compares within a few units in the last place, while the string getter below has to match to
  // the character.
  EXPECT_DOUBLE_EQ(record.getDouble(kField), c.asDouble);
  EXPECT_EQ(record.getString(kField), c.asString);
}

INSTANTIATE_TEST_SUITE_P(Kinds, ScalarConversion, ::testing::ValuesIn(kScalarCases), [](const auto& info) {
  std::string name = info.param.name;
  // GoogleTest takes only letters, digits and underscores here, so "long past int" becomes
  // "long_past_int". Names must also stay unique: two rows that differ only in punctuation would
  // collide. The cast is needed because isalnum is undefined for negative char values.
  for (char& ch : name)
    if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
  return name;
});

// Only blanks (space, tab, CR, LF) may surround a number: a NUL inside the
// text or another kind of white space makes it not one.
TEST(IData, TextThatIsNotWhollyANumberReadsAsZero) {
  using namespace std::string_literals;
  // The s suffix keeps the full length of a literal, so an embedded NUL stays part of the text;
  // without it "5\0junk" would arrive as a plain "5" and convert. "\0"s + "5" is joined from two
  // pieces because "\05" would be read as one octal escape.
  for (const std::string& text : {"5\0junk"s, "5\0"s, "\0"s + "5", "\v7"s, "\f7"s, "7\v"s, "1 2"s, "true\0"s}) {
    IData record;
    record.setData(kField, text);
    EXPECT_EQ(record.getInt(kField), 0) << text;
    EXPECT_EQ(record.getLong(kField), 0) << text;
    EXPECT_EQ(record.getDouble(kField), 0.0) << text;
    EXPECT_FALSE(record.getBool(kField)) << text;
    EXPECT_EQ(record.getVInt(kField).size(), 0u);
  }
}

TEST(IData, NanReadsAsZeroInteger) {
  IData record;
  // Casting NaN to an integer is undefined in C++, so the integer getters need an answer of their
  // own, while getDouble hands the NaN back.
  record.setData(kField, std::nan(""));
  EXPECT_EQ(record.getInt(kField), 0);
  EXPECT_EQ(record.getLong(kField), 0);
  EXPECT_TRUE(std::isnan(record.getDouble(kField)));
}

TEST(IData, ListsConvertElementWise) {
  IData record;
  // Elements follow the scalar rules one by one: -2 becomes true, -2.0 and "-2".
  record.setData(kField, std::vector<int>{1, 0, -2});
  EXPECT_EQ(record.getVBool(kField), (std::vector<bool>{true, false, true}));
  EXPECT_EQ(record.getVLong(kField), (std::vector<std::int64_t>{1, 0, -2}));
  EXPECT_EQ(record.getVDouble(kField), (std::vector<double>{1.0, 0.0, -2.0}));
  EXPECT_EQ(record.getVString(kField), (std::vector<std::string>{"1", "0", "-2"}));

  // An element that is not a number becomes 0 and keeps its place, so positions still match those
  // of the stored list.
  record.setData(kField, std::vector<std::string>{"7", "x"});
  EXPECT_EQ(record.getVInt(kField), (std::vector<int>{7, 0}));

  record.setData(kField, 3);  // a scalar is not a list
  EXPECT_TRUE(record.getVInt(kField).empty());
  record.setData(kField, IDataVec{boost::make_shared<IData>()});  // records are not numbers
  EXPECT_TRUE(record.getVInt(kField).empty());
  EXPECT_EQ(record.getVIData(kField).size(), 1u);
}

TEST(IData, RecordsAreSharedAndRecordCopiesIndependent) {
  IData owner;
  auto child = boost::make_shared<IData>();
  // The record keeps the pointer, not a copy of the child, which is why the write to field 9
  // further down shows through owner. A null entry in a list is kept too, in its position.
  owner.setData(1, child);
  owner.setData(2, IDataVec{child, IDataPtr()});
  child->setData(9, std::string("late"));
  EXPECT_EQ(owner.getIData(1)->getString(9), "late");
  EXPECT_EQ(owner.getVIData(2).at(0), child);
  EXPECT_FALSE(owner.getVIData(2).at(1));

  // The copy has its own set of fields: putting text into its field 1 leaves the owner's field 1
  // pointing at child.
  IData copy = owner;
  copy.setData(1, std::string("replaced"));
  EXPECT_EQ(owner.getIData(1), child);
  EXPECT_EQ(copy.getString(1), "replaced");
}

TEST(IData, WritingReplacesTheKindAndRemoveClears) {
  IData record;
  record.setData(kField, 5);
  record.setData(kField, std::string("five"));
  EXPECT_EQ(record.fieldType(kField), EDT_STRING);
  // Two writes to one id leave one field, with the kind of the last write.
  EXPECT_EQ(record.fieldIds(), std::vector<int>{kField});
  // The result tells whether there was a field to remove, so a second call returns false and does
  // no harm.
  EXPECT_TRUE(record.removeField(kField));
  EXPECT_FALSE(record.removeField(kField));
  EXPECT_FALSE(record.hasField(kField));
}

}  // namespace
}  // namespace ttservice
