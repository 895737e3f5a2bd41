#include "rules/stock_type_query.h"

#include <charconv>

#include "rules/empty_name.h"
#include "rules/record_answers.h"
#include "ttservice/i_data_center.h"
#include "ttservice/stock_type.h"
#include "ttutils/clock.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

// "%d" of a yyyymmdd date, in a buffer on the caller's stack.
struct DateText {
  explicit DateText(int date)
      : size(static_cast<std::size_t>(std::to_chars(text, text + sizeof text, date).ptr - text)) {}
  std::string_view view() const { return std::string_view(text, size); }
  char text[16];
  std::size_t size;
};

// The same day one year on; 29 February gives a day that need not exist,
// compared as text all the same.
int oneYearAhead(int today) { return today + 10000; }

// The same day one month on; December goes to January of the next year.
int oneMonthAhead(int today) { return (today / 100) % 100 == 12 ? today + 8900 : today + 100; }

}  // namespace

bool StockTypeQuery::askRegistry(int registryType) const {
  if (answers != nullptr) return answers->registry(registryType, RecordAnswers::kCallers, market, code);
  return CSingletonT<StockTypeCenter>::instance()->isTypedStock(registryType, market, code);
}

bool StockTypeQuery::registryUnder(int registryType, FixedMarket fixedMarket) const {
  const std::string& under = fixedMarketText(fixedMarket);
  if (answers == nullptr) return CSingletonT<StockTypeCenter>::instance()->isTypedStock(registryType, under, code);
  // Under the caller's own market it is the same question as registry N.
  const RecordAnswers::Market which = sameText(market, under)          ? RecordAnswers::kCallers
                                      : fixedMarket == FixedMarket::SH ? RecordAnswers::kSH
                                                                       : RecordAnswers::kSZ;
  return answers->registry(registryType, which, under, code);
}

// Asked together, a nested call would fetch the same detail and date again:
// it is the rule over the same answers with the empty name.
bool StockTypeQuery::nestedCall(int type) const {
  if (answers == nullptr) return isTypedStock(type, market, code, emptyName());
  StockTypeQuery nested{market, code, emptyName(), dataCenter, detail, today, answers, true};
  return nested.rule(type);
}

bool StockTypeQuery::stateDateIsToday() const {
  if (!hasDetail()) return false;
  const auto ask = [&] { return utils::isToday(detail->stateDate); };
  return answers != nullptr ? answers->fact(RecordAnswers::kStateDateIsToday, ask) : ask();
}

bool StockTypeQuery::isFutureOptionCode() const {
  const auto ask = [&] { return ttservice::isFutureOptionCode(code); };
  return answers != nullptr ? answers->fact(RecordAnswers::kFutureOptionCode, ask) : ask();
}

bool StockTypeQuery::eventDateIsCurrentTradeDate() const {
  return hasDetail() && dataCenter != nullptr && detail->eventDate == dataCenter->getCurrentTradeDate();
}

bool StockTypeQuery::expireDateBeforeOneYearAhead() const {
  return hasDetail() && std::string_view(detail->expireDate) < DateText(oneYearAhead(today)).view();
}

bool StockTypeQuery::deliveryDateBeforeOneMonthAhead() const {
  return hasDetail() && !detail->deliveryDate.empty() &&
         std::string_view(detail->deliveryDate) < DateText(oneMonthAhead(today)).view();
}

bool StockTypeQuery::deliveryDateInSameMonthAsToday() const {
  if (!hasDetail() || detail->deliveryDate.empty()) return false;
  return std::string_view(detail->deliveryDate).substr(0, 6) == DateText(today).view().substr(0, 6);
}

}  // namespace ttservice
