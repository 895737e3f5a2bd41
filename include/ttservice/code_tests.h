#ifndef TTSERVICE_CODE_TESTS_H_
#define TTSERVICE_CODE_TESTS_H_

// Small tests on instrument codes and values that the client's modules call
// directly. All are pure, allocate nothing and never fail.

#include <string>

#include "ttservice/export.h"

namespace ttservice {

struct CValueRange;

// True when `text` is a class code (exactly eight characters, first "1",
// leading number below 19700000, so never a date of 1970 on) whose character
// at `position` (0 to 7) is `character`.
TTSERVICE_EXPORT bool isSpecifiedValue(const std::string& text, int position, char character);

// True when `value` lies in `range`: the lower bound by its kind (4 equal,
// 3 inclusive, -1 none, else exclusive), then the upper bound by its kind,
// each within a tolerance of 0.00001. A null range gives false.
TTSERVICE_EXPORT bool isValueInRange(double value, const CValueRange* range);

// True when a futures code names an option on one of the listed products:
// it begins with "CF", "SR", "m", "cu", "au", "IO" or "HO" and holds a "C"
// or a "P" from its third character on. Otherwise the part after its first
// '&' from the third character on is tested the same way, and so on; only
// the last leg reached decides. Legs are walked in a loop, so a long
// combination needs no deep call chain.
TTSERVICE_EXPORT bool isFtOptionInstrument(const std::string& code);

}  // namespace ttservice

#endif  // TTSERVICE_CODE_TESTS_H_
