#ifndef TTSERVICE_TTSERVICE_H_
#define TTSERVICE_TTSERVICE_H_

// Umbrella header: the whole public interface of the trader base library.
#include "ttservice/export.h"
#include "ttservice/calc_overdue.h"
#include "ttservice/operation_type.h"

#endif  // TTSERVICE_TTSERVICE_H_
