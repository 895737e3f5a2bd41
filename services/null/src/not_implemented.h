#ifndef TTSERVICE_SERVICES_NULL_SRC_NOT_IMPLEMENTED_H_
#define TTSERVICE_SERVICES_NULL_SRC_NOT_IMPLEMENTED_H_

#include "ttutils/tt_error.h"

namespace ttservice {

// Error identifier of an operation that a null service does not perform.
constexpr int kNotImplemented = -1;

// The error a null service answers where success would claim that work was
// done (a task started, an order checked, a volume frozen).
inline TTError notImplemented(const char* operation) {
  return TTError(kNotImplemented, std::string(operation) + " is not implemented");
}

}  // namespace ttservice

#endif  // TTSERVICE_SERVICES_NULL_SRC_NOT_IMPLEMENTED_H_
