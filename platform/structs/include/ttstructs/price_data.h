#ifndef TTSTRUCTS_PRICE_DATA_H_
#define TTSTRUCTS_PRICE_DATA_H_

#include "ttrecord/i_data.h"

namespace ttservice {

// One quote of an instrument, as a quote subscription delivers it.
class CPriceData : public IData {
 public:
  static const int kStructId = 501;
  // Field ids of the quote's structure.
  enum Field { kMarket = 1, kCode = 2, kLastPrice = 3, kVolume = 4, kBidPrice = 5, kAskPrice = 6, kTime = 7 };

  CPriceData();
  // The structure descriptor shared by every quote record.
  static const StructDes& structDes();
};

}  // namespace ttservice

#endif  // TTSTRUCTS_PRICE_DATA_H_
