// Text forms of a record: getKey and toString.
#include "expansion_path.h"
#include "scalar_conversion.h"
#include "ttrecord/i_data.h"

namespace ttservice {
namespace {

std::string structName(const StructDes& des) { return des.m_strName.empty() ? "IData" : des.m_strName; }

std::string fieldName(const StructDes& des, int fieldId) {
  const FieldDes* field = des.findField(fieldId);
  return field == nullptr ? std::to_string(fieldId) : field->keyName();
}

// Writes one record's text form into a single buffer that never grows past
// IData::kMaxFormBytes.
class TextWriter {
 public:
  void record(const IData& record) {
    if (path_.depth() >= static_cast<std::size_t>(IData::kMaxNesting)) return put("...");
    const ExpansionPath::Step step(path_, record);
    const StructDes& des = record.getStructDes();
    put(structName(des));
    put("{");
    const char* separator = "";
    for (int id : record.fieldIds()) {
      put(separator);
      put(fieldName(des, id));
      put("=");
      value(*record.find(id));
      separator = ", ";
    }
    put("}");
  }

  std::string take() { return std::move(out_); }

 private:
  void value(const IData::Value& value) {
    std::visit(
        [this](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::monostate>)
            put("null");
          else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, std::int64_t> ||
                             std::is_same_v<V, double> || std::is_same_v<V, std::string> || std::is_same_v<V, IDataPtr>)
            element(v);
          else
            list(v);
        },
        value);
  }

  template <class List>
  void list(const List& list) {
    put("[");
    const char* separator = "";
    for (const auto& item : list) {
      put(separator);
      element(static_cast<const typename List::value_type&>(item));
      separator = ", ";
    }
    put("]");
  }

  void element(const std::string& text) {
    put("\"");
    put(text);
    put("\"");
  }
  // A record met again on its own path is a cycle: written as null, like an empty pointer.
  void element(const IDataPtr& held) {
    if (!held || path_.contains(*held)) return put("null");
    record(*held);
  }
  template <class Number>
  void element(const Number& number) {
    put(conversion::as<std::string>(number));
  }

  void put(const std::string& text) { put(text.data(), text.size()); }
  void put(const char* text) { put(text, std::char_traits<char>::length(text)); }
  void put(const char* text, std::size_t size) {
    if (size > IData::kMaxFormBytes - out_.size()) throwFormTooLarge("toString");
    out_.append(text, size);
  }

  std::string out_;
  ExpansionPath path_;
};

}  // namespace

std::string IData::getKey() const {
  std::string key = std::to_string(des_->m_nId);
  for (int id : des_->m_keyFields) key += "|" + getString(id);
  return key;
}

std::string IData::toString() const {
  TextWriter writer;
  writer.record(*this);
  return writer.take();
}

}  // namespace ttservice
