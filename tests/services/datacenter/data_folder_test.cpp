// Loading a data folder in one step, all or nothing.
#include "ttdatacenter/data_folder.h"

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "calendar_days.h"

#include "ttservice/calc_overdue.h"
#include "ttservice/trader_center.h"
#include "ttutils/singleton.h"
#include "ttutils/stock_type_center.h"

namespace ttservice {
namespace {

using namespace test_days;  // NOLINT(google-build-using-namespace): the tables' days

namespace fs = std::filesystem;

// One rule and one instrument, the same SH 204001, so a single question shows whether each file
// was taken.
const char kRegistry[] = "stock,100040,SH,204001\n";
// The industry column is there to be ignored and reported.
const char kDetails[] = "market,code,name,industry\nSH,204001,GC001,repo\n";
// Thursday 2024-02-08 is the last trade date before the Spring Festival closure.
const char kCalendar[] = "2024-02-07\n2024-02-08\n2024-02-19\n2024-02-20\n";

// Gives each test a folder of three good files and empties the process-wide registry, calculator
// and data center on both sides of it, so that no test sees what another loaded. Tests that loop
// over cases call SetUp again to start each case afresh.
class DataFolderTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Does nothing when the folder exists, which lets a test call SetUp a second time.
    fs::create_directories(folder_);
    write("stocktypes.csv", kRegistry);
    write("instruments.csv", kDetails);
    write("calendar.txt", kCalendar);
    // The registry is emptied in place, while the calculator is released, so the next instance()
    // call starts without a calendar from an earlier test.
    CSingletonT<StockTypeCenter>::instance()->clear();
    CSingletonT<SCalcOverdue>::release();
    TraderCenter::instance()->setDataCenter(nullptr);
  }
  void TearDown() override {
    fs::remove_all(folder_);
    CSingletonT<StockTypeCenter>::instance()->clear();
    CSingletonT<SCalcOverdue>::release();
    TraderCenter::instance()->setDataCenter(nullptr);
  }

  // Replaces the file if it is there and answers its path, which the tests use to build the
  // messages they expect.
  std::string write(const std::string& name, const std::string& text) {
    const std::string path = folder_ + "/" + name;
    // The stream is a temporary: it is flushed and closed at the end of this statement, before any
    // load can open the file. Binary mode keeps the bytes as given.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << text;
    return path;
  }

  static int repoDays() {
    // Looks the calculator up on each call, so it asks the one in use now. The answer depends on
    // the calendar: 1 with the fixture's, 3 when 2024-02-09 is a trade date.
    return CSingletonT<SCalcOverdue>::instance()->getCapOccupationDaysBycode("SH", "204001", "20240208");
  }

  // The process id and the test's name keep apart test programs that run at the same time. The
  // name is available here because the test is already current when its fixture is built.
  const std::string folder_ = ::testing::TempDir() + "data_folder_test_" + std::to_string(::getpid()) + "_" +
                              ::testing::UnitTest::GetInstance()->current_test_info()->name();
};

TEST_F(DataFolderTest, LoadsEveryFileAndTellsWhatItLoaded) {
  LoadedDataFolder loaded;
  DataFolder data;
  data.replace = true;  // each case loads again
  data.folder = folder_;
  data.tradeDate = "20240208";
  const TTError error = loadDataFolder(data, &loaded);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();

  EXPECT_EQ(loaded.registry, folder_ + "/stocktypes.csv");
  EXPECT_EQ(loaded.details, folder_ + "/instruments.csv");
  EXPECT_EQ(loaded.calendar, folder_ + "/calendar.txt");
  EXPECT_EQ(loaded.ignoredDetailColumns, std::vector<std::string>{"industry"});
  EXPECT_EQ(loaded.tradeDate, "20240208");
  // The calendar's ends are told with dashes, while the trade date is told as eight digits.
  EXPECT_EQ(loaded.calendarFirstDate, "2024-02-07");
  EXPECT_EQ(loaded.calendarLastDate, "2024-02-20");

  EXPECT_TRUE(CSingletonT<StockTypeCenter>::instance()->isTypedStock(100040, "SH", "204001"));
  boost::shared_ptr<IDataCenter> center = TraderCenter::instance()->getDataCenter();
  ASSERT_NE(center, nullptr);
  // The published center is the very object handed back, not a second one with the same data.
  EXPECT_EQ(center, loaded.dataCenter);
  ASSERT_NE(center->getInstrumentDetail("SH", "204001"), nullptr);
  EXPECT_EQ(center->getCurrentTradeDate(), "20240208");
  EXPECT_EQ(repoDays(), 1) << "the closed days 02-09 to 02-18 are skipped: settled 02-19, repaid 02-20";
}

