#ifndef TTINSTRUMENT_VALUE_RANGE_H_
#define TTINSTRUMENT_VALUE_RANGE_H_

#include <cstdint>

namespace ttservice {

// A range of values with a kind per bound: 4 the value must equal the lower
// bound, 3 inclusive, -1 no bound, any other kind exclusive.
struct CValueRange {
  double m_dMin = 0.0;
  std::int32_t m_nMinType = -1;
  double m_dMax = 0.0;
  std::int32_t m_nMaxType = -1;
};

}  // namespace ttservice

#endif  // TTINSTRUMENT_VALUE_RANGE_H_
