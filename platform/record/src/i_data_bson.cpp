// The BSON form of a record.
#include <bson/bson.h>

#include "ttrecord/i_data.h"

namespace ttservice {
namespace {

void appendValue(bson_t* doc, const std::string& key, const IData::Value& value, int depth);

void appendRecord(bson_t* doc, const std::string& key, const IData& record, int depth) {
  bson_t child;
  bson_append_document_begin(doc, key.c_str(), static_cast<int>(key.size()), &child);
  const StructDes& des = record.getStructDes();
  for (int id : record.fieldIds()) {
    const FieldDes* field = des.findField(id);
    appendValue(&child, field == nullptr ? std::to_string(id) : field->keyName(), *record.find(id), depth + 1);
  }
  bson_append_document_end(doc, &child);
}

void appendText(bson_t* doc, const std::string& key, const std::string& text) {
  const int keyLength = static_cast<int>(key.size());
  if (bson_utf8_validate(text.data(), text.size(), false)) {
    bson_append_utf8(doc, key.c_str(), keyLength, text.data(), static_cast<int>(text.size()));
  } else {
    bson_append_binary(doc, key.c_str(), keyLength, BSON_SUBTYPE_BINARY,
                       reinterpret_cast<const std::uint8_t*>(text.data()), static_cast<std::uint32_t>(text.size()));
  }
}

template <class List>
void appendList(bson_t* doc, const std::string& key, const List& list, int depth) {
  bson_t child;
  bson_append_array_begin(doc, key.c_str(), static_cast<int>(key.size()), &child);
  std::size_t index = 0;
  for (const auto& element : list) {
    appendValue(&child, std::to_string(index++), IData::Value(std::in_place_type<typename List::value_type>, element),
                depth);
  }
  bson_append_array_end(doc, &child);
}

void appendValue(bson_t* doc, const std::string& key, const IData::Value& value, int depth) {
  const char* k = key.c_str();
  const int n = static_cast<int>(key.size());
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::monostate>) bson_append_null(doc, k, n);
        else if constexpr (std::is_same_v<V, bool>) bson_append_bool(doc, k, n, v);
        else if constexpr (std::is_same_v<V, int>) bson_append_int32(doc, k, n, v);
        else if constexpr (std::is_same_v<V, std::int64_t>) bson_append_int64(doc, k, n, v);
        else if constexpr (std::is_same_v<V, double>) bson_append_double(doc, k, n, v);
        else if constexpr (std::is_same_v<V, std::string>) appendText(doc, key, v);
        else if constexpr (std::is_same_v<V, IDataPtr>) {
          // A cycle (a record that holds itself) ends as null at the depth limit.
          if (!v || depth >= IData::kMaxNesting) bson_append_null(doc, k, n);
          else appendRecord(doc, key, *v, depth);
        } else {
          appendList(doc, key, v, depth);
        }
      },
      value);
}

}  // namespace

bson::BSONObj IData::toBson() const {
  bson_t doc = BSON_INITIALIZER;
  for (const auto& entry : values_) {
    const FieldDes* field = des_->findField(entry.first);
    appendValue(&doc, field == nullptr ? std::to_string(entry.first) : field->keyName(), entry.second, 0);
  }
  bson::BSONObj result(bson_get_data(&doc), doc.len);
  bson_destroy(&doc);
  return result;
}

}  // namespace ttservice
