/*
 * Checks an instrument code against the form its market demands and returns the complaint as text,
 * an empty string meaning no objection. Outside SH and SZ only an empty code draws one.
 */
#include "answers/code_forms.h"
#include "ttutils/shown_text.h"

#include <algorithm>

namespace ttbase_tool {
namespace {

const std::size_t kExchangeCodeDigits = 6;

bool isExchangeMarket(const std::string& market) { return market == "SH" || market == "SZ"; }

bool allDigits(const std::string& text) {
  return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

std::string quoted(const std::string& code) { return "code '" + ttservice::shownText(code) + "'"; }

}  // namespace

std::string codeFormFault(const std::string& market, const std::string& code) {
  if (code.empty()) return "an empty code names no instrument of market " + market;
  if (!isExchangeMarket(market)) return std::string();
  if (code.size() == kExchangeCodeDigits && allDigits(code)) return std::string();
  const std::string form = " is not of the form of " + market + " codes, six digits";
  if (code.size() < kExchangeCodeDigits && allDigits(code)) {
    // Code 2594 has four digits, so 6 - 4 = 2 zeros go in front: 002594. The size test above keeps
    // this unsigned subtraction from wrapping.
    const std::string padded = std::string(kExchangeCodeDigits - code.size(), '0') + code;
    return quoted(code) + form + " (did you mean " + padded + "?); it is answered as given";
  }
  return quoted(code) + form;
}

}  // namespace ttbase_tool
