// Loads the bundled data (the stock-type registry, the instrument details and
// the trade calendar) with one call and prints what the market rules answer
// for a share, an ST share, a convertible bond and a repo.
//   answers DATA_FOLDER      e.g. <prefix>/share/ttservice/data
#include <iostream>
#include <optional>
#include <string>

#include "ttdatacenter/data_folder.h"
#include "ttservice/ttservice.h"
#include "ttutils/gbk_text.h"

namespace {

struct Instrument {
  const char* role;
  const char* market;
  const char* code;
};

// The name the details give, as the rules read it.
std::string nameOf(const ttservice::LoadedDataFolder& data, const Instrument& instrument) {
  const auto detail = data.dataCenter->getInstrumentDetail(instrument.market, instrument.code);
  return detail ? detail->name : std::string();
}

// The library's texts are GBK; this program prints UTF-8.
std::string utf8(const std::string& gbk) {
  std::string text;
  std::string error;
  return utils::gbkToUtf8(gbk, text, &error) ? text : "(" + error + ")";
}

void printAnswers(const ttservice::LoadedDataFolder& data, const Instrument& i, const std::string& tradeDate) {
  const std::string name = nameOf(data, i);
  std::cout << i.role << ": " << i.market << " " << i.code << " " << name << "\n  stock types:";
  for (const int type : ttservice::definedStockTypes()) {
    if (ttservice::isTypedStock(type, i.market, i.code, name)) std::cout << ' ' << type;
  }
  std::cout << "\n  trade min unit " << ttservice::getTradeMinUnit(i.market, i.code, ttservice::OPT_BUY)
            << ", ui min unit " << ttservice::getUiMinUnit(i.market, i.code, true) << ", board lot "
            << ttservice::getStockTradeUnit(i.market, i.code) << ", counted in "
            << utf8(ttservice::getStockUnit(i.market, i.code)) << '\n';
  const int days = ttservice::CSingletonT<ttservice::SCalcOverdue>::instance()->getCapOccupationDaysBycode(
      i.market, i.code, tradeDate);
  if (days > 0) std::cout << "  capital occupied " << days << " days when traded on " << tradeDate << '\n';
}

// The calendar's official span (the exchange's published dates) and the
// provisional one after it (the holiday rules, the notice not out yet).
void printSpans(const ttservice::TradeCalendar& calendar, const ttservice::LoadedDataFolder& data) {
  const std::optional<ttservice::TradeCalendar::Span> official = calendar.officialSpan();
  const std::optional<ttservice::TradeCalendar::Span> provisional = calendar.provisionalSpan();
  if (!official) {
    std::cout << "trade calendar: no trade date\n";
    return;
  }
  std::cout << "trade calendar: official " << official->first.iso() << " to " << official->last.iso();
  if (provisional) {
    std::cout << ", provisional " << provisional->first.iso() << " to " << provisional->last.iso() << " ("
              << data.provisionalCalendar << ")";
  }
  std::cout << '\n';
}

}  // namespace

int main(int argc, char** argv) {
  // The installed data by default: the build names it from the CMake
  // package's ttservice_DATA_DIR or pkg-config's datadir.
#ifdef ANSWERS_DATA_DIR
  const char* const defaultFolder = ANSWERS_DATA_DIR;
#else
  const char* const defaultFolder = nullptr;
#endif
  if (argc > 2 || (argc == 1 && defaultFolder == nullptr)) {
    std::cerr << "usage: answers DATA_FOLDER\n";
    return 2;
  }
  ttservice::DataFolder folder;
  folder.folder = argc == 2 ? argv[1] : defaultFolder;
  // The Friday before the National Day closure of 2024: the repo's money
  // comes back only after the holiday.
  folder.tradeDate = "20240927";
  ttservice::LoadedDataFolder data;
  const ttservice::TTError error = ttservice::loadDataFolder(folder, &data);
  if (!error.isSuccess()) {
    std::cerr << "answers: " << error.errorMsg() << '\n';
    return 1;
  }
  std::cout << "loaded " << data.registry << ", " << data.details << ", " << data.calendar << '\n';
  printSpans(*data.tradeCalendar, data);
  const Instrument instruments[] = {
      {"share", "SH", "600000"},
      {"ST share (an invented code)", "SZ", "000X01"},
      {"convertible bond", "SH", "113050"},
      {"1-day repo", "SH", "204001"},
  };
  for (const Instrument& instrument : instruments) printAnswers(data, instrument, folder.tradeDate);
  return 0;
}
