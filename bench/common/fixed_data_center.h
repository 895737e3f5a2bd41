#ifndef TTSERVICE_BENCH_COMMON_FIXED_DATA_CENTER_H_
#define TTSERVICE_BENCH_COMMON_FIXED_DATA_CENTER_H_

#include <map>
#include <string>
#include <string_view>
#include <utility>

#include <boost/shared_ptr.hpp>

#include "ttinstrument/instrument_detail.h"
#include "ttservices/null_data_center.h"

namespace ttservice {

// A data centre whose details are fixed before any thread asks: reads take
// no lock, and each instrument has a detail object of its own whose reference
// count sits on cache lines no other instrument's data shares. So what the
// benchmarks see is the library's own cost, and two threads asking about two
// instruments share nothing in it.
class FixedDataCenter : public NullDataCenter {
 public:
  // Set-up only: not while other threads read.
  boost::shared_ptr<InstrumentDetail> add(const std::string& market, const std::string& code);
  void setCurrentTradeDate(std::string date) override { tradeDate_ = std::move(date); }

  boost::shared_ptr<InstrumentDetail> getInstrumentDetail(std::string market, std::string code) override;
  std::string getCurrentTradeDate() override { return tradeDate_; }

 private:
  struct KeyLess {
    using is_transparent = void;
    template <typename A, typename B>
    bool operator()(const A& a, const B& b) const {
      return std::pair<std::string_view, std::string_view>(a.first, a.second) <
             std::pair<std::string_view, std::string_view>(b.first, b.second);
    }
  };
  std::map<std::pair<std::string, std::string>, boost::shared_ptr<InstrumentDetail>, KeyLess> details_;
  std::string tradeDate_;
};

}  // namespace ttservice

#endif  // TTSERVICE_BENCH_COMMON_FIXED_DATA_CENTER_H_
