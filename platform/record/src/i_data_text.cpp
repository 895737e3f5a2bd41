// Text forms of a record: getKey and toString.
#include "ttrecord/i_data.h"

#include "scalar_conversion.h"

namespace ttservice {
namespace {

std::string structName(const StructDes& des) { return des.m_strName.empty() ? "IData" : des.m_strName; }

std::string fieldName(const StructDes& des, int fieldId) {
  const FieldDes* field = des.findField(fieldId);
  return field == nullptr ? std::to_string(fieldId) : field->keyName();
}

std::string quoted(const std::string& text) { return "\"" + text + "\""; }

std::string render(const IData::Value& value, int depth);

std::string renderFields(const IData& record, int depth) {
  if (depth >= IData::kMaxNesting) return "...";
  const StructDes& des = record.getStructDes();
  std::string out = structName(des) + "{";
  const char* separator = "";
  for (int id : record.fieldIds()) {
    out += separator + fieldName(des, id) + "=" + render(*record.find(id), depth + 1);
    separator = ", ";
  }
  return out + "}";
}

std::string renderRecord(const IDataPtr& record, int depth) {
  return record ? renderFields(*record, depth) : "null";
}

template <class List>
std::string renderList(const List& list, int depth) {
  std::string out = "[";
  const char* separator = "";
  for (const auto& element : list) {
    out += separator + render(IData::Value(std::in_place_type<typename List::value_type>, element), depth);
    separator = ", ";
  }
  return out + "]";
}

std::string render(const IData::Value& value, int depth) {
  return std::visit(
      [depth](const auto& v) -> std::string {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) return "null";
        else if constexpr (std::is_same_v<V, std::string>) return quoted(v);
        else if constexpr (std::is_same_v<V, IDataPtr>) return renderRecord(v, depth);
        else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> ||
                           std::is_same_v<V, std::int64_t> || std::is_same_v<V, double>)
          return conversion::as<std::string>(v);
        else return renderList(v, depth);
      },
      value);
}

}  // namespace

std::string IData::getKey() const {
  std::string key = std::to_string(des_->m_nId);
  for (int id : des_->m_keyFields) key += "|" + getString(id);
  return key;
}

std::string IData::toString() const { return renderFields(*this, 0); }

}  // namespace ttservice
