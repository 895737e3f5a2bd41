/*
 * Finds the institution identifier of a generic record by looking up its structure number in a
 * table whose rows each pair a number with the reader for one record class, with -2 as the common
 * answer for a null record, an unlisted number or a failed cast.
 */
#include "ttservice/institution_id.h"

#include <boost/pointer_cast.hpp>

#include "ttstructs/management_records.h"

namespace ttservice {
namespace {

const int kNoInstitution = -2;

// Reads the identifier when the record really is a Record; -2 otherwise.
template <class Record>
int institutionIdAs(const boost::shared_ptr<IData>& data) {
  // The structure number alone does not decide the read: a record numbered 564 that is not a
  // CProduct casts to null here and yields -2.
  const boost::shared_ptr<Record> record = boost::dynamic_pointer_cast<Record>(data);
  return record ? record->m_nInstitutionId : kNoInstitution;
}

struct InstitutionRow {
  int structId;
  int (*read)(const boost::shared_ptr<IData>&);
};

// Structure number and the class that carries it.
const InstitutionRow kInstitutionRecords[] = {
    {564, &institutionIdAs<CProduct>},
    {614, &institutionIdAs<CCategoryInfo>},
    {625, &institutionIdAs<CAccountGroup>},
    {651, &institutionIdAs<CProductGroup>},
    {12203, &institutionIdAs<CItsmAccountInfo>},
    {12236, &institutionIdAs<CItsmInstrumentFeeBasicInfo>},
    {12244, &institutionIdAs<CItsmRcApprovalInfo>},
    {12247, &institutionIdAs<CItsmManagerInfo>},
    {12253, &institutionIdAs<CItsmRcTemplate>},
    {12321, &institutionIdAs<CItsmAuthTemplate>},
    {12373, &institutionIdAs<CItsmRcTemplateGroup>},
    {12400, &institutionIdAs<CDynamicIndexInfo>},
};

}  // namespace

// NOLINTNEXTLINE(performance-unnecessary-value-param): the contract passes these by value
int getInstitutionIdFromIData(boost::shared_ptr<IData> data) {
  // Must come first, since the next statement dereferences the pointer.
  if (!data) return kNoInstitution;
  const int structId = data->getStructDes().m_nId;
  for (const InstitutionRow& row : kInstitutionRecords) {
    if (row.structId == structId) return row.read(data);
  }
  return kNoInstitution;
}

}  // namespace ttservice
