// The bundled trade calendars against the published closures of the Shanghai
// exchange: every weekday from 1990-12-19, the exchange's first trading day, to
// 2026-12-31 is listed exactly when the exchange was open, the header's counts
// are the file's, and the provisional calendar holds exactly the weekdays of
// 2027 minus its statutory holidays and their make-up days. (tools/calendar/generate_calendar.py
// --check ties both files to data/closures.csv; this table is a second, separate
// copy of the closures.)
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <fstream>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>
#include <gtest/gtest.h>

#include "tttradedate/trade_calendar_loader.h"

namespace ttservice {
namespace {

namespace greg = boost::gregorian;

struct Closure {
  const char* first;  // YYYY-MM-DD, both ends closed
  const char* last;
};

// The closures. 1991 to 2007 as the XSHG holiday list of the exchange_calendars
// project gives them (each range from its first to its last closed weekday);
// from 2008 as the State Council's schedules and the exchange's notices give
// them, weekends inside a range included. Make-up working days at weekends are
// not listed because the exchange stays shut on them.
// clang-format off
const Closure kClosures[] = {
    // 1991
    {"1991-01-01", "1991-01-01"}, {"1991-02-15", "1991-02-18"}, {"1991-05-01", "1991-05-01"},
    {"1991-10-01", "1991-10-02"},
    // 1992
    {"1992-01-01", "1992-01-01"}, {"1992-02-04", "1992-02-06"}, {"1992-05-01", "1992-05-01"},
    {"1992-10-01", "1992-10-02"},
    // 1993
    {"1993-01-01", "1993-01-01"}, {"1993-01-25", "1993-01-26"}, {"1993-10-01", "1993-10-01"},
    // 1994
    {"1994-02-07", "1994-02-11"}, {"1994-05-02", "1994-05-02"}, {"1994-10-03", "1994-10-04"},
    // 1995
    {"1995-01-02", "1995-01-02"}, {"1995-01-30", "1995-02-03"}, {"1995-05-01", "1995-05-01"},
    {"1995-10-02", "1995-10-03"},
    // 1996
    {"1996-01-01", "1996-01-01"}, {"1996-02-19", "1996-03-01"}, {"1996-05-01", "1996-05-01"},
    {"1996-09-30", "1996-10-02"},
    // 1997, with the return of Hong Kong on 30 June and 1 July
    {"1997-01-01", "1997-01-01"}, {"1997-02-03", "1997-02-14"}, {"1997-05-01", "1997-05-02"},
    {"1997-06-30", "1997-07-01"}, {"1997-10-01", "1997-10-03"},
    // 1998
    {"1998-01-01", "1998-01-02"}, {"1998-01-26", "1998-02-06"}, {"1998-05-01", "1998-05-01"},
    {"1998-10-01", "1998-10-02"},
    // 1999, with the return of Macau on 20 December and New Year 2000 from 31 December
    {"1999-01-01", "1999-01-01"}, {"1999-02-10", "1999-02-26"}, {"1999-05-03", "1999-05-03"},
    {"1999-10-01", "1999-10-07"}, {"1999-12-20", "1999-12-20"}, {"1999-12-31", "2000-01-03"},
    // 2000
    {"2000-01-31", "2000-02-11"}, {"2000-05-01", "2000-05-05"}, {"2000-10-02", "2000-10-06"},
    // 2001
    {"2001-01-01", "2001-01-01"}, {"2001-01-22", "2001-02-02"}, {"2001-05-01", "2001-05-07"},
    {"2001-10-01", "2001-10-05"},
    // 2002
    {"2002-01-01", "2002-01-03"}, {"2002-02-11", "2002-02-22"}, {"2002-05-01", "2002-05-07"},
    {"2002-09-30", "2002-10-07"},
    // 2003
    {"2003-01-01", "2003-01-01"}, {"2003-01-30", "2003-02-07"}, {"2003-05-01", "2003-05-09"},
    {"2003-10-01", "2003-10-07"},
    // 2004
    {"2004-01-01", "2004-01-01"}, {"2004-01-19", "2004-01-28"}, {"2004-05-03", "2004-05-07"},
    {"2004-10-01", "2004-10-07"},
    // 2005
    {"2005-01-03", "2005-01-03"}, {"2005-02-07", "2005-02-15"}, {"2005-05-02", "2005-05-06"},
    {"2005-10-03", "2005-10-07"},
    // 2006
    {"2006-01-02", "2006-01-03"}, {"2006-01-26", "2006-02-03"}, {"2006-05-01", "2006-05-05"},
    {"2006-10-02", "2006-10-06"},
    // 2007
    {"2007-01-01", "2007-01-03"}, {"2007-02-19", "2007-02-23"}, {"2007-05-01", "2007-05-07"},
    {"2007-10-01", "2007-10-05"}, {"2007-12-31", "2007-12-31"},
    // 2008
    {"2008-01-01", "2008-01-01"}, {"2008-02-06", "2008-02-12"}, {"2008-04-04", "2008-04-06"},
    {"2008-05-01", "2008-05-03"}, {"2008-06-07", "2008-06-09"}, {"2008-09-13", "2008-09-15"},
    {"2008-09-29", "2008-10-05"},
    // 2009
    {"2009-01-01", "2009-01-03"}, {"2009-01-25", "2009-01-31"}, {"2009-04-04", "2009-04-06"},
    {"2009-05-01", "2009-05-03"}, {"2009-05-28", "2009-05-30"}, {"2009-10-01", "2009-10-08"},
    // 2010
    {"2010-01-01", "2010-01-03"}, {"2010-02-13", "2010-02-19"}, {"2010-04-03", "2010-04-05"},
    {"2010-05-01", "2010-05-03"}, {"2010-06-14", "2010-06-16"}, {"2010-09-22", "2010-09-24"},
    {"2010-10-01", "2010-10-07"},
    // 2011
    {"2011-01-01", "2011-01-03"}, {"2011-02-02", "2011-02-08"}, {"2011-04-03", "2011-04-05"},
    {"2011-04-30", "2011-05-02"}, {"2011-06-04", "2011-06-06"}, {"2011-09-10", "2011-09-12"},
    {"2011-10-01", "2011-10-07"},
    // 2012
    {"2012-01-01", "2012-01-03"}, {"2012-01-22", "2012-01-28"}, {"2012-04-02", "2012-04-04"},
    {"2012-04-29", "2012-05-01"}, {"2012-06-22", "2012-06-24"}, {"2012-09-30", "2012-10-07"},
    // 2013
    {"2013-01-01", "2013-01-03"}, {"2013-02-09", "2013-02-15"}, {"2013-04-04", "2013-04-06"},
    {"2013-04-29", "2013-05-01"}, {"2013-06-10", "2013-06-12"}, {"2013-09-19", "2013-09-21"},
    {"2013-10-01", "2013-10-07"},
    // 2014
    {"2014-01-01", "2014-01-01"}, {"2014-01-31", "2014-02-06"}, {"2014-04-05", "2014-04-07"},
    {"2014-05-01", "2014-05-03"}, {"2014-05-31", "2014-06-02"}, {"2014-09-06", "2014-09-08"},
    {"2014-10-01", "2014-10-07"},
    // 2015, with the commemoration holiday of 3 and 4 September
    {"2015-01-01", "2015-01-03"}, {"2015-02-18", "2015-02-24"}, {"2015-04-04", "2015-04-06"},
    {"2015-05-01", "2015-05-03"}, {"2015-06-20", "2015-06-22"}, {"2015-09-03", "2015-09-05"},
    {"2015-09-26", "2015-09-27"}, {"2015-10-01", "2015-10-07"},
    // 2016
    {"2016-01-01", "2016-01-03"}, {"2016-02-07", "2016-02-13"}, {"2016-04-02", "2016-04-04"},
    {"2016-04-30", "2016-05-02"}, {"2016-06-09", "2016-06-11"}, {"2016-09-15", "2016-09-17"},
    {"2016-10-01", "2016-10-07"},
    // 2017
    {"2016-12-31", "2017-01-02"}, {"2017-01-27", "2017-02-02"}, {"2017-04-02", "2017-04-04"},
    {"2017-04-29", "2017-05-01"}, {"2017-05-28", "2017-05-30"}, {"2017-10-01", "2017-10-08"},
    // 2018, and New Year 2019 from 30 December
    {"2018-01-01", "2018-01-01"}, {"2018-02-15", "2018-02-21"}, {"2018-04-05", "2018-04-07"},
    {"2018-04-29", "2018-05-01"}, {"2018-06-16", "2018-06-18"}, {"2018-09-22", "2018-09-24"},
    {"2018-10-01", "2018-10-07"}, {"2018-12-30", "2019-01-01"},
    // 2019
    {"2019-02-04", "2019-02-10"}, {"2019-04-05", "2019-04-07"}, {"2019-05-01", "2019-05-04"},
    {"2019-06-07", "2019-06-09"}, {"2019-09-13", "2019-09-15"}, {"2019-10-01", "2019-10-07"},
    // 2020, with the Spring Festival holiday extended to 2 February
    {"2020-01-01", "2020-01-01"}, {"2020-01-24", "2020-02-02"}, {"2020-04-04", "2020-04-06"},
    {"2020-05-01", "2020-05-05"}, {"2020-06-25", "2020-06-27"}, {"2020-10-01", "2020-10-08"},
    // 2021
    {"2021-01-01", "2021-01-03"}, {"2021-02-11", "2021-02-17"}, {"2021-04-03", "2021-04-05"},
    {"2021-05-01", "2021-05-05"}, {"2021-06-12", "2021-06-14"}, {"2021-09-19", "2021-09-21"},
    {"2021-10-01", "2021-10-07"},
    // 2022
    {"2022-01-01", "2022-01-03"}, {"2022-01-31", "2022-02-06"}, {"2022-04-03", "2022-04-05"},
    {"2022-04-30", "2022-05-04"}, {"2022-06-03", "2022-06-05"}, {"2022-09-10", "2022-09-12"},
    {"2022-10-01", "2022-10-07"},
    // 2023
    {"2022-12-31", "2023-01-02"}, {"2023-01-21", "2023-01-27"}, {"2023-04-05", "2023-04-05"},
    {"2023-04-29", "2023-05-03"}, {"2023-06-22", "2023-06-24"}, {"2023-09-29", "2023-10-06"},
    // 2024, with the exchange's closure on the Spring Festival eve, 9 February
    {"2024-01-01", "2024-01-01"}, {"2024-02-09", "2024-02-17"}, {"2024-04-04", "2024-04-06"},
    {"2024-05-01", "2024-05-05"}, {"2024-06-08", "2024-06-10"}, {"2024-09-15", "2024-09-17"},
    {"2024-10-01", "2024-10-07"},
    // 2025
    {"2025-01-01", "2025-01-01"}, {"2025-01-28", "2025-02-04"}, {"2025-04-04", "2025-04-06"},
    {"2025-05-01", "2025-05-05"}, {"2025-05-31", "2025-06-02"}, {"2025-10-01", "2025-10-08"},
    // 2026
    {"2026-01-01", "2026-01-03"}, {"2026-02-15", "2026-02-23"}, {"2026-04-04", "2026-04-06"},
    {"2026-05-01", "2026-05-05"}, {"2026-06-19", "2026-06-21"}, {"2026-09-25", "2026-09-27"},
    {"2026-10-01", "2026-10-07"},
};
// clang-format on

bool isWeekend(const greg::date& day) {
  return day.day_of_week() == greg::Saturday || day.day_of_week() == greg::Sunday;
}

// The weekdays of 1990-12-19 to 2026-12-31 on which the exchange was open.
std::set<std::string> publishedTradeDates() {
  std::set<greg::date> closed;
  for (const Closure& c : kClosures) {
    const greg::date last = greg::from_simple_string(c.last);
    for (greg::date day = greg::from_simple_string(c.first); day <= last; day += greg::days(1)) closed.insert(day);
  }
  std::set<std::string> open;
  for (greg::date day(1990, 12, 19); day <= greg::date(2026, 12, 31); day += greg::days(1)) {
    if (!isWeekend(day) && closed.count(day) == 0) open.insert(greg::to_iso_extended_string(day));
  }
  return open;
}

std::set<std::string> tradeDatesOf(const std::string& path) {
  MarketTradeDateMap map;
  const TTError error = loadTradeCalendar(path, "SH", map);
  EXPECT_TRUE(error.isSuccess()) << error.errorMsg();
  std::set<std::string> dates;
  for (const auto& entry : map) dates.insert(entry.second->getTradeDate());
  return dates;
}

std::set<std::string> bundledTradeDates() { return tradeDatesOf(TTSERVICE_DATA_DIR "/calendar.txt"); }

std::vector<std::string> headerLines(const std::string& path) {
  std::ifstream in(path);
  EXPECT_TRUE(in.is_open()) << path;
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);) {
    if (line.rfind("#", 0) == 0) lines.push_back(line);
  }
  return lines;
}