TEST_F(DataFolderTest, AFileNamedApartWinsOverTheFolder) {
  // With the folder's own calendar gone, the load can succeed only by reading the file named
  // apart.
  fs::remove(folder_ + "/calendar.txt");
  const std::string calendar = write("other-calendar.txt", "2024-02-08\n2024-02-09\n2024-02-12\n");
  DataFolder data;
  data.replace = true;  // each case loads again
  data.folder = folder_;
  data.calendar = calendar;
  LoadedDataFolder loaded;
  const TTError error = loadDataFolder(data, &loaded);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  EXPECT_EQ(loaded.calendar, calendar);
  // Friday 02-09 to Monday 02-12 makes three days.
  EXPECT_EQ(repoDays(), 3) << "with 02-09 a trade date: settled 02-09, repaid after the weekend";
  // Only the length is checked, since the value changes with the day the test runs.
  EXPECT_EQ(loaded.tradeDate.size(), 8u) << "no trade date given: today";
}

TEST_F(DataFolderTest, OneCalendarWithTheProvisionalFileBesideItGoesToBoth) {
  // The comment line states the span the file covers. The official span ends on 02-09 and the
  // provisional one starts on 02-10, so the two meet without a gap.
  write("calendar.txt", "# official: 2024-02-01 to 2024-02-09\n2024-02-07\n2024-02-08\n");
  write("calendar_provisional.txt", "# provisional: 2024-02-10 to 2024-02-20\n2024-02-19\n2024-02-20\n");
  // Taken before the load, so the checks below can tell whether the load kept this object or put
  // another in its place.
  SCalcOverdue* const calculator = CSingletonT<SCalcOverdue>::instance();
  DataFolder data;
  data.folder = folder_;
  data.replace = true;  // each case loads again
  LoadedDataFolder loaded;
  const TTError error = loadDataFolder(data, &loaded);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  EXPECT_EQ(loaded.provisionalCalendar, folder_ + "/calendar_provisional.txt");
  EXPECT_EQ(loaded.calendarLastDate, "2024-02-20");
  ASSERT_TRUE(loaded.tradeCalendar);
  EXPECT_EQ(CSingletonT<SCalcOverdue>::instance(), calculator) << "the calculator a host holds stays in use";
  EXPECT_EQ(calculator->tradeCalendar(), loaded.tradeCalendar);
  EXPECT_EQ(loaded.dataCenter->tradeCalendar(), loaded.tradeCalendar);
  EXPECT_EQ(repoDays(), 1);
  // The answer rests on 02-19 and 02-20, which stand only in the provisional file, so it is
  // provisional although the day asked about is official.
  EXPECT_EQ(calculator->capOccupationDays("SH", "204001", day(20240208)).standing, DayStanding::kProvisional);
  EXPECT_EQ(loaded.dataCenter->getNextTradeDate("20240208"), "20240219");

  // Starting at 02-11 leaves 02-10 in neither span.
  write("calendar_provisional.txt", "# provisional: 2024-02-11 to 2024-02-20\n");
  EXPECT_NE(loadDataFolder(data).errorMsg().find("calendar_provisional.txt: the provisional span"), std::string::npos)
      << "spans that leave a gap are refused";
  EXPECT_EQ(calculator->tradeCalendar(), loaded.tradeCalendar) << "and the calendar in use stays";
}

