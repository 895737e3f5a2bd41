#ifndef TTSERVICE_SRC_RULES_CLASS_DIGIT_H_
#define TTSERVICE_SRC_RULES_CLASS_DIGIT_H_

#include <boost/shared_ptr.hpp>

#include "ttinstrument/instrument_detail.h"

namespace ttservice {

// True when the detail's expireDate is a class code whose eighth character
// is `digit`. The caller makes sure the detail exists.
bool classDigit(const boost::shared_ptr<InstrumentDetail>& detail, char digit);

}  // namespace ttservice

#endif  // TTSERVICE_SRC_RULES_CLASS_DIGIT_H_
