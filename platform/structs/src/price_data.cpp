/*
 * Describes a quote's fields and gives each CPriceData the same descriptor, built on the first
 * call of structDes().
 */
#include "ttstructs/price_data.h"

namespace ttservice {
namespace {

StructDes makePriceStructDes() {
  StructDes des;
  des.m_nId = CPriceData::kStructId;
  des.m_strName = "CPriceData";
  // Prices are doubles, while volume and time are declared EDT_LONG rather than EDT_INT.
  const FieldDes fields[] = {
      {CPriceData::kMarket, EDT_STRING, {"market"}},
      {CPriceData::kCode, EDT_STRING, {"code"}},
      {CPriceData::kLastPrice, EDT_DOUBLE, {"lastPrice"}},
      {CPriceData::kVolume, EDT_LONG, {"volume"}},
      {CPriceData::kBidPrice, EDT_DOUBLE, {"bidPrice"}},
      {CPriceData::kAskPrice, EDT_DOUBLE, {"askPrice"}},
      {CPriceData::kTime, EDT_LONG, {"time"}},
  };
  for (const FieldDes& field : fields) des.m_fields.emplace(field.m_nId, field);
  // Market and code form the key together; the time is not part of it, so successive quotes of one
  // instrument have equal keys.
  des.m_keyFields = {CPriceData::kMarket, CPriceData::kCode};
  return des;
}

}  // namespace

CPriceData::CPriceData() : IData(structDes()) {}

const StructDes& CPriceData::structDes() {
  static const StructDes des = makePriceStructDes();
  return des;
}

}  // namespace ttservice
