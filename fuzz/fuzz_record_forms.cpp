// Record graphs built from the input, with sharing, deep chains and cycles:
// toString and toBson answer within IData::kMaxFormBytes or throw
// std::length_error, and once its cycles are broken every record is freed.
#include <cstdlib>
#include <stdexcept>

#include <boost/make_shared.hpp>
#include <boost/weak_ptr.hpp>

#include "record_input.h"
#include "ttstructs/account_info.h"
#include "ttstructs/management_records.h"

namespace {

using namespace ttservice;

const std::size_t kMaxRecords = 48;  // enough for chains past IData::kMaxNesting

void require(bool holds) {
  if (!holds) std::abort();
}

IDataPtr newRecord(fuzzing::ByteReader& in) {
  switch (in.choice(3)) {
    case 0: return boost::make_shared<IData>();
    case 1: return boost::make_shared<CProduct>();
    default: return boost::make_shared<CAccountInfo>();
  }
}

// One of the records, or an empty pointer.
IDataPtr pick(fuzzing::ByteReader& in, const std::vector<IDataPtr>& records) {
  const std::size_t index = in.choice(records.size() + 1);
  return index < records.size() ? records[index] : IDataPtr();
}

void applyStep(fuzzing::ByteReader& in, std::vector<IDataPtr>& records) {
  IData& target = *records[in.choice(records.size())];
  const int fieldId = static_cast<int>(in.choice(4)) + 1;
  switch (in.choice(5)) {
    case 0: fuzzing::storeScalarOrList(in, target, fieldId); break;
    case 1: target.setData(fieldId, pick(in, records)); break;
    case 2: {
      IDataVec list(in.choice(4));
      for (IDataPtr& element : list) element = pick(in, records);
      target.setData(fieldId, list);
      break;
    }
    case 3:
      if (records.size() < kMaxRecords) {
        IDataPtr holder = newRecord(in);
        holder->setData(fieldId, pick(in, records));
        records.push_back(holder);
      }
      break;
    default: target.removeField(fieldId); break;
  }
}

void checkForms(const IData& record) {
  try {
    require(record.toString().size() <= IData::kMaxFormBytes);
  } catch (const std::length_error&) {
  }
  try {
    const bson::BSONObj document = record.toBson();
    require(static_cast<std::size_t>(document.objsize()) <= IData::kMaxFormBytes);
    (void)document.jsonString();
  } catch (const std::length_error&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::ByteReader in(data, size);
  std::vector<IDataPtr> records;
  for (std::size_t n = 1 + in.choice(6); records.size() < n;) records.push_back(newRecord(in));
  while (!in.done()) applyStep(in, records);
  // The first record and the last (the outermost holder a chain has built):
  // a graph whose forms reach the size cap costs a second or so for each.
  checkForms(*records.front());
  checkForms(*records.back());

  std::vector<boost::weak_ptr<IData>> watched(records.begin(), records.end());
  for (const IDataPtr& record : records) {
    for (int fieldId : record->fieldIds()) record->removeField(fieldId);
  }
  records.clear();
  for (const auto& record : watched) require(record.expired());
  return 0;
}
