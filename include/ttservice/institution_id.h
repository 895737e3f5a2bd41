#ifndef TTSERVICE_INSTITUTION_ID_H_
#define TTSERVICE_INSTITUTION_ID_H_

#include <boost/shared_ptr.hpp>

#include "ttservice/export.h"

namespace ttservice {

class IData;

// The institution identifier of a management record (product, account,
// risk-control template and the others), read from its concrete class as
// recognised by its structure number. Returns -2 for an empty pointer, a
// structure that is not a management record's, or a record whose class does
// not match its structure number. Never throws.
TTSERVICE_EXPORT int getInstitutionIdFromIData(boost::shared_ptr<IData> data);

}  // namespace ttservice

#endif  // TTSERVICE_INSTITUTION_ID_H_
