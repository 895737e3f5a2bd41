// MemoryDataCenter's trade-date questions, answered from its TradeCalendar.
#include <mutex>
#include <utility>

#include "ttdatacenter/memory_data_center.h"

namespace ttservice {
namespace {

bool isCalendarMarket(const std::string& market) { return market == "SH" || market == "SZ"; }

// The YYYYMMDD of an eight-digit text naming a real date; 0 otherwise.
int compactDate(const std::string& text) {
  int date = 0;
  if (text.size() != 8 || !parseDateText(text, &date, nullptr)) return 0;
  return date;
}

std::string dateText(const TradeDateAnswer& answer) {
  return answer.date == 0 ? std::string() : formatDate(answer.date);
}

}  // namespace

void MemoryDataCenter::setTradeCalendar(boost::shared_ptr<const TradeCalendar> calendar) {
  update([&](Contents& next) { next.calendar = std::move(calendar); });
}

boost::shared_ptr<const TradeCalendar> MemoryDataCenter::tradeCalendar() const { return contents_.read()->calendar; }

std::string MemoryDataCenter::getPrevTradeDate(std::string date) {
  const auto contents = contents_.read();  // pinned: no lock, no count
  const TradeCalendar* const calendar = contents->calendar.get();
  const int day = compactDate(date);
  if (!calendar || day == 0) return std::string();
  return dateText(calendar->previousTradeDate(day));
}

std::string MemoryDataCenter::getNextTradeDate(std::string date) {
  const auto contents = contents_.read();  // pinned: no lock, no count
  const TradeCalendar* const calendar = contents->calendar.get();
  const int day = compactDate(date);
  if (!calendar || day == 0) return std::string();
  return dateText(calendar->nextTradeDate(day));
}

bool MemoryDataCenter::isTradeDate(std::string market, std::string date) {
  if (!isCalendarMarket(market)) return false;
  const auto contents = contents_.read();  // pinned: no lock, no count
  const TradeCalendar* const calendar = contents->calendar.get();
  const int day = compactDate(date);
  return calendar && day != 0 && calendar->isTradeDate(day).value;
}

IDataCenter::TextList MemoryDataCenter::getTradeDates(std::string market) {
  TextList dates;
  if (!isCalendarMarket(market)) return dates;
  const auto contents = contents_.read();
  const TradeCalendar* const calendar = contents->calendar.get();
  if (!calendar || calendar->knownSpan().first == 0) return dates;
  const TradeCalendar::Span known = calendar->knownSpan();
  const std::vector<int> days = calendar->tradeDates(known.first, known.last);
  dates.reserve(days.size());
  for (const int day : days) dates.push_back(formatDate(day));
  return dates;
}

}  // namespace ttservice
