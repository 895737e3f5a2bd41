#ifndef TTSERVICE_I_CREATOR_CENTER_H_
#define TTSERVICE_I_CREATOR_CENTER_H_

#include <boost/shared_ptr.hpp>

#include "ttservice/export.h"

namespace ttservice {

class IData;
class CAccountInfo;

// The record factory: creates empty records of the client's structures, so
// that modules need not know the concrete record classes. Registered with
// TraderCenter::setCreatorCenter from a shared pointer to the concrete object
// (there is no virtual destructor). Copyable; copies share nothing.
class TTSERVICE_EXPORT ICreatorCenter {
 public:
  // A new empty record of the structure number, or empty when unknown.
  virtual boost::shared_ptr<IData> createData(int structId) = 0;
  // A new empty account of the account type, or empty when unknown.
  virtual boost::shared_ptr<CAccountInfo> createAccount(int accountType) = 0;
};

}  // namespace ttservice

#endif  // TTSERVICE_I_CREATOR_CENTER_H_
