#ifndef TTSTRUCTS_MANAGEMENT_RECORDS_H_
#define TTSTRUCTS_MANAGEMENT_RECORDS_H_

#include "ttstructs/institution_record.h"

namespace ttservice {

// The management records. Each has its own structure number (kStructId) and
// a process-wide descriptor (structDes()); a default-constructed record has
// that structure and institution 0.

// A product.
class CProduct : public CInstitutionRecord {
 public:
  static const int kStructId = 564;
  CProduct();
  static const StructDes& structDes();
};

// A category.
class CCategoryInfo : public CInstitutionRecord {
 public:
  static const int kStructId = 614;
  CCategoryInfo();
  static const StructDes& structDes();
};

// An account group.
class CAccountGroup : public CInstitutionRecord {
 public:
  static const int kStructId = 625;
  CAccountGroup();
  static const StructDes& structDes();
};

// A product group.
class CProductGroup : public CInstitutionRecord {
 public:
  static const int kStructId = 651;
  CProductGroup();
  static const StructDes& structDes();
};

// A managed account.
class CItsmAccountInfo : public CInstitutionRecord {
 public:
  static const int kStructId = 12203;
  CItsmAccountInfo();
  static const StructDes& structDes();
};

// An instrument fee setting.
class CItsmInstrumentFeeBasicInfo : public CInstitutionRecord {
 public:
  static const int kStructId = 12236;
  CItsmInstrumentFeeBasicInfo();
  static const StructDes& structDes();
};

// A risk-control approval.
class CItsmRcApprovalInfo : public CInstitutionRecord {
 public:
  static const int kStructId = 12244;
  CItsmRcApprovalInfo();
  static const StructDes& structDes();
};

// A manager.
class CItsmManagerInfo : public CInstitutionRecord {
 public:
  static const int kStructId = 12247;
  CItsmManagerInfo();
  static const StructDes& structDes();
};

// A risk-control template.
class CItsmRcTemplate : public CInstitutionRecord {
 public:
  static const int kStructId = 12253;
  CItsmRcTemplate();
  static const StructDes& structDes();
};

// A authority template.
class CItsmAuthTemplate : public CInstitutionRecord {
 public:
  static const int kStructId = 12321;
  CItsmAuthTemplate();
  static const StructDes& structDes();
};

// A risk-control template group.
class CItsmRcTemplateGroup : public CInstitutionRecord {
 public:
  static const int kStructId = 12373;
  CItsmRcTemplateGroup();
  static const StructDes& structDes();
};

// A dynamic index.
class CDynamicIndexInfo : public CInstitutionRecord {
 public:
  static const int kStructId = 12400;
  CDynamicIndexInfo();
  static const StructDes& structDes();
};

}  // namespace ttservice

#endif  // TTSTRUCTS_MANAGEMENT_RECORDS_H_
