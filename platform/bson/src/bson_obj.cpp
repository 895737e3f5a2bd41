/*
 * Converts between JSON text, raw BSON bytes and the byte vector a BSONObj owns, with libbson
 * doing the parsing and rendering. Both input paths end in storeBytes, which keeps {} as an empty
 * vector; objsize and objdata give its five-byte form back. No libbson object outlives the call
 * that made it.
 */
#include "ttbson/bson_obj.h"

#include <bson/bson.h>

#include <iterator>
#include <stdexcept>

namespace bson {
namespace {

// The encoding of {}: a 32-bit length of 5 and the terminating zero.
const std::uint8_t kEmptyDocument[] = {5, 0, 0, 0, 0};

// Stores a document's bytes, leaving `out` empty for the empty document.
void storeBytes(const std::uint8_t* data, std::size_t size, std::vector<std::uint8_t>* out) {
  // A document with a field needs more than five bytes, so size alone tells {} apart.
  if (size <= sizeof(kEmptyDocument)) {
    out->clear();
  } else {
    out->assign(data, data + size);
  }
}

// Parses JSON into encoded bytes; false and a message on failure.
bool parseJson(const std::string& json, std::vector<std::uint8_t>* out, std::string* error) {
  bson_error_t err;
  bson_t* doc =
      bson_new_from_json(reinterpret_cast<const std::uint8_t*>(json.data()), static_cast<ssize_t>(json.size()), &err);
  if (doc == nullptr) {
    if (error != nullptr) *error = err.message;
    return false;
  }
  // Copy first: the data pointer refers to memory that bson_destroy releases.
  storeBytes(bson_get_data(doc), doc->len, out);
  bson_destroy(doc);
  return true;
}

}  // namespace

BSONObj::BSONObj() = default;

BSONObj::BSONObj(const std::string& json) {
  std::string error;
  if (!parseJson(json, &bytes_, &error)) throw std::invalid_argument("invalid JSON for BSON: " + error);
}

BSONObj::BSONObj(const void* data, std::size_t size) {
  bson_t view;
  const auto* bytes = static_cast<const std::uint8_t*>(data);
  // Order matters: the null test and the length check of bson_init_static come before
  // bson_validate walks the elements. The view only borrows the caller's bytes, so it needs no
  // destroy.
  if (bytes == nullptr || !bson_init_static(&view, bytes, size) || !bson_validate(&view, BSON_VALIDATE_NONE, nullptr)) {
    throw std::invalid_argument("invalid BSON bytes");
  }
  storeBytes(bytes, size, &bytes_);
}

BSONObj BSONObj::fromJson(const std::string& json, std::string* error) {
  BSONObj result;
  std::string reason;
  if (!parseJson(json, &result.bytes_, &reason)) result.bytes_.clear();
  // After a successful parse `reason` is still empty, which clears an old message.
  if (error != nullptr) *error = reason;
  return result;
}

bool BSONObj::isEmpty() const { return bytes_.empty(); }

int BSONObj::objsize() const {
  return bytes_.empty() ? static_cast<int>(sizeof(kEmptyDocument)) : static_cast<int>(bytes_.size());
}

const std::uint8_t* BSONObj::objdata() const { return bytes_.empty() ? kEmptyDocument : bytes_.data(); }

std::string BSONObj::jsonString() const {
  bson_t view;
  if (!bson_init_static(&view, objdata(), static_cast<std::size_t>(objsize()))) return "{ }";
  size_t length = 0;
  // libbson allocates this text, so it is copied and then released with bson_free.
  char* text = bson_as_relaxed_extended_json(&view, &length);
  if (text == nullptr) return "{ }";
  std::string json(text, length);
  bson_free(text);
  return json;
}

}  // namespace bson
