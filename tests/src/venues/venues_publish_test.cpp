// The venues the library's questions read are replaced whole beside readers:
// a reader sees the old value or the new one, never a mix, and keeps what it
// pinned.
#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include <gtest/gtest.h>

#include "ttservice/venues.h"

namespace ttservice {
namespace {

// A venue whose copper trades 09:00 to `end`.
std::shared_ptr<const Venues> copperUntil(const std::string& end) {
  const std::string folder = ::testing::TempDir();
  const std::string venuesPath = folder + "publish_venues.csv";
  // The end's hour names the sessions file, so "10:00" and "11:00" write separate files, while
  // both calls rewrite the same venues file with identical rows.
  const std::string sessionsPath = folder + "publish_sessions_" + end.substr(0, 2) + ".csv";
  // The temporary stream is destroyed at the end of the statement, which flushes and closes the
  // file before load reads it.
  std::ofstream(venuesPath) << "venue,title,markets,first_day,calendar,night_rule,source\n"
                               "SHFE,x,SF SHFE,,mainland,cited,s\n";
  std::ofstream(sessionsPath) << "venue,group,codes,when,phase,start,end,from,until,source\n"
                                 "SHFE,metals,cu,day,continuous auction,09:00,"
                              << end << ",,,s\n";
  std::shared_ptr<const Venues> venues;
  const TTError error = Venues::load(venuesPath, sessionsPath, nullptr, venues);
  EXPECT_TRUE(error.isSuccess()) << error.errorMsg();
  return venues;
}

TEST(PublishedVenues, ReadersSeeOneWholeValueWhileItIsReplaced) {
  const std::shared_ptr<const Venues> ten = copperUntil("10:00");
  const std::shared_ptr<const Venues> eleven = copperUntil("11:00");
  const CalendarDay tuesday = *CalendarDay::fromIso("2024-03-12");
  // 09:30 lies inside both sessions, so the phase's end alone tells which value answered: 10:00 or
  // 11:00.
  const std::int64_t moment = beijingMoment(tuesday, std::int64_t{9} * 3600 + 1800);
  const std::int64_t tenEnd = beijingMoment(tuesday, std::int64_t{10} * 3600);
  const std::int64_t elevenEnd = beijingMoment(tuesday, std::int64_t{11} * 3600);
  // Published before the reader starts, since an answer from any other value would count as mixed.
  publishVenues(ten);
  std::atomic<bool> done{false};
  std::atomic<int> mixed{0};
  std::thread reader([&] {
    while (!done.load()) {
      // Both questions go to the one pinned value, even when a publish falls between them.
      const auto pinned = publishedVenues().read();
      const std::int64_t first = pinned->phase("SHFE", "cu2502", moment).end;
      // SF and SHFE are market codes of the same venue row, so their ends must agree.
      const std::int64_t again = pinned->phase("SF", "cu2502", moment).end;
      if (first != again || (first != tenEnd && first != elevenEnd)) mixed.fetch_add(1);
    }
  });
  // The last pass, i = 1999, is odd and publishes ten, which the check after the join relies on.
  for (int i = 0; i < 2000; ++i) publishVenues(i % 2 == 0 ? eleven : ten);
  done.store(true);
  reader.join();
  EXPECT_EQ(mixed.load(), 0);
  EXPECT_EQ(currentVenues(), ten);
  publishVenues(nullptr);
  EXPECT_EQ(currentVenues(), Venues::empty()) << "null publishes the empty value";
}

}  // namespace
}  // namespace ttservice
