#ifndef TTSTRUCTS_INSTITUTION_RECORD_H_
#define TTSTRUCTS_INSTITUTION_RECORD_H_

#include "ttrecord/i_data.h"

namespace ttservice {

// Base of the management records that belong to an institution. The
// institution identifier is a plain member, read directly by its users;
// it is not one of the record's fields.
class CInstitutionRecord : public IData {
 public:
  // Field ids that every management record's structure describes.
  enum Field { kId = 1, kName = 2, kInstitutionIdField = 3 };

  // The institution the record belongs to (0 until set).
  int m_nInstitutionId = 0;

 protected:
  explicit CInstitutionRecord(const StructDes& des) : IData(des) {}
};

}  // namespace ttservice

#endif  // TTSTRUCTS_INSTITUTION_RECORD_H_
