// Record graphs that a hostile or careless script can build: long chains,
// records that hold themselves, and sharing that multiplies the forms.
#include <functional>
#include <stdexcept>
#include <string>

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>
#include <gtest/gtest.h>

#include "ttstructs/management_records.h"

namespace ttservice {
namespace {

// How one record holds the next: directly in field 1, or in a list in field 2.
typedef std::function<void(IData& holder, const IDataPtr& held)> Link;

const Link kInField = [](IData& holder, const IDataPtr& held) { holder.setData(1, held); };
const Link kInList = [](IData& holder, const IDataPtr& held) { holder.setData(2, IDataVec{held}); };

// `length` products, each holding the one made before it; returns the last.
IDataPtr chainOf(int length, const Link& link, boost::weak_ptr<IData>* first = nullptr) {
  IDataPtr head = boost::make_shared<CProduct>();
  if (first != nullptr) *first = head;
  for (int i = 1; i < length; ++i) {
    IDataPtr next = boost::make_shared<CProduct>();
    link(*next, head);
    head = next;
  }
  return head;
}

// Freeing a chain used to recurse once per record and overflowed the stack
// somewhere past 50,000 records.
TEST(RecordLimits, LongChainsAreFreedWholly) {
  for (const Link& link : {kInField, kInList}) {
    boost::weak_ptr<IData> first;
    IDataPtr head = chainOf(100000, link, &first);
    head.reset();
    EXPECT_TRUE(first.expired());
  }
}

// A chain deeper than the nesting limit: the text form shows 32 records and
// then "...", the BSON form 33 documents and then null, lists or not.
TEST(RecordLimits, DeepChainsStopAtTheNestingLimit) {
  for (const Link& link : {kInField, kInList}) {
    const IDataPtr head = chainOf(40, link);
    const std::string text = head->toString();
    const std::string json = head->toBson().jsonString();
    std::size_t records = 0;
    for (std::size_t at = text.find("CProduct{"); at != std::string::npos; at = text.find("CProduct{", at + 1)) {
      ++records;
    }
    EXPECT_EQ(records, 32u);
    EXPECT_NE(text.find("..."), std::string::npos) << text;
    std::size_t documents = 0;
    for (char c : json) documents += c == '{';
    EXPECT_EQ(documents, 33u);
    EXPECT_NE(json.find("null"), std::string::npos) << json;
  }
}

// A record met again on the path that leads to it (a true cycle) is written
// as null; cycles are broken at the end so that the records are freed.
TEST(RecordLimits, CyclesExpandAsNull) {
  auto self = boost::make_shared<CProduct>();
  self->setData(1, IDataPtr(self));
  self->setData(2, IDataPtr(self));
  EXPECT_EQ(self->toString(), "CProduct{id=null, name=null}");
  EXPECT_EQ(self->toBson().jsonString(), "{ \"id\" : null, \"name\" : null }");
  self->removeField(1);
  self->removeField(2);

  auto a = boost::make_shared<IData>();
  auto b = boost::make_shared<IData>();
  a->setData(1, IDataPtr(b));
  b->setData(1, IDataPtr(a));
  b->setData(2, IDataVec{a, b});
  EXPECT_EQ(a->toString(), "IData{1=IData{1=null, 2=[null, null]}}");
  EXPECT_EQ(a->toBson().jsonString(), "{ \"1\" : { \"1\" : null, \"2\" : [ null, null ] } }");
  b->removeField(1);
  b->removeField(2);
}

// Sharing without a cycle is expanded at every place: the same record twice
// under one holder appears twice.
TEST(RecordLimits, SharedRecordsExpandWhereverTheyAppear) {
  auto shared = boost::make_shared<IData>();
  shared->setData(1, 7);
  IData holder;
  holder.setData(1, IDataPtr(shared));
  holder.setData(2, IDataVec{shared});
  EXPECT_EQ(holder.toString(), "IData{1=IData{1=7}, 2=[IData{1=7}]}");
  EXPECT_EQ(holder.toBson().jsonString(), "{ \"1\" : { \"1\" : 7 }, \"2\" : [ { \"1\" : 7 } ] }");
}

// Each record holds the one below it twice: 2^40 expansions. Both forms stop
// with std::length_error once their output passes the cap (the text in each
// record only gets there sooner).
TEST(RecordLimits, ExponentialSharingHitsTheSizeCap) {
  IDataPtr head = boost::make_shared<IData>();
  for (int i = 0; i < 40; ++i) {
    auto next = boost::make_shared<IData>();
    next->setData(3, std::string(4096, 'x'));
    next->setData(1, head);
    next->setData(2, IDataVec{head});
    head = next;
  }
  EXPECT_THROW(head->toString(), std::length_error);
  EXPECT_THROW(head->toBson(), std::length_error);
}

TEST(RecordLimits, OneValuePastTheCapIsRefused) {
  IData record;
  record.setData(1, std::string(IData::kMaxFormBytes, 'x'));
  EXPECT_THROW(record.toString(), std::length_error);
  EXPECT_THROW(record.toBson(), std::length_error);
  record.setData(1, std::string(IData::kMaxFormBytes / 2, 'x'));
  EXPECT_EQ(record.toString().size(), IData::kMaxFormBytes / 2 + 11);  // IData{1="..."}
  EXPECT_GT(record.toBson().objsize(), static_cast<int>(IData::kMaxFormBytes / 2));
}

// A cycle keeps its records alive (see IData); overwriting or removing the
// field that closes it lets them go.
TEST(RecordLimits, CyclesLiveUntilBroken) {
  boost::weak_ptr<IData> watch;
  {
    auto a = boost::make_shared<IData>();
    auto b = boost::make_shared<IData>();
    a->setData(1, IDataPtr(b));
    b->setData(1, IDataVec{a});
    watch = a;
  }
  ASSERT_FALSE(watch.expired());
  watch.lock()->getIData(1)->setData(1, false);
  EXPECT_TRUE(watch.expired());
}

}  // namespace
}  // namespace ttservice