TEST_F(DataFolderTest, TheClosuresBesideTheCalendarGoWithIt) {
  const std::string closures = write("closures.csv",
                                     "first,last,standing,reason,notice\n"
                                     "2024-02-09,2024-02-16,official,Spring Festival,the notice\n");
  DataFolder data;
  data.folder = folder_;
  data.replace = true;  // each case loads again
  LoadedDataFolder loaded;
  TTError error = loadDataFolder(data, &loaded);
  ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
  EXPECT_EQ(loaded.closures, closures);
  // 02-12 lies within the closure from 02-09 to 02-16. This check is on the calendar handed back;
  // the next one asks the calculator's.
  ASSERT_NE(loaded.tradeCalendar->closureOn(day(20240212)), nullptr);
  EXPECT_EQ(CSingletonT<SCalcOverdue>::instance()->tradeCalendar()->closureOn(day(20240212))->reason,
            "Spring Festival");

  // A table that closes a trade date is refused, and the calendar in use stays.
  write("closures.csv", "first,last,standing,reason,notice\n2024-02-08,2024-02-08,official,Wrong,the notice\n");
  error = loadDataFolder(data);
  EXPECT_EQ(error.errorMsg(), closures + ":2: 2024-02-08 is a trade date of the calendar");
  EXPECT_EQ(CSingletonT<SCalcOverdue>::instance()->tradeCalendar(), loaded.tradeCalendar);

  // The path named apart is tried in place of the table beside the calendar, which still holds the
  // bad row.
  data.closures = folder_ + "/absent.csv";
  EXPECT_NE(loadDataFolder(data).errorMsg().find("absent.csv: cannot open the file"), std::string::npos)
      << "a table named apart must exist";
  // Both the bad table and the name must go: the load then looks beside the calendar again and
  // finds nothing to read.
  fs::remove(closures);
  data.closures.clear();
  ASSERT_TRUE(loadDataFolder(data, &loaded).isSuccess());
  // The same result object held a path after the first load, so the empty text also shows that a
  // new load resets it.
  EXPECT_EQ(loaded.closures, "") << "none beside the calendar: none read";
  EXPECT_EQ(loaded.tradeCalendar->closureOn(day(20240212)), nullptr);
}

TEST_F(DataFolderTest, ABadFileLoadsNothingAndNamesItsLine) {
  const struct {
    const char* file;
    // In the registry text the first line is good and would add type 100041, so the case also
    // shows whether rows before the bad one leak through.
    const char* text;
    const char* message;  // after the path
  } cases[] = {
      {"stocktypes.csv", "stock,100041,SH,204001\nstock,x,SH,1\n", ":2: registry type 'x' is not"},
      {"instruments.csv", "market,code\nSH,1\nSH,1\n", ":3: instrument SH 1 listed twice"},
      {"calendar.txt", "2024-02-08\n2024-02-30\n", ":2: not a real date"},
  };
  DataFolder data;
  data.replace = true;  // each case loads again
  data.folder = folder_;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    // Puts the three good files back, as the case before left a bad one, and empties what it
    // loaded.
    SetUp();
    ASSERT_TRUE(loadDataFolder(data).isSuccess());
    // The center of the good load, kept to compare by identity after the refused one.
    const boost::shared_ptr<IDataCenter> before = TraderCenter::instance()->getDataCenter();
    const std::string path = write(c.file, c.text);
    const TTError error = loadDataFolder(data);
    EXPECT_FALSE(error.isSuccess());
    // Searching backwards from position 0 finds a match only at the start, so this tests the
    // beginning of the message and leaves its rest open.
    EXPECT_EQ(error.errorMsg().rfind(path + c.message, 0), 0u) << error.errorMsg();
    EXPECT_EQ(TraderCenter::instance()->getDataCenter(), before) << "the data centre stays";
    EXPECT_TRUE(CSingletonT<StockTypeCenter>::instance()->isTypedStock(100040, "SH", "204001"));
    // Type 100041 is only in the refused file, on the good line before the bad one.
    EXPECT_FALSE(CSingletonT<StockTypeCenter>::instance()->isTypedStock(100041, "SH", "204001"));
    EXPECT_EQ(repoDays(), 1) << "the calendar stays";
  }

  // When the whole folder is absent, the instruments file is the one the error names.
  data.folder = folder_ + "/missing";
  EXPECT_EQ(loadDataFolder(data).errorMsg(),
            folder_ + "/missing/instruments.csv: cannot open the file: No such file or directory");
}