// The "#   YYYY: N" lines of a file's header.
std::map<int, int> headerCounts(const std::string& path) {
  const std::regex countLine("#   (\\d{4}): (\\d+)");
  std::map<int, int> counts;
  std::smatch match;
  for (const std::string& line : headerLines(path)) {
    if (std::regex_match(line, match, countLine)) counts[std::stoi(match[1])] = std::stoi(match[2]);
  }
  return counts;
}

bool hasLine(const std::vector<std::string>& lines, const std::string& line) {
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(BundledCalendarTest, ListsExactlyTheWeekdaysTheExchangeWasOpen) {
  const std::set<std::string> bundled = bundledTradeDates();
  const std::set<std::string> published = publishedTradeDates();
  for (const std::string& date : bundled) EXPECT_EQ(published.count(date), 1u) << date << " is listed but was closed";
  for (const std::string& date : published) EXPECT_EQ(bundled.count(date), 1u) << date << " was open but is missing";
  ASSERT_FALSE(bundled.empty());
  EXPECT_EQ(*bundled.begin(), "1990-12-19");
  EXPECT_EQ(*bundled.rbegin(), "2026-12-31");
  EXPECT_EQ(bundled.size(), 8797u);
  const std::vector<std::string> header = headerLines(TTSERVICE_DATA_DIR "/calendar.txt");
  EXPECT_TRUE(hasLine(header, "# official: 1990-12-19 to 2026-12-31"));
  EXPECT_TRUE(hasLine(header, "# official dates: 8797"));
}

// A copy cut short keeps its header, span and all: the count it declares is
// what refuses it.
TEST(BundledCalendarTest, ACopyCutShortIsRefusedNamingWhatIsMissing) {
  const std::string cut = ::testing::TempDir() + "bundled_calendar_cut_" + std::to_string(::getpid()) + ".txt";
  {
    std::ifstream in(TTSERVICE_DATA_DIR "/calendar.txt");
    std::ofstream out(cut, std::ios::trunc);
    std::string line;
    for (int n = 0; n < 5000 && std::getline(in, line); ++n) out << line << '\n';  // head -n 5000
  }
  MarketTradeDateMap dates;
  const TTError error = loadTradeCalendar(cut, "SH", dates);
  EXPECT_EQ(error.errorID(), trade_calendar::kFileMalformed);
  EXPECT_EQ(error.errorMsg(), cut +
                                  ": declares 8,797 dates from 1990-12-19 to 2026-12-31; has 4,893, the last "
                                  "2010-12-07: 3,904 are missing (is the file cut short?)");
  EXPECT_TRUE(dates.empty());
  ::unlink(cut.c_str());
}

// A copy rewritten in place while it is loaded (truncated, then written a
// hundred lines at a time) is read whole or refused: never a calendar that stops
// early. (Before the count of dates was declared, most such loads gave one.)
TEST(BundledCalendarTest, ACopyRewrittenInPlaceDuringLoadsIsReadWholeOrRefused) {
  std::string text;
  {
    std::ifstream in(TTSERVICE_DATA_DIR "/calendar.txt", std::ios::binary);
    text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }
  const std::string copy = ::testing::TempDir() + "bundled_calendar_rewritten_" + std::to_string(::getpid()) + ".txt";
  std::ofstream(copy, std::ios::binary | std::ios::trunc) << text;
  std::atomic<bool> done{false};
  std::thread writer([&] {
    while (!done) {
      // Whole lines at a time, as a program writing lines does: a read that
      // stops between two writes ends at the end of a line.
      std::ofstream out(copy, std::ios::binary | std::ios::trunc);
      std::size_t lines = 0;
      for (const char c : text) {
        out.put(c);
        if (c == '\n' && ++lines % 100 == 0) out.flush();
      }
    }
  });
  int whole = 0;
  for (int load = 0; load < 300; ++load) {
    MarketTradeDateMap dates;
    const TTError error = loadTradeCalendar(copy, "SH", dates);
    if (error.isSuccess()) {
      // Or nothing at all: read between the truncation and the first write,
      // the copy is an empty file, which declares nothing.
      EXPECT_TRUE(dates.empty() || dates.size() == 8797u) << dates.size() << " dates";
      whole += dates.empty() ? 0 : 1;
    } else {
      EXPECT_EQ(error.errorID(), trade_calendar::kFileMalformed) << error.errorMsg();
      EXPECT_TRUE(dates.empty());
    }
  }
  done = true;
  writer.join();
  RecordProperty("wholeLoads", whole);
  ::unlink(copy.c_str());
}

// Closures of the 1990s known from the exchange's notices, and the weekdays
// around them on which it traded.
TEST(BundledCalendarTest, KnowsTheClosuresOfTheNineties) {
  const struct {
    const char* date;
    bool open;
    const char* what;
  } days[] = {
      {"1990-12-18", false, "the day before the first trading day"},
      {"1990-12-19", true, "the first trading day"},
      {"1991-02-15", false, "Spring Festival 1991"},
      {"1991-02-19", true, "after Spring Festival 1991"},
      {"1994-02-07", false, "Spring Festival 1994, a week"},
      {"1996-03-01", false, "the last day of Spring Festival 1996, two weeks"},
      {"1996-03-04", true, "after Spring Festival 1996"},
      {"1997-06-27", true, "the Friday before the return of Hong Kong"},
      {"1997-06-30", false, "the return of Hong Kong"},
      {"1997-07-01", false, "the return of Hong Kong"},
      {"1997-07-02", true, "after the return of Hong Kong"},
      {"1999-02-10", false, "Spring Festival 1999, 13 weekdays"},
      {"1999-02-26", false, "Spring Festival 1999, 13 weekdays"},
      {"1999-03-01", true, "after Spring Festival 1999"},
      {"1999-12-20", false, "the return of Macau"},
      {"1999-12-31", false, "New Year 2000"},
      {"2000-01-03", false, "New Year 2000"},
      {"2000-01-04", true, "after New Year 2000"},
      {"2007-12-31", false, "New Year 2008"},
  };
  const std::set<std::string> bundled = bundledTradeDates();
  for (const auto& d : days) EXPECT_EQ(bundled.count(d.date) == 1, d.open) << d.date << ": " << d.what;
}

TEST(BundledCalendarTest, ListsNoWeekendAndCountsAsTheHeaderSays) {
  std::map<int, int> counted;
  for (const std::string& date : bundledTradeDates()) {
    EXPECT_FALSE(isWeekend(greg::from_simple_string(date))) << date;
    ++counted[std::stoi(date.substr(0, 4))];
  }
  EXPECT_EQ(headerCounts(TTSERVICE_DATA_DIR "/calendar.txt"), counted);
  EXPECT_EQ(counted[1990], 9);  // 19 to 31 December
  // Counts known from the exchange's own yearly figures.
  EXPECT_EQ(counted[2008], 246);
  EXPECT_EQ(counted[2013], 238);
  EXPECT_EQ(counted[2020], 243);
  EXPECT_EQ(counted[2024], 242);
}

// 2027's notice is not out: the provisional calendar is every weekday of 2027
// minus its statutory holidays that fall on weekdays and the working days that
// make up for those on a Saturday or a Sunday (Article 6 of the national
// holiday rules). Each of the thirteen days is checked from the table's row to
// the generated file.
struct ProvisionalClosure {
  greg::date day;
  const char* reason;  // what the table's reason for the day begins with
};
const ProvisionalClosure kClosed2027[] = {
    {greg::date(2027, 1, 1), "New Year's Day"},
    {greg::date(2027, 2, 5), "Spring Festival ("},  // its eve
    {greg::date(2027, 2, 8), "Spring Festival ("},  // new year's days 6 to 8 February, a Saturday, Sunday, Monday
    {greg::date(2027, 2, 9), "Spring Festival: made up for 6 and 7 February"},
    {greg::date(2027, 2, 10), "Spring Festival: made up for 6 and 7 February"},
    {greg::date(2027, 4, 5), "Qingming Festival"},
    {greg::date(2027, 5, 3), "Labour Day: made up for 1 and 2 May"},
    {greg::date(2027, 5, 4), "Labour Day: made up for 1 and 2 May"},
    {greg::date(2027, 6, 9), "Dragon Boat Festival"},
    {greg::date(2027, 9, 15), "Mid-Autumn Festival"},
    {greg::date(2027, 10, 1), "National Day ("},
    {greg::date(2027, 10, 4), "National Day: made up for 2 and 3 October"},
    {greg::date(2027, 10, 5), "National Day: made up for 2 and 3 October"},
};

struct TableRow {
  greg::date first;
  greg::date last;
  std::string standing;
  std::string reason;
};

// The rows of closures.csv (the bundled table quotes no field).
std::vector<TableRow> closureRows() {
  std::ifstream in(TTSERVICE_DATA_DIR "/closures.csv");
  std::vector<TableRow> rows;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line[0] == '#' || line.rfind("first,", 0) == 0) continue;
    std::vector<std::string> fields;
    std::size_t at = 0;
    for (int i = 0; i < 4; ++i) {
      const std::size_t comma = line.find(',', at);
      fields.push_back(line.substr(at, comma - at));
      at = comma + 1;
    }
    rows.push_back({greg::from_simple_string(fields[0]), greg::from_simple_string(fields[1]), fields[2], fields[3]});
  }
  return rows;
}

