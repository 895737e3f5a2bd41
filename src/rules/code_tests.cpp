#include "ttservice/code_tests.h"

#include <cfloat>
#include <cmath>
#include <string_view>

#include "rules/class_digit.h"
#include "ttinstrument/value_range.h"

namespace ttservice {
namespace {

// From 1970 on an eight-digit text reads as a date, never as a class code.
constexpr long kFirstDateValue = 19700000;

bool isLeadingBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r'; }

// The text's leading decimal number (blanks skipped, optional sign), as atoi
// reads it, except that a positive number stops growing once it reaches the
// first date value: a long run of digits is simply "a date", never overflow.
long leadingNumberUpToFirstDate(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size() && isLeadingBlank(text[i])) ++i;
  bool negative = false;
  if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
  long value = 0;
  for (; i < text.size() && text[i] >= '0' && text[i] <= '9' && value < kFirstDateValue; ++i) {
    value = value * 10 + (text[i] - '0');
  }
  return negative ? -value : value;
}

constexpr double kTolerance = 0.00001;

// Bound kinds of a value range.
constexpr int kBoundEqual = 4;
constexpr int kBoundInclusive = 3;
constexpr int kBoundNone = -1;

bool passesLowerBound(double value, double bound, int kind) {
  switch (kind) {
    case kBoundInclusive: return value - bound >= -kTolerance;
    case kBoundNone: return value - -DBL_MAX > kTolerance;
    default: return value - bound > kTolerance;
  }
}

bool passesUpperBound(double value, double bound, int kind) {
  switch (kind) {
    case kBoundInclusive: return value - bound <= kTolerance;
    case kBoundNone: return value - DBL_MAX < -kTolerance;
    default: return value - bound < -kTolerance;
  }
}

// Products whose futures have listed options, in the order they are tried.
constexpr std::string_view kOptionProducts[] = {"CF", "SR", "m", "cu", "au", "IO", "HO"};

bool startsWithOptionProduct(std::string_view code) {
  for (const std::string_view product : kOptionProducts) {
    if (code.substr(0, product.size()) == product) return true;
  }
  return false;
}

// Calls and puts are marked by "C" or "P" after the first two characters.
bool hasOptionMark(std::string_view code) {
  return code.find('C', 2) != std::string_view::npos || code.find('P', 2) != std::string_view::npos;
}

}  // namespace

bool isSpecifiedValue(const std::string& text, int position, char character) {
  if (leadingNumberUpToFirstDate(text) >= kFirstDateValue) return false;
  if (text.empty() || text[0] != '1') return false;
  if (text.size() != 8) return false;
  if (position < 0 || position > 7) return false;
  return text[static_cast<std::size_t>(position)] == character;
}

bool classDigit(const InstrumentDetail& detail, char digit) {
  if (detail.expireDate.empty()) return false;
  return isSpecifiedValue(detail.expireDate, 7, digit);
}

bool isValueInRange(double value, const CValueRange* range) {
  if (range == nullptr) return false;
  if (range->m_nMinType == kBoundEqual) return std::fabs(value - range->m_dMin) <= kTolerance;
  if (!passesLowerBound(value, range->m_dMin, range->m_nMinType)) return false;
  return passesUpperBound(value, range->m_dMax, range->m_nMaxType);
}

bool isFtOptionInstrument(const std::string& code) {
  // Only the leg after each '&' is looked at again; walking the legs in a
  // loop keeps a hostile chain of '&' off the stack.
  for (std::string_view rest(code); !rest.empty();) {
    if (startsWithOptionProduct(rest) && hasOptionMark(rest)) return true;
    const std::size_t ampersand = rest.find('&', 2);
    if (ampersand == std::string_view::npos) return false;
    rest.remove_prefix(ampersand + 1);
  }
  return false;
}

}  // namespace ttservice
