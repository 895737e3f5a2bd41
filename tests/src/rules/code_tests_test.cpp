#include "ttservice/code_tests.h"

#include <cfloat>
#include <string>

#include <gtest/gtest.h>

#include "ttinstrument/value_range.h"

namespace ttservice {
namespace {

TEST(IsSpecifiedValueTest, ClassCodesOnly) {
  struct Case {
    std::string text;
    int position;
    char character;
    bool expected;
  };
  const Case cases[] = {
      {"10000001", 7, '1', true},
      {"10000001", 7, '0', false},
      {"10000001", 0, '1', true},
      {"10000001", 8, '1', false},
      {"10000001", -1, '1', false},
      {"19699992", 7, '2', true},   // the last number below the first date
      {"19700002", 7, '2', false},  // a date of 1970
      {"19700101", 0, '1', false},
      {"20190102", 7, '2', false},
      {"1000001", 6, '1', false},    // seven characters
      {"100000012", 7, '1', false},  // nine characters
      {"00000001", 7, '1', false},   // does not begin with 1
      {"1ABCDEFG", 7, 'G', true},    // leading number 1, still a class code
      {" 1000001", 7, '1', false},   // the first character is a blank
      {"", 0, '1', false},
      // A long run of digits reads as a date, without overflow.
      {std::string(400, '9'), 7, '9', false},
      {"1" + std::string(400, '0'), 7, '0', false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isSpecifiedValue(c.text, c.position, c.character), c.expected)
        << "\"" << c.text.substr(0, 12) << "\" (" << c.text.size() << " characters) at " << c.position << " for "
        << c.character;
  }
}

CValueRange range(double min, int minKind, double max, int maxKind) {
  CValueRange r;
  r.m_dMin = min;
  r.m_nMinType = minKind;
  r.m_dMax = max;
  r.m_nMaxType = maxKind;
  return r;
}

TEST(IsValueInRangeTest, BoundKinds) {
  struct Case {
    CValueRange range;
    double value;
    bool expected;
  };
  const CValueRange inclusive = range(1, 3, 2, 3);
  const CValueRange exclusive = range(1, 1, 2, 1);
  const CValueRange equal = range(5, 4, 0, 3);  // the upper bound is not looked at
  const CValueRange unbounded = range(7, -1, -7, -1);
  const CValueRange mixed = range(1, 3, 2, 0);  // inclusive below, exclusive above
  const Case cases[] = {
      {inclusive, 1, true},
      {inclusive, 1.5, true},
      {inclusive, 2, true},
      {inclusive, 2.000005, true},
      {inclusive, 0.999995, true},
      {inclusive, 2.0001, false},
      {inclusive, 0.99, false},
      {exclusive, 1, false},
      {exclusive, 2, false},
      {exclusive, 1.00002, true},
      {exclusive, 1.99998, true},
      {exclusive, 1.000005, false},
      {equal, 5.000004, true},
      {equal, 4.999996, true},
      {equal, 5.00002, false},
      {unbounded, 0, true},
      {unbounded, -1e300, true},
      {unbounded, 1e300, true},
      {unbounded, -DBL_MAX, false},
      {mixed, 1, true},
      {mixed, 2, false},
      {mixed, 1.99998, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(isValueInRange(c.value, &c.range), c.expected)
        << c.value << " in [" << c.range.m_dMin << " kind " << c.range.m_nMinType << ", " << c.range.m_dMax << " kind "
        << c.range.m_nMaxType << "]";
  }
  EXPECT_FALSE(isValueInRange(1, nullptr));
}

TEST(IsFtOptionInstrumentTest, ProductsMarksAndCombinationLegs) {
  struct Case {
    std::string code;
    bool expected;
  };
  const Case cases[] = {
      {"m2001-C-2800", true},
      {"IO2001-P-4000", true},
      {"HO2001-C-2500", true},
      {"CF001C12000", true},
      {"SR001P5000", true},
      {"cu2001C48000", true},
      {"au2006P340", true},
      {"m2001", false},
      {"CU2001C48000", false},  // products are compared case-sensitively
      {"CF001", false},         // the C of the product itself is not a mark
      {"mC", false},            // marks are looked for from the third character on
      {"mxC", true},
      {"y2001-C-6000", false},  // not a listed product
      {"", false},
      {"SP m2001-C-2800&m2005", false},  // only the leg after the '&' is tested
      {"SP m2005&m2001-C-2800", true},
      {"&m2001-C-2800", false},  // an '&' before the third character is not looked for
      {"m2001-C-1&y1", true},    // a listed first leg decides by itself
      {"SP a&bb&m2001-P-1", true},
      {"SP a&b&m2001-P-1", false},  // in the leg "b&m..." the '&' sits before the third character
      {"SP a&m2001&", false},
  };
  for (const Case& c : cases) EXPECT_EQ(isFtOptionInstrument(c.code), c.expected) << c.code;
}

TEST(IsFtOptionInstrumentTest, LongChainOfLegsNeedsNoDeepStack) {
  std::string chain = "SP ";
  for (int i = 0; i < 200000; ++i) chain += "y1&";
  EXPECT_FALSE(isFtOptionInstrument(chain + "y2"));
  EXPECT_TRUE(isFtOptionInstrument(chain + "m2001-C-2800"));
  EXPECT_FALSE(isFtOptionInstrument(std::string(500000, '&')));
}

}  // namespace
}  // namespace ttservice
