#ifndef TTSTRUCTS_ACCOUNT_INFO_H_
#define TTSTRUCTS_ACCOUNT_INFO_H_

#include "ttrecord/i_data.h"

namespace ttservice {

// A trading account: the account on whose behalf a gateway request is made.
// Its fields live in the record (see the field ids); the class exists so
// that interfaces can ask for an account rather than any record.
class CAccountInfo : public IData {
 public:
  static const int kStructId = 500;
  // Field ids of the account's structure.
  enum Field { kAccountId = 1, kAccountName = 2, kBrokerId = 3, kAccountType = 4 };

  CAccountInfo();
  // The structure descriptor shared by every account record.
  static const StructDes& structDes();
};

}  // namespace ttservice

#endif  // TTSTRUCTS_ACCOUNT_INFO_H_
