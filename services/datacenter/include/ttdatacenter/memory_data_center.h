#ifndef TTDATACENTER_MEMORY_DATA_CENTER_H_
#define TTDATACENTER_MEMORY_DATA_CENTER_H_

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <boost/shared_ptr.hpp>

#include "ttdatacenter/csv_reader.h"
#include "ttinstrument/instrument_detail.h"
#include "ttservice/instrument_detail_lender.h"
#include "ttservice/trade_calendar.h"
#include "ttservice/venues.h"
#include "ttservices/null_data_center.h"
#include "ttutils/load_errors.h"
#include "ttutils/loaded_generation.h"
#include "ttutils/tt_error.h"

namespace ttservice {

// A data centre that keeps instrument details, the current trade date and
// the trade calendar in memory, filled by calls or from a CSV file. Every
// other operation keeps the do-nothing answers of NullDataCenter. Any number
// of threads may read while another fills it: each change builds the
// contents aside and publishes them whole, and a read answers from the
// contents current when it starts, taking no lock. The data centre the
// data-folder loader registers answers from the loaded generation instead
// (followLoadedGeneration). A change copies the map of
// details, so filling detail by detail costs more than one load().
//
// It also lends details (InstrumentDetailLender), which is how the library's
// rules read them: no shared count is bumped per question. The details it
// makes itself (addInstrumentDetail, load) each sit on cache lines of their
// own, so that a thread that does copy one's shared pointer writes no line
// that holds another instrument. A subclass that overrides
// getInstrumentDetail overrides lendDetail alike.
class __attribute__((visibility("default"))) MemoryDataCenter : public NullDataCenter, public InstrumentDetailLender {
 public:
  // Error identifiers of load() (ttutils/load_errors.h lists every loader's).
  static constexpr int kFileUnreadable = load_errors::kFileUnreadable;  // the file cannot be opened or read
  static constexpr int kFileMalformed = load_errors::kFileMalformed;    // a line is refused

  MemoryDataCenter();
  ~MemoryDataCenter();

  // The detail of (market, code), or empty when none is held.
  boost::shared_ptr<InstrumentDetail> getInstrumentDetail(std::string market, std::string code) override;
  // Calls `read` with the detail getInstrumentDetail would return, or null,
  // reading through the contents pinned for the call.
  void lendDetail(const std::string& market, const std::string& code, Reader read, void* context) override;
  // Stores the detail of (market, code); an empty pointer removes it.
  void setInstrumentDetail(std::string market, std::string code, boost::shared_ptr<InstrumentDetail> detail) override;
  // The current trade date text, empty until one is set.
  std::string getCurrentTradeDate() override;
  void setCurrentTradeDate(std::string date) override;

  // The trade calendar of the markets "SH" and "SZ" (the two exchanges keep
  // one calendar); null, the default, answers like NullDataCenter. Dates are
  // YYYYMMDD texts in and out; a text that is not a real YYYYMMDD date, or a
  // question without an answer, gives false or the empty text. The calendar's
  // rules hold: its provisional span counts, before its first date no day is
  // a trade date, after its last Monday to Friday are.
  void setTradeCalendar(boost::shared_ptr<const TradeCalendar> calendar);
  boost::shared_ptr<const TradeCalendar> tradeCalendar() const;
  // The venues (ttservice/venues.h) whose market codes answer isTradeDate
  // and getTradeDates from their venue's calendar, cut at its first day; a
  // market no venue claims keeps the answers above. Null: none.
  void setVenues(std::shared_ptr<const Venues> venues);
  // The trade date before / after `date`, whatever the market.
  std::string getPrevTradeDate(std::string date) override;
  std::string getNextTradeDate(std::string date) override;
  // False for a market other than "SH" and "SZ" that no venue claims.
  bool isTradeDate(std::string market, std::string date) override;
  // The trade dates of the calendar's official and provisional spans,
  // ascending (a venue's from its first day); empty for a market other than
  // "SH" and "SZ" that no venue claims.
  TextList getTradeDates(std::string market) override;

  // Stores a detail under its own market and code.
  void addInstrumentDetail(const InstrumentDetail& detail);
  // Every detail held, ordered by market, then code.
  std::vector<boost::shared_ptr<InstrumentDetail>> instrumentDetails() const;
  // Forgets every detail.
  void clearInstrumentDetails();

  // Replaces the details with those of a CSV file, read with CsvReader (a
  // byte-order mark, CRLF, quoted fields and header names in any letter case
  // are accepted; blanks around a field are dropped). market and code are
  // required; name, tradeUnit, stateCode, stateDate, eventDate, expireDate,
  // markCount, deliveryDate, futureCategory and futureGroup may be left out
  // and take their defaults; other columns are ignored and, when
  // `ignoredColumns` is given, named there so the caller can warn. A repeated
  // column, a row of the wrong width, a number that is not an optional '-'
  // and decimal digits fitting 32 bits, a repeated instrument, an over-long
  // line or a read error refuses the whole file: the error names the file,
  // the line and the reason, and nothing is loaded. The file is read in
  // `encoding` (see TextEncoding); `found`, when given, says in which.
  TTError load(const std::string& csvPath, std::vector<std::string>* ignoredColumns = nullptr,
               TextEncoding encoding = TextEncoding::kAuto, TextEncoding* found = nullptr);

  // What it holds now, as the part of a loaded generation
  // (LoadedGeneration::kDataCenterContents, ttutils/loaded_generation.h).
  std::shared_ptr<const void> contentsAsGenerationPart() const;
  // From now on answers from the contents of the generation a call pinned,
  // until a change gives it contents of its own: what the data-folder loader
  // does with the data centre it registers.
  void followLoadedGeneration();

 private:
  struct KeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return std::string_view(a.first) < std::string_view(b.first) ||
             (std::string_view(a.first) == std::string_view(b.first) &&
              std::string_view(a.second) < std::string_view(b.second));
    }
  };
  using Key = std::pair<std::string, std::string>;
  using DetailMap = std::map<Key, boost::shared_ptr<InstrumentDetail>, KeyLess>;
  struct Contents {
    DetailMap details;
    std::string currentTradeDate;
    boost::shared_ptr<const TradeCalendar> calendar;
    std::shared_ptr<const Venues> venues;
  };

  // The held detail of (market, code), or null.
  static const InstrumentDetail* find(const Contents& contents, std::string_view market, std::string_view code);
  // Publishes the contents `change` makes of a copy of the current ones.
  void update(const std::function<void(Contents&)>& change);

  std::mutex writer_;  // serialises changes
  OwnOrLoaded<Contents> contents_;
};

}  // namespace ttservice

#endif  // TTDATACENTER_MEMORY_DATA_CENTER_H_
