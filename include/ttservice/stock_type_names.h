#ifndef TTSERVICE_STOCK_TYPE_NAMES_H_
#define TTSERVICE_STOCK_TYPE_NAMES_H_

// What the public stock types mean, in words, for people and tools that show
// the numbers of isTypedStock.

#include <string>

#include "ttservice/export.h"

namespace ttservice {

// A short label of the public stock type, as "ST share" for 1011: empty for
// an undefined type, and for a defined one whose rule alone says what it is
// (see stockTypeRule).
TTSERVICE_EXPORT std::string stockTypeLabel(int type);

// The rule of the public stock type in words, as
// `registry 100003 and name starts with "ST"` for 1011, written from the very
// condition isTypedStock evaluates. Empty for an undefined type.
TTSERVICE_EXPORT std::string stockTypeRule(int type);

}  // namespace ttservice

#endif  // TTSERVICE_STOCK_TYPE_NAMES_H_
