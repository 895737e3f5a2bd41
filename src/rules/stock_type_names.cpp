// Labels and rule texts of the public stock types. Both come from the rows of
// stock_type_table.cpp: the label is a column there, and the rule text is the
// row's condition, as the compiler sees it, with each term put into words.

#include "ttservice/stock_type_names.h"

#include <cctype>
#include <string_view>
#include <vector>

#include "rules/stock_type_table.h"

namespace ttservice {
namespace {

// A term of StockTypeQuery and how it reads; %0 and %1 stand for its
// arguments, with the quotes of a character literal dropped.
struct TermWords {
  std::string_view term;
  std::string_view words;
};

const TermWords kTermWords[] = {
    {"registry", "registry %0"},
    {"registryUnder", "registry %0 under \"%1\""},
    {"rule", "rule %0"},
    {"nestedCall", "rule %0 (asked again with an empty name)"},
    {"isMarket", "market %0"},
    {"hasDetail", "a detail row"},
    {"stateCodeIs", "stateCode = %0"},
    {"stateCodeIsNot", "stateCode is not %0"},
    {"stateCodeAtMost", "stateCode at most %0"},
    {"markCountAtLeast", "markCount at least %0"},
    {"futureCategoryIs", "futureCategory = %0"},
    {"futureGroupIs", "futureGroup = %0"},
    {"classDigit", "class digit %0"},
    {"stateDateIsToday", "stateDate is today"},
    {"stateDateIsNotToday", "stateDate is not today"},
    {"eventDateIsCurrentTradeDate", "eventDate is the current trade date"},
    {"expireDateBeforeOneYearAhead", "expireDate before one year ahead"},
    {"deliveryDateBeforeOneMonthAhead", "deliveryDate before one month ahead"},
    {"deliveryDateInSameMonthAsToday", "deliveryDate in the current month"},
    {"isSTName", "name starts with \"ST\""},
    {"isStarSTName", "name starts with \"*ST\""},
    {"isSSTName", "name starts with \"SST\""},
    {"isSStarSTName", "name starts with \"S*ST\""},
    {"isSName", "name starts with \"S\" not followed by \"*\", \"S\" or \"T\""},
    {"isStarName", "name starts with \"*\" not followed by \"ST\""},
    {"isNName", "name starts with \"N\""},
    {"codeContains", "code contains %0"},
    {"codeStartsWith", "code starts with %0"},
    {"isFutureContract", "futures contract"},
    {"isFutureOptionCode", "futures option code"},
};

// Reads the source text of a condition one token at a time.
class ConditionReader {
 public:
  explicit ConditionReader(std::string_view text) : text_(text) {}

  std::string words() {
    std::vector<std::string> tokens;
    while (skipBlanks()) tokens.push_back(nextToken());
    return joined(tokens);
  }

 private:
  bool skipBlanks() {
    while (pos_ < text_.size() && text_[pos_] == ' ') ++pos_;
    return pos_ < text_.size();
  }

  std::string nextToken() {
    if (take("&&")) return "and";
    if (take("||")) return "or";
    if (take("!")) return "not";
    if (take("(")) return "(";
    if (take(")")) return ")";
    const bool isQueryTerm = take("q.");
    const std::string_view name = identifier();
    const std::vector<std::string_view> args = arguments();
    if (isQueryTerm) return termWords(name, args);
    if (name == "true") return "always true";
    if (name == "false") return "always false";
    return std::string(name);  // a market-family function of the library, by its own name
  }

  bool take(std::string_view token) {
    if (text_.substr(pos_, token.size()) != token) return false;
    pos_ += token.size();
    return true;
  }

  std::string_view identifier() {
    const std::size_t start = pos_;
    while (pos_ < text_.size() && (std::isalnum(static_cast<unsigned char>(text_[pos_])) || text_[pos_] == '_')) ++pos_;
    if (pos_ == start) ++pos_;  // never stall on a character no rule uses
    return text_.substr(start, pos_ - start);
  }

  // The comma-separated arguments of a call; none when no call follows.
  std::vector<std::string_view> arguments() {
    std::vector<std::string_view> args;
    if (!take("(")) return args;
    const std::size_t close = text_.find(')', pos_);
    std::string_view inside = text_.substr(pos_, close - pos_);
    pos_ = close == std::string_view::npos ? text_.size() : close + 1;
    while (!inside.empty()) {
      const std::size_t comma = inside.find(',');
      args.push_back(trimmed(inside.substr(0, comma)));
      inside = comma == std::string_view::npos ? std::string_view() : inside.substr(comma + 1);
    }
    return args;
  }

  static std::string_view trimmed(std::string_view text) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.size() == 3 && text.front() == '\'' && text.back() == '\'') text = text.substr(1, 1);
    return text;
  }

  static std::string termWords(std::string_view name, const std::vector<std::string_view>& args) {
    for (const TermWords& entry : kTermWords) {
      if (entry.term == name) return filledIn(entry.words, args);
    }
    // A term without words stays as written, which the tests of the names catch.
    return "q." + std::string(name);
  }

  static std::string filledIn(std::string_view pattern, const std::vector<std::string_view>& args) {
    std::string text;
    for (std::size_t i = 0; i < pattern.size(); ++i) {
      const bool placeholder = pattern[i] == '%' && i + 1 < pattern.size();
      const std::size_t index = placeholder ? static_cast<std::size_t>(pattern[i + 1] - '0') : 0;
      if (placeholder && index < args.size()) {
        text += args[index];
        ++i;
      } else {
        text += pattern[i];
      }
    }
    return text;
  }

  static std::string joined(const std::vector<std::string>& tokens) {
    std::string text;
    for (const std::string& token : tokens) {
      const bool glued = text.empty() || text.back() == '(' || token == ")";
      if (!glued) text += ' ';
      text += token;
    }
    return text;
  }

  std::string_view text_;
  std::size_t pos_ = 0;
};

}  // namespace

std::string stockTypeLabel(int type) {
  const char* label = nullptr;
  const char* condition = nullptr;
  return stockTypeRowTexts(type, label, condition) ? std::string(label) : std::string();
}

std::string stockTypeRule(int type) {
  const char* label = nullptr;
  const char* condition = nullptr;
  if (!stockTypeRowTexts(type, label, condition)) return std::string();
  return ConditionReader(condition).words();
}

}  // namespace ttservice
