// The BSON form of a record.
#include <bson/bson.h>

#include <cassert>

#include "expansion_path.h"
#include "ttrecord/i_data.h"

namespace ttservice {
namespace {

// The sizes of BSON's encoding: an element is its type byte, its key and a
// NUL, then its payload; a document or array is a length, its elements and a NUL.
const std::size_t kDocumentFrame = 5;
std::size_t elementSize(const std::string& key, std::size_t payload) { return 1 + key.size() + 1 + payload; }

std::string fieldKey(const StructDes& des, int fieldId) {
  const FieldDes* field = des.findField(fieldId);
  return field == nullptr ? std::to_string(fieldId) : field->keyName();
}

// Writes a record's fields into a libbson document, counting the encoded
// bytes so that it stops before the document passes IData::kMaxFormBytes.
class BsonWriter {
 public:
  void fields(bson_t* doc, const IData& record) {
    const ExpansionPath::Step step(path_, record);
    const StructDes& des = record.getStructDes();
    for (int id : record.fieldIds()) value(doc, fieldKey(des, id), *record.find(id));
  }

  std::size_t bytes() const { return bytes_; }

 private:
  void value(bson_t* doc, const std::string& key, const IData::Value& value) {
    std::visit(
        [&](const auto& v) {
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, std::monostate>)
            null(doc, key);
          else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, std::int64_t> ||
                             std::is_same_v<V, double> || std::is_same_v<V, std::string> || std::is_same_v<V, IDataPtr>)
            element(doc, key, v);
          else
            list(doc, key, v);
        },
        value);
  }

  template <class List>
  void list(bson_t* doc, const std::string& key, const List& list) {
    charge(elementSize(key, kDocumentFrame));
    bson_t child;
    check(bson_append_array_begin(doc, key.c_str(), keyLength(key), &child));
    std::size_t index = 0;
    for (const auto& item : list) {
      element(&child, std::to_string(index++), static_cast<const typename List::value_type&>(item));
    }
    check(bson_append_array_end(doc, &child));
  }

  void null(bson_t* doc, const std::string& key) {
    charge(elementSize(key, 0));
    check(bson_append_null(doc, key.c_str(), keyLength(key)));
  }
  void element(bson_t* doc, const std::string& key, bool v) {
    charge(elementSize(key, 1));
    check(bson_append_bool(doc, key.c_str(), keyLength(key), v));
  }
  void element(bson_t* doc, const std::string& key, int v) {
    charge(elementSize(key, 4));
    check(bson_append_int32(doc, key.c_str(), keyLength(key), v));
  }
  void element(bson_t* doc, const std::string& key, std::int64_t v) {
    charge(elementSize(key, 8));
    check(bson_append_int64(doc, key.c_str(), keyLength(key), v));
  }
  void element(bson_t* doc, const std::string& key, double v) {
    charge(elementSize(key, 8));
    check(bson_append_double(doc, key.c_str(), keyLength(key), v));
  }
  // Text that is not valid UTF-8 (GBK, say) is kept as binary.
  void element(bson_t* doc, const std::string& key, const std::string& text) {
    charge(elementSize(key, 4 + 1 + text.size()));  // length, then the text and a NUL or a subtype and the bytes
    if (text.size() > static_cast<std::size_t>(INT32_MAX)) throwFormTooLarge("toBson");
    if (bson_utf8_validate(text.data(), text.size(), false)) {
      check(bson_append_utf8(doc, key.c_str(), keyLength(key), text.data(), static_cast<int>(text.size())));
    } else {
      check(bson_append_binary(doc, key.c_str(), keyLength(key), BSON_SUBTYPE_BINARY,
                               reinterpret_cast<const std::uint8_t*>(text.data()),
                               static_cast<std::uint32_t>(text.size())));
    }
  }
  // An empty pointer, a record met again on its own path (a cycle) and a
  // record nested deeper than IData::kMaxNesting are written as null.
  void element(bson_t* doc, const std::string& key, const IDataPtr& held) {
    if (!held || path_.contains(*held) || path_.depth() > static_cast<std::size_t>(IData::kMaxNesting)) {
      return null(doc, key);
    }
    charge(elementSize(key, kDocumentFrame));
    bson_t child;
    check(bson_append_document_begin(doc, key.c_str(), keyLength(key), &child));
    fields(&child, *held);
    check(bson_append_document_end(doc, &child));
  }

  static int keyLength(const std::string& key) { return static_cast<int>(key.size()); }

  void charge(std::size_t size) {
    if (size > IData::kMaxFormBytes - bytes_) throwFormTooLarge("toBson");
    bytes_ += size;
  }
  // libbson refuses an append only past its own size limit, far beyond ours;
  // a refusal is still reported rather than ignored.
  static void check(bool appended) {
    if (!appended) throwFormTooLarge("toBson");
  }

  std::size_t bytes_ = kDocumentFrame;
  ExpansionPath path_;
};

// A libbson document that is freed however its building ends.
struct OwnedDocument {
  bson_t doc = BSON_INITIALIZER;
  OwnedDocument() = default;
  OwnedDocument(const OwnedDocument&) = delete;
  OwnedDocument& operator=(const OwnedDocument&) = delete;
  ~OwnedDocument() { bson_destroy(&doc); }
};

}  // namespace

bson::BSONObj IData::toBson() const {
  OwnedDocument owned;
  BsonWriter writer;
  writer.fields(&owned.doc, *this);
  assert(writer.bytes() == owned.doc.len);
  return bson::BSONObj(bson_get_data(&owned.doc), owned.doc.len);
}

}  // namespace ttservice
