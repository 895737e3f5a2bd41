// The text, key and BSON forms of a record.
#include <boost/make_shared.hpp>
#include <gtest/gtest.h>

#include "ttstructs/account_info.h"
#include "ttstructs/management_records.h"

namespace ttservice {
namespace {

// A product with described fields, an undescribed one, a list and a sub-record.
boost::shared_ptr<CProduct> sampleProduct() {
  auto product = boost::make_shared<CProduct>();
  product->setData(CInstitutionRecord::kId, std::string("P001"));
  product->setData(CInstitutionRecord::kName, std::string("Alpha"));
  // Fields 9 to 13 have no description in this record, so both forms label them by number, while
  // id and name appear by name.
  product->setData(9, std::vector<int>{1, 2});
  auto group = boost::make_shared<CProductGroup>();
  group->setData(CInstitutionRecord::kId, std::string("G1"));
  product->setData(10, group);
  // A null record pointer is still a stored field: it is written as null, not left out.
  product->setData(11, IDataPtr());
  // 2^40 does not fit in 32 bits, so a narrowing on the way to either form would change the
  // expected 1099511627776.
  product->setData(12, std::int64_t(1) << 40);
  product->setData(13, true);
  return product;
}

TEST(RecordForms, ToString) {
  EXPECT_EQ(sampleProduct()->toString(),
            "CProduct{id=\"P001\", name=\"Alpha\", 9=[1, 2], 10=CProductGroup{id=\"G1\"}, 11=null, "
            "12=1099511627776, 13=true}");
  EXPECT_EQ(IData().toString(), "IData{}");
}

TEST(RecordForms, ToBson) {
  EXPECT_EQ(sampleProduct()->toBson().jsonString(),
            "{ \"id\" : \"P001\", \"name\" : \"Alpha\", \"9\" : [ 1, 2 ], \"10\" : { \"id\" : \"G1\" }, "
            "\"11\" : null, \"12\" : 1099511627776, \"13\" : true }");
  EXPECT_TRUE(IData().toBson().isEmpty());
}

TEST(RecordForms, TextThatIsNotUtf8BecomesBinary) {
  IData record;
  // 0xb9 is a continuation byte in UTF-8 and cannot begin a character, so this string cannot be
  // stored as BSON text.
  record.setData(1, std::string("\xb9\xc9"));  // a GBK character
  const std::string json = record.toBson().jsonString();
  EXPECT_NE(json.find("$binary"), std::string::npos) << json;
}

TEST(RecordForms, KeyJoinsTheKeyFields) {
  CAccountInfo account;
  // The account is set before the broker, yet the key puts the broker first: its order does not
  // follow the order of setting.
  account.setData(CAccountInfo::kAccountId, std::string("A9"));
  account.setData(CAccountInfo::kBrokerId, std::string("B1"));
  EXPECT_EQ(account.getKey(), "500|B1|A9");
  EXPECT_EQ(sampleProduct()->getKey(), "564|P001");
  // With no key fields to join, the key is the leading number alone, without a separator.
  EXPECT_EQ(IData().getKey(), "0");
}

}  // namespace
}  // namespace ttservice
