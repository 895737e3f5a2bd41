#ifndef TTSERVICE_SRC_RULES_CLASS_DIGIT_H_
#define TTSERVICE_SRC_RULES_CLASS_DIGIT_H_

#include "ttinstrument/instrument_detail.h"

namespace ttservice {

// True when the detail's expireDate is a class code whose eighth character
// is `digit`.
bool classDigit(const InstrumentDetail& detail, char digit);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_CLASS_DIGIT_H_
