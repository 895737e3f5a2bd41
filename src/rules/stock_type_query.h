#ifndef TTSERVICE_SRC_RULES_STOCK_TYPE_QUERY_H_
#define TTSERVICE_SRC_RULES_STOCK_TYPE_QUERY_H_

// The terms the stock-type rules are written in. A StockTypeQuery holds what
// the frame of isTypedStock fetched for one call (the detail and today's
// date) beside the caller's texts; every term is a pure question over them.
// When all the types of one record are asked together, `answers` remembers
// what the terms asked, so that each is asked once for the record.

#include <cstdint>
#include <string>
#include <string_view>

#include "rules/class_digit.h"
#include "rules/fixed_markets.h"
#include "rules/record_answers.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/market_family.h"

namespace ttservice {

class IDataCenter;

struct StockTypeQuery {
  const std::string& market;
  const std::string& code;
  const std::string& name;
  IDataCenter* dataCenter;           // borrowed from the registry; may be null
  const InstrumentDetail* detail;    // D, held by the frame for the call; may be null
  int today = 0;                     // yyyymmdd
  RecordAnswers* answers = nullptr;  // the record's remembered answers, when asked together
  bool nameless = false;             // a nested call's query: the name is the empty one

  // registry N: the registry's answer for type N with the caller's market and code.
  // Inline for the common answer, a type the code is not of.
  bool registry(int registryType) const {
    if (answers != nullptr && answers->surelyNotCallers(registryType)) return false;
    return askRegistry(registryType);
  }
  bool askRegistry(int registryType) const;
  // registry N under "SH" / "SZ": the same with a fixed market.
  bool registryUnder(int registryType, FixedMarket fixedMarket) const;
  // rule n: another row of the table on this same query.
  bool rule(int type) const;
  // rule n asked through a nested isTypedStock call with an empty name.
  bool nestedCall(int type) const;

  // market X: the caller's market equals X exactly.
  bool isMarket(std::string_view text) const { return sameText(market, text); }

  // Conditions on D; each is false when D is absent.
  bool hasDetail() const { return detail != nullptr; }
  bool stateCodeIs(std::int32_t value) const { return hasDetail() && detail->stateCode == value; }
  bool stateCodeIsNot(std::int32_t value) const { return hasDetail() && detail->stateCode != value; }
  bool stateCodeAtMost(std::int32_t value) const { return hasDetail() && detail->stateCode <= value; }
  bool markCountAtLeast(std::int32_t value) const { return hasDetail() && detail->markCount >= value; }
  bool futureCategoryIs(std::int32_t value) const { return hasDetail() && detail->futureCategory == value; }
  bool futureGroupIs(std::int32_t value) const { return hasDetail() && detail->futureGroup == value; }
  bool classDigit(char digit) const { return hasDetail() && ttservice::classDigit(*detail, digit); }
  bool stateDateIsToday() const;
  bool stateDateIsNotToday() const { return hasDetail() && !stateDateIsToday(); }
  bool eventDateIsCurrentTradeDate() const;
  // D.expireDate before the same day one year on, as texts.
  bool expireDateBeforeOneYearAhead() const;
  // D.deliveryDate not empty and before the same day one month on, as texts.
  bool deliveryDateBeforeOneMonthAhead() const;
  // D.deliveryDate not empty and in today's year and month.
  bool deliveryDateInSameMonthAsToday() const;

  // Name rules on the first characters of the name, case-sensitive.
  bool isSTName() const { return startsWith(name, "ST"); }
  bool isStarSTName() const { return startsWith(name, "*ST"); }
  bool isSSTName() const { return startsWith(name, "SST"); }
  bool isSStarSTName() const { return startsWith(name, "S*ST"); }
  // "S" not followed by "*", "S" or "T"; the name "S" alone counts.
  bool isSName() const {
    return startsWith(name, "S") &&
           (name.size() < 2 || std::string_view("*ST").find(name[1]) == std::string_view::npos);
  }
  // "*" not followed by "ST"; the name "*" alone counts.
  bool isStarName() const { return startsWith(name, "*") && !startsWith(name, "*ST"); }
  bool isNName() const { return startsWith(name, "N"); }

  // Code tests, case-sensitive; a code too short never matches.
  bool codeContains(const char* text) const { return code.find(text) != std::string::npos; }
  bool codeStartsWith(const char* text) const { return startsWith(code, text); }

  // Futures: a long-spelled futures exchange and not a registered futures option.
  bool isFutureContract() const { return isFutureExchange(market) && !isFutureOptionCode(); }
  // The registry's option question of the code (remembered for the record).
  bool isFutureOptionCode() const;

  static bool startsWith(const std::string& text, std::string_view prefix) {
    return text.size() >= prefix.size() && sameText(std::string_view(text).substr(0, prefix.size()), prefix);
  }
  // Markets and prefixes are a few bytes: a loop the compiler unrolls beats a call of memcmp.
  static bool sameText(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
      if (a[i] != b[i]) return false;
    }
    return true;
  }
};

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_STOCK_TYPE_QUERY_H_
