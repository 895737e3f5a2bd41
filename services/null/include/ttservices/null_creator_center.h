#ifndef TTSERVICES_NULL_CREATOR_CENTER_H_
#define TTSERVICES_NULL_CREATOR_CENTER_H_

#include "ttservice/i_creator_center.h"

namespace ttservice {

// A record factory that creates nothing: every operation answers an empty pointer.
class NullCreatorCenter : public ICreatorCenter {
 public:
  // Unlike the interface, virtual: a module may own its service through a
  // pointer to this class.
  virtual ~NullCreatorCenter() = default;

  boost::shared_ptr<IData> createData(int structId) override;
  boost::shared_ptr<CAccountInfo> createAccount(int accountType) override;
};

}  // namespace ttservice

#endif  // TTSERVICES_NULL_CREATOR_CENTER_H_