TEST(BundledCalendarTest, ProvisionalCalendarCloses2027ByTheHolidayRules) {
  const std::string path = TTSERVICE_DATA_DIR "/calendar_provisional.txt";
  const std::set<std::string> provisional = tradeDatesOf(path);
  const std::vector<TableRow> rows = closureRows();
  std::set<greg::date> closed;
  for (const ProvisionalClosure& c : kClosed2027) {
    const std::string day = greg::to_iso_extended_string(c.day);
    closed.insert(c.day);
    const auto row =
        std::find_if(rows.begin(), rows.end(), [&](const TableRow& r) { return r.first <= c.day && c.day <= r.last; });
    ASSERT_NE(row, rows.end()) << day << ": no row of closures.csv closes it";
    EXPECT_EQ(row->standing, "provisional") << day;
    EXPECT_EQ(row->reason.rfind(c.reason, 0), 0u) << day << ": " << row->reason;
    EXPECT_EQ(provisional.count(day), 0u) << day << " is listed as a trade date";
  }
  std::set<std::string> expected;
  for (greg::date day(2027, 1, 1); day <= greg::date(2027, 12, 31); day += greg::days(1)) {
    if (!isWeekend(day) && closed.count(day) == 0) expected.insert(greg::to_iso_extended_string(day));
  }
  EXPECT_EQ(provisional, expected);
  EXPECT_EQ(provisional.size(), 248u);
  const std::vector<std::string> header = headerLines(path);
  EXPECT_TRUE(hasLine(header, "# provisional: 2027-01-01 to 2027-12-31"));
  EXPECT_TRUE(hasLine(header, "# provisional dates: 248"));
  EXPECT_EQ(headerCounts(path), (std::map<int, int>{{2027, 248}}));
}

}  // namespace
}  // namespace ttservice
