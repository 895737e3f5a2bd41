/*
 * Tests how getInstitutionIdFromIData finds the institution id of a record. The id comes from the
 * member m_nInstitutionId when the record has both a management structure number and the class
 * that belongs to it; otherwise the answer is -2. A table pairs the structure numbers with
 * factories for their classes, and the tests loop over it with right and wrong classes.
 */
#include "ttservice/institution_id.h"

#include <functional>

#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ttstructs/account_info.h"
#include "ttstructs/management_records.h"

namespace ttservice {
namespace {

// Each management record class with the structure number that names it.
struct RecordRow {
  int structId;
  std::function<boost::shared_ptr<CInstitutionRecord>()> make;
};

template <class Record>
RecordRow row(int structId) {
  // The result converts to a pointer to CInstitutionRecord, so a class can have a row only if it
  // derives from that base.
  return {structId, [] { return boost::make_shared<Record>(); }};
}

const RecordRow kRecords[] = {
    row<CProduct>(564),
    row<CCategoryInfo>(614),
    row<CAccountGroup>(625),
    row<CProductGroup>(651),
    row<CItsmAccountInfo>(12203),
    row<CItsmInstrumentFeeBasicInfo>(12236),
    row<CItsmRcApprovalInfo>(12244),
    row<CItsmManagerInfo>(12247),
    row<CItsmRcTemplate>(12253),
    row<CItsmAuthTemplate>(12321),
    row<CItsmRcTemplateGroup>(12373),
    row<CDynamicIndexInfo>(12400),
};

TEST(InstitutionId, EmptyPointer) { EXPECT_EQ(getInstitutionIdFromIData(IDataPtr()), -2); }

TEST(InstitutionId, EachRecordClassGivesItsMember) {
  for (const RecordRow& r : kRecords) {
    auto record = r.make();
    ASSERT_EQ(record->getStructDes().m_nId, r.structId);
    // Zero and negative ids come back as stored, so a negative result alone does not mean failure.
    for (int stored : {77, 0, -5}) {
      record->m_nInstitutionId = stored;
      EXPECT_EQ(getInstitutionIdFromIData(record), stored) << r.structId;
    }
    // The field of the same meaning is not what is read.
    record->setData(CInstitutionRecord::kInstitutionIdField, 12345);
    // The member still holds -5, the last value of the loop above, although the field now says
    // 12345.
    EXPECT_EQ(getInstitutionIdFromIData(record), -5) << r.structId;
  }
}

// A record of another class that claims a management structure number.
class Impostor : public IData {
 public:
  explicit Impostor(const StructDes& des) : IData(des) {}
  // Same member name, but in a class unrelated to CInstitutionRecord: a cast that trusted the
  // number alone would read the wrong memory.
  int m_nInstitutionId = 77;
};

TEST(InstitutionId, MatchingNumberOnTheWrongClass) {
  for (const RecordRow& r : kRecords) {
    StructDes des;
    des.m_nId = r.structId;
    EXPECT_EQ(getInstitutionIdFromIData(boost::make_shared<Impostor>(des)), -2) << r.structId;
    EXPECT_EQ(getInstitutionIdFromIData(boost::make_shared<IData>(des)), -2) << r.structId;
  }
  // Another management class under the product's number.
  StructDes product;
  product.m_nId = 564;
  EXPECT_EQ(getInstitutionIdFromIData(boost::make_shared<Impostor>(product)), -2);
}

TEST(InstitutionId, UnknownStructure) {
  EXPECT_EQ(getInstitutionIdFromIData(boost::make_shared<CAccountInfo>()), -2);
  EXPECT_EQ(getInstitutionIdFromIData(boost::make_shared<IData>()), -2);
}

}  // namespace
}  // namespace ttservice
