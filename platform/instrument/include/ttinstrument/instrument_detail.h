#ifndef TTINSTRUMENT_INSTRUMENT_DETAIL_H_
#define TTINSTRUMENT_INSTRUMENT_DETAIL_H_

#include <cstdint>
#include <string>

namespace ttservice {

// The data centre's record of one instrument: what the market rules read
// about it. Shared through boost::shared_ptr; readers only read it.
struct InstrumentDetail {
  std::string market;  // market code, as "SH" or "SHFE"
  std::string code;    // instrument code within the market
  std::string name;    // display name

  // Shares per lot where a market takes the unit per instrument. 1, not 0,
  // by default, so that a quantity can always be stepped.
  std::int32_t tradeUnit = 1;
  std::int32_t stateCode = 0;       // trading state: -1 to -4 mark particular states
  std::string stateDate;            // yyyymmdd the state was set
  std::string eventDate;            // compared with the current trade date
  std::string expireDate;           // yyyymmdd, or an eight-character class code below 19700000
  std::int32_t markCount = 0;       // how many marks the instrument carries
  std::string deliveryDate;         // futures: yyyymmdd of delivery
  std::int32_t futureCategory = 0;  // futures: category 1 to 5, 0 for none
  std::int32_t futureGroup = 0;     // futures: group 1 to 5, 0 for none
};

}  // namespace ttservice

#endif  // TTINSTRUMENT_INSTRUMENT_DETAIL_H_
