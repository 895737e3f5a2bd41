#include "tool_context.h"

#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <utility>

#include <boost/make_shared.hpp>
#include <boost/shared_ptr.hpp>

#include "answers/code_forms.h"
#include "answers/instrument_families.h"
#include "answers/instrument_name.h"
#include "tool_error.h"
#include "ttdatacenter/data_folder.h"
#include "ttdatacenter/fixed_clock_primitive.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/calendar_date.h"
#include "ttservice/stock_type_names.h"
#include "ttservice/trader_center.h"
#include "ttutils/clock.h"
#include "ttutils/shown_text.h"

namespace ttbase_tool {
namespace {

void check(const ttservice::TTError& result) {
  if (!result.isSuccess()) throw runtimeError(result.errorMsg());
}

std::string upperCase(std::string text) {
  for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return text;
}

}  // namespace

void ToolContext::applyNow() {
  warnings.setStrict(strict);
  textEncoding();  // a bad --encoding is refused before any command runs
  if (nowText.empty()) return;
  now_ = parseFixedNow(nowText);
  if (!now_)
    throw usageError("--now '" + ttservice::shownText(nowText) +
                     "' is not a real local date YYYYMMDD or YYYY-MM-DD, nor one followed by a time HHMMSS");
  utils::setFixedTime(now_->seconds);
}

void ToolContext::loadMarketData() {
  // --encoding is the input's: the details (the bundled ones are UTF-8) are
  // read as each file is, so that forcing GBK for a spreadsheet's export does
  // not misread them.
  const ttservice::DataFolder folder{
      dataDirectory(data), data.registry, data.details, data.calendar, todayText(), {}, ttservice::TextEncoding::kAuto};
  ttservice::LoadedDataFolder loaded;
  check(ttservice::loadDataFolder(folder, &loaded));
  if (loaded.detailsEncoding == ttservice::TextEncoding::kGbk) noteReadAsGbk(loaded.details);
  warnUnknownColumns(loaded.details, loaded.ignoredDetailColumns);
  auto gateway = boost::make_shared<ttservice::FixedClockPrimitive>();
  if (now_) gateway->setFixedTime(static_cast<std::int64_t>(now_->seconds));
  ttservice::TraderCenter::instance()->setPrimitive(gateway);
  loaded_ = DataFiles{loaded.registry, loaded.details, loaded.calendar, loaded.provisionalCalendar,
                      loaded.closures, loaded.venues,  loaded.sessions};
}

nlohmann::ordered_json ToolContext::dataFilesJson() const {
  nlohmann::ordered_json files = nlohmann::ordered_json::object();
  if (loaded_) {
    files["registry"] = loaded_->registry;
    files["details"] = loaded_->details;
    files["calendar"] = loaded_->calendar;
    if (!loaded_->provisionalCalendar.empty()) files["provisionalCalendar"] = loaded_->provisionalCalendar;
    if (!loaded_->closures.empty()) files["closures"] = loaded_->closures;
    if (!loaded_->venues.empty()) files["venues"] = loaded_->venues;
    if (!loaded_->sessions.empty()) files["sessions"] = loaded_->sessions;
  }
  return files;
}

TradeDateCheck ToolContext::checkDate(const std::string& yyyymmdd) {
  const auto calendar = ttservice::CSingletonT<ttservice::SCalcOverdue>::instance()->readTradeCalendar();
  const std::optional<ttservice::CalendarDay> date = ttservice::parseDateText(yyyymmdd, nullptr);
  const ttservice::TradeFlagAnswer answer =
      date ? calendar->isTradeDate(*date) : ttservice::TradeFlagAnswer{false, ttservice::DayStanding::kInvalidDate};
  TradeDateCheck check;
  check.inCalendar =
      answer.standing == ttservice::DayStanding::kOfficial || answer.standing == ttservice::DayStanding::kProvisional;
  check.tradeDate = check.inCalendar && answer.value;
  if (!check.inCalendar) {
    const std::optional<ttservice::TradeCalendar::Span> known = calendar->knownSpan();
    const std::string range =
        known ? "(" + known->first.iso() + " to " + known->last.iso() + ")" : std::string("(no trade date loaded)");
    warnings.warn(WarningKind::kDateOutsideCalendar,
                  "date " + yyyymmdd + " lies outside the loaded trade calendar " + range +
                      ": before it every day counts as a holiday, after it Monday to Friday count as trade dates");
  } else if (!check.tradeDate) {
    warnings.warn(WarningKind::kNotATradeDate, "date " + yyyymmdd + " is not a trade date of the loaded calendar");
  }
  return check;
}

ttservice::DayStanding ToolContext::checkCountedDays(const std::string& market, const std::string& code,
                                                     const std::string& yyyymmdd) {
  const std::optional<ttservice::CalendarDay> date = ttservice::parseDateText(yyyymmdd, nullptr);
  if (!date) return ttservice::DayStanding::kInvalidDate;
  const auto calculator = ttservice::CSingletonT<ttservice::SCalcOverdue>::instance();
  // One calendar for the count and the spans its warnings name.
  const ttservice::TradeCalendarPin calendar = calculator->readTradeCalendar();
  const ttservice::DayStanding standing = calculator->capOccupationDays(market, code, *date).standing;
  if (standing == ttservice::DayStanding::kProvisional) {
    const ttservice::TradeCalendar::Span provisional = *calendar->provisionalSpan();
    warnings.warn(
        WarningKind::kProvisionalDays,
        "the count for trade date " + yyyymmdd + " rests on provisional trade dates (" + provisional.first.iso() +
            " to " + provisional.last.iso() +
            ": weekdays minus the statutory holidays and their make-up days; the exchange's notice is not out yet)");
  } else if (standing == ttservice::DayStanding::kOutside &&
             calendar->standing(*date) != ttservice::DayStanding::kOutside) {
    // (A trade date outside the calendar has had its own warning.)
    const ttservice::TradeCalendar::Span known = *calendar->knownSpan();
    warnings.warn(WarningKind::kCountPastCalendar, "the count for trade date " + yyyymmdd +
                                                       " runs past the loaded trade calendar (" + known.first.iso() +
                                                       " to " + known.last.iso() +
                                                       "): after it Monday to Friday count as trade dates");
  }
  return standing;
}

std::vector<std::string> ToolContext::workingDaysBetween(const std::string& from, const std::string& to) const {
  std::vector<std::string> days;
  const std::optional<ttservice::CalendarDay> first = ttservice::parseDateText(from, nullptr);
  const std::optional<ttservice::CalendarDay> last = ttservice::parseDateText(to, nullptr);
  if (!first || !last) return days;
  const auto calendar = ttservice::CSingletonT<ttservice::SCalcOverdue>::instance()->readTradeCalendar();
  for (const ttservice::CalendarDay day : calendar->tradeDates(*first, *last))
    days.push_back(ttservice::formatDate(day));
  return days;
}

void ToolContext::checkMarket(const std::string& market) {
  if (isKnownMarket(market)) return;
  const std::string upper = upperCase(market);
  const std::string hint = upper != market && isKnownMarket(upper) ? " (did you mean " + upper + "?)" : "";
  warnings.warnAbout(WarningKind::kUnknownMarket, market,
                     "market code '" + ttservice::shownText(market) + "' belongs to no market family of the rules" +
                         hint + "; market codes are exact and case-sensitive");
}

void ToolContext::checkStockType(int type) {
  if (!ttservice::stockTypeRule(type).empty()) return;
  warnings.warnAbout(
      WarningKind::kUndefinedStockType, std::to_string(type),
      "stock type " + std::to_string(type) + " is not defined and always answers false (see ttbase types)");
}

void ToolContext::checkCode(const std::string& market, const std::string& code) {
  // A code the loaded details hold is the data's own (the bundled invented
  // codes hold an X on purpose).
  const std::string fault = codeFormFault(market, code);
  if (fault.empty() || lookupDetail(market, code).found) return;
  warnings.warnAbout(WarningKind::kMalformedCode, market + "\n" + code, fault);
}

ttservice::TextEncoding ToolContext::textEncoding() const {
  if (encodingText.empty()) return ttservice::TextEncoding::kAuto;
  if (encodingText == "utf-8") return ttservice::TextEncoding::kUtf8;
  if (encodingText == "gbk") return ttservice::TextEncoding::kGbk;
  throw usageError("--encoding " + encodingText + ": expected utf-8 or gbk");
}

int ToolContext::today() const {
  if (now_) return now_->date;
  int date = 0;
  int time = 0;
  utils::d8_secondToDateTime(static_cast<std::int64_t>(std::floor(utils::getTime())), date, time);
  return date;
}

std::string ToolContext::todayText() const {
  // Asked for every record of a file: written again only when the day changes.
  const int date = today();
  if (!todayText_ || todayText_->first != date) {
    char text[16];
    std::snprintf(text, sizeof text, "%08d", date);
    todayText_.emplace(date, text);
  }
  return todayText_->second;
}

}  // namespace ttbase_tool
