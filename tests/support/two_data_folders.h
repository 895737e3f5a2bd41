#ifndef TTSERVICE_TESTS_SUPPORT_TWO_DATA_FOLDERS_H_
#define TTSERVICE_TESTS_SUPPORT_TWO_DATA_FOLDERS_H_

// Two small data folders whose answers differ in every part a load brings,
// so that an answer mixing two loads shows: in B, 2024's Wednesdays are no
// trade dates, SH 204001 is a 7-day repo (a 1-day one in A) and HGT 00700 is
// of registry type 124 with a trade unit of 500 (A: no type, 100). Asked
// with A's rules and B's details, getTradeMinUnit("HGT", "00700") answers
// 500, which neither folder gives. Both hold the bundled venues, whose days
// follow each folder's calendar.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <boost/date_time/gregorian/gregorian.hpp>

#include "ttdatacenter/data_folder.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/i_data_center.h"
#include "ttservice/operation_type.h"
#include "ttservice/stock_type.h"
#include "ttservice/trader_center.h"
#include "ttservice/trading_phase.h"
#include "ttservice/trading_unit.h"
#include "ttservice/venues.h"
#include "ttutils/singleton.h"

namespace ttservice {
namespace testing_folders {

// The weekdays of September and October 2024 outside the closures of
// 2024-09-16/17 and 2024-10-01..07; in B without the Wednesdays.
inline std::string calendarText(bool withoutWednesdays) {
  namespace g = boost::gregorian;
  std::string text;
  for (g::date day(2024, 9, 2); day <= g::date(2024, 10, 31); day += g::days(1)) {
    const int weekday = day.day_of_week();
    if (weekday == 0 || weekday == 6 || (withoutWednesdays && weekday == 3)) continue;
    if (day == g::date(2024, 9, 16) || day == g::date(2024, 9, 17)) continue;
    if (day >= g::date(2024, 10, 1) && day <= g::date(2024, 10, 7)) continue;
    text += g::to_iso_extended_string(day) + "\n";
  }
  return text;
}

// Writes folder A (`b` false) or B under the test's temporary folder.
inline DataFolder writeFolder(bool b) {
  const std::string folder = ::testing::TempDir() + "two_folders_" + std::to_string(::getpid()) + (b ? "_b" : "_a");
  std::filesystem::create_directories(folder);
  std::ofstream(folder + "/stocktypes.csv")
      << (b ? "stock,100044,SH,204001\nstock,124,HGT,00700\n" : "stock,100040,SH,204001\n");
  std::ofstream(folder + "/instruments.csv") << "market,code,name,tradeUnit\n"
                                             << "SH,204001,GC001,1000\n"
                                             << "HGT,00700," << (b ? "B,500" : "A,100") << "\n";
  std::ofstream(folder + "/calendar.txt") << calendarText(b);
  for (const char* name : {"venues.csv", "sessions.csv"}) {
    std::filesystem::copy_file(std::string(TTSERVICE_DATA_DIR) + "/" + name, folder + "/" + name,
                               std::filesystem::copy_options::overwrite_existing);
  }
  DataFolder data;
  data.folder = folder;
  data.tradeDate = "20240926";
  data.replace = true;
  return data;
}

// What the process answers from the loaded data, asked through each part.
struct Answers {
  int repoDays = 0;                                      // the calculator: 1 + rules
  int hgtUnit = 0;                                       // rules over the registry and the details
  bool wednesdayTrades = false;                          // the data centre's calendar
  std::string nextAfterTuesday;                          // the same
  std::string hgtName;                                   // the data centre's details
  std::vector<int> repoTypes;                            // every public type of SH 204001
  bool shfeWednesday = false;                            // the data centre over the venues
  TradingPhase wednesdayPhase = TradingPhase::kUnknown;  // SH 600000 at 10:00 on 2024-09-25: the venues' hours
  bool operator==(const Answers& o) const {
    return repoDays == o.repoDays && hgtUnit == o.hgtUnit && wednesdayTrades == o.wednesdayTrades &&
           nextAfterTuesday == o.nextAfterTuesday && hgtName == o.hgtName && repoTypes == o.repoTypes &&
           shfeWednesday == o.shfeWednesday && wednesdayPhase == o.wednesdayPhase;
  }
  bool operator!=(const Answers& o) const { return !(*this == o); }
};

// SH 600000 at 10:00 Beijing time on Wednesday 2024-09-25.
inline TradingPhase wednesdayPhase() {
  return publishedVenues().read()->phase("SH", "600000", *parseMomentText("2024-09-25 10:00")).phase;
}

inline Answers ask() {
  Answers answers;
  answers.repoDays = CSingletonT<SCalcOverdue>::instance()->getCapOccupationDaysBycode("SH", "204001", "20240926");
  answers.hgtUnit = getTradeMinUnit("HGT", "00700", OPT_BUY);
  answers.repoTypes = stockTypesOf("SH", "204001", "");
  const boost::shared_ptr<IDataCenter> center = TraderCenter::instance()->getDataCenter();
  if (center) {
    answers.wednesdayTrades = center->isTradeDate("SH", "20240925");
    answers.nextAfterTuesday = center->getNextTradeDate("20240924");
    const boost::shared_ptr<InstrumentDetail> detail = center->getInstrumentDetail("HGT", "00700");
    answers.hgtName = detail ? detail->name : "";
    answers.shfeWednesday = center->isTradeDate("SHFE", "20240925");
  }
  answers.wednesdayPhase = wednesdayPhase();
  return answers;
}

}  // namespace testing_folders
}  // namespace ttservice

#endif  // TTSERVICE_TESTS_SUPPORT_TWO_DATA_FOLDERS_H_
