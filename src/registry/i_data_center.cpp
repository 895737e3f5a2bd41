#include "ttservice/i_data_center.h"

namespace ttservice {

// Out of line so that the signals are created and destroyed by this library.
IDataCenter::IDataCenter() = default;
IDataCenter::~IDataCenter() = default;

}  // namespace ttservice