// A reload never destroys the calculator a host keeps: the kept object
// answers from the new calendar once a load asks to replace, and a load
// that does not ask is refused, naming what was loaded.
TEST_F(DataFolderTest, AKeptCalculatorAnswersFromTheDataOfAReplacingReload) {
  // Fetched before any load, as a host might do; the loads below must reach this same object.
  SCalcOverdue* const kept = CSingletonT<SCalcOverdue>::instance();
  DataFolder data;
  data.folder = folder_;
  data.replace = true;
  ASSERT_TRUE(loadDataFolder(data).isSuccess());
  EXPECT_EQ(kept->getCapOccupationDaysBycode("SH", "204001", "20240208"), 1);

  // With 02-09 a trade date the answer turns from 1 to 3, so each answer tells which calendar is
  // in use.
  write("calendar.txt", "2024-02-08\n2024-02-09\n2024-02-12\n");
  data.replace = false;
  const TTError refused = loadDataFolder(data);
  EXPECT_EQ(refused.errorID(), load_data_folder::kDataAlreadyLoaded);
  EXPECT_EQ(refused.errorMsg(), "data are loaded already from " + folder_ + "/instruments.csv, " + folder_ +
                                    "/stocktypes.csv and " + folder_ +
                                    "/calendar.txt; a load that replaces them must ask to");
  // The new calendar is on disk already, but the refused load has not taken it.
  EXPECT_EQ(kept->getCapOccupationDaysBycode("SH", "204001", "20240208"), 1);

  data.replace = true;
  ASSERT_TRUE(loadDataFolder(data).isSuccess());
  EXPECT_EQ(CSingletonT<SCalcOverdue>::instance(), kept);
  // Settled on 02-09 and repaid on 02-12, three days later, and answered by the pointer taken
  // before the first load.
  EXPECT_EQ(kept->getCapOccupationDaysBycode("SH", "204001", "20240208"), 3);
}

// The trade date as a person writes it; anything else refuses the load,
// naming the text, and changes nothing.
TEST_F(DataFolderTest, TheTradeDateIsReadInEitherFormOrRefused) {
  const struct {
    // With dashes, month and day need two digits each, so "2024-2-8" is refused. "20240230" has
    // the right form but is no real day, and a trailing blank is not trimmed.
    const char* given;
    const char* set;  // empty: refused
  } cases[] = {
      {"20240208", "20240208"}, {"2024-02-08", "20240208"}, {"2024-2-8", ""}, {"20240230", ""},
      {"2024020", ""},          {"2024-02-08 ", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.given);
    // Leaves the data center null, which is what lets the null check below show that a refused
    // load published nothing.
    SetUp();
    DataFolder data;
    data.folder = folder_;
    data.replace = true;
    data.tradeDate = c.given;
    LoadedDataFolder loaded;
    const TTError error = loadDataFolder(data, &loaded);
    // True for a case that gives a date; an empty text marks a refusal.
    if (*c.set != 0) {
      ASSERT_TRUE(error.isSuccess()) << error.errorMsg();
      EXPECT_EQ(TraderCenter::instance()->getDataCenter()->getCurrentTradeDate(), c.set);
    } else {
      EXPECT_EQ(error.errorID(), load_data_folder::kBadTradeDate);
      // Looks for the text with its quotes, so the trailing blank of the last case must show too.
      EXPECT_NE(error.errorMsg().find(std::string("'") + c.given + "'"), std::string::npos) << error.errorMsg();
      EXPECT_FALSE(TraderCenter::instance()->getDataCenter());
    }
  }
}

