#ifndef TTBSON_BSON_OBJ_H_
#define TTBSON_BSON_OBJ_H_

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace bson {

// An immutable BSON document held by value. It owns a copy of the document's
// bytes, so copies are independent and cheap to reason about; libbson does the
// parsing, validation and JSON rendering. A default-constructed document is
// the empty document {}.
class __attribute__((visibility("default"))) BSONObj {
 public:
  // The empty document.
  BSONObj();

  // Parses JSON text (relaxed or canonical extended JSON).
  // Throws std::invalid_argument with libbson's message when the text is not
  // a JSON object; use fromJson() for a non-throwing form.
  explicit BSONObj(const std::string& json);

  // Copies `size` raw BSON bytes. Throws std::invalid_argument when they do
  // not form one valid document, so a BSONObj always holds a valid document.
  BSONObj(const void* data, std::size_t size);

  // Parses JSON text; on failure returns the empty document and, when `error`
  // is given, stores the reason there (cleared on success).
  static BSONObj fromJson(const std::string& json, std::string* error = nullptr);

  // Copies own their bytes; a moved-from document is the empty document.
  BSONObj(const BSONObj&) = default;
  BSONObj(BSONObj&&) noexcept = default;
  BSONObj& operator=(const BSONObj&) = default;
  BSONObj& operator=(BSONObj&&) noexcept = default;
  ~BSONObj() = default;

  // True when the document has no fields.
  bool isEmpty() const;

  // Size of the encoded document in bytes (5 for the empty document).
  int objsize() const;

  // The document as relaxed extended JSON, e.g. { "a" : 1 }.
  std::string jsonString() const;

  // The encoded bytes, objsize() of them.
  const std::uint8_t* objdata() const;

  // Byte-wise equality of the encoded documents (field order matters).
  friend bool operator==(const BSONObj& a, const BSONObj& b) { return a.bytes_ == b.bytes_; }
  friend bool operator!=(const BSONObj& a, const BSONObj& b) { return !(a == b); }

 private:
  // Encoded bytes; left empty for the empty document, so that a default,
  // a parsed {} and a moved-from document all compare equal.
  std::vector<std::uint8_t> bytes_;
};

}  // namespace bson

#endif  // TTBSON_BSON_OBJ_H_