// No folder: the installed data (the source tree's in a build tree).
TEST_F(DataFolderTest, AnEmptyFolderLoadsTheInstalledData) {
  // The folder name is left unset; the files SetUp wrote in the test's folder are not the ones
  // expected here.
  DataFolder data;
  data.replace = true;
  LoadedDataFolder loaded;
  ASSERT_TRUE(loadDataFolder(data, &loaded).isSuccess());
  EXPECT_EQ(loaded.registry, installedDataFolder() + "/stocktypes.csv");
  EXPECT_TRUE(fs::exists(installedDataFolder() + "/calendar.txt"));
}

}  // namespace
}  // namespace ttservice

namespace ttservice {
namespace {

// The bundled venues over the test's calendar: every market code of a venue
// answers from it, cut at the venue's first day; a market without one keeps
// the empty answers, and the venues are published for the library's questions.
TEST_F(DataFolderTest, TheVenuesBesideTheCalendarAnswerForEveryMarketCodeOfAVenue) {
  fs::copy_file(TTSERVICE_DATA_DIR "/venues.csv", folder_ + "/venues.csv");
  fs::copy_file(TTSERVICE_DATA_DIR "/sessions.csv", folder_ + "/sessions.csv");
  // Two dates lie on either side of BJ's first day, 2021-11-15, and two enclose the Spring
  // Festival closure.
  write("calendar.txt", "2021-11-12\n2021-11-15\n2024-02-08\n2024-02-19\n");
  LoadedDataFolder loaded;
  DataFolder data;
  data.replace = true;
  data.folder = folder_;
  ASSERT_TRUE(loadDataFolder(data, &loaded).isSuccess());
  EXPECT_EQ(loaded.venues, folder_ + "/venues.csv");
  EXPECT_EQ(loaded.sessions, folder_ + "/sessions.csv");
  EXPECT_EQ(currentVenues(), loaded.venueTable);
  // The pointer returned is a temporary, but the trader center keeps its own, so the reference
  // stays valid while no other load replaces the center.
  IDataCenter& center = *TraderCenter::instance()->getDataCenter();
  struct Case {
    const char* market;
    const char* date;
    bool tradeDate;
  };
  // BJ and SH differ on 20211112, which shows that the cut belongs to the venue and not to the
  // calendar. HKFE is false on a day the calendar has, and a date of seven digits is false, not an
  // error.
  const Case cases[] = {
      {"SHFE", "20240208", true}, {"SF", "20240209", false},   {"DCE", "20240219", true},
      {"ZF", "20240219", true},   {"BJ", "20211112", false},   {"BJ", "20211115", true},
      {"SH", "20211112", true},   {"HKFE", "20240208", false}, {"SHFE", "2024020", false},
  };
  for (const Case& c : cases) EXPECT_EQ(center.isTradeDate(c.market, c.date), c.tradeDate) << c.market << " " << c.date;
  // Three of the calendar's four dates: 2021-11-12 is before the venue's first day.
  EXPECT_EQ(center.getTradeDates("BJ"), (IDataCenter::TextList{"20211115", "20240208", "20240219"}));
  EXPECT_EQ(center.getTradeDates("HKFE"), IDataCenter::TextList{});
  EXPECT_EQ(center.getTradeDates("SZ").size(), 4U);
}

TEST_F(DataFolderTest, ABadSessionsLineLoadsNothing) {
  // Good venues go with the bad sessions, so the refusal can come only from the sessions line.
  fs::copy_file(TTSERVICE_DATA_DIR "/venues.csv", folder_ + "/venues.csv");
  write("sessions.csv", "venue,group,codes,when,phase,start,end,from,until,source\nSHFE,x,cu,day,x,09:00,10:00,,,s\n");
  DataFolder data;
  data.replace = true;
  data.folder = folder_;
  EXPECT_NE(loadDataFolder(data).errorMsg().find("sessions.csv:2: phase 'x'"), std::string::npos);
  // SetUp left no center, so null means the refused load published none.
  EXPECT_EQ(TraderCenter::instance()->getDataCenter(), nullptr);
}

}  // namespace
}  // namespace ttservice
