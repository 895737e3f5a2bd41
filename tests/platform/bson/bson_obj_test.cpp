/*
 * Checks how BSON documents are built from JSON text or raw bytes, rendered back to JSON,
 * compared, copied and moved. Bad input makes the constructors throw, while fromJson returns an
 * empty document and reports through the caller's string.
 */
#include "ttbson/bson_obj.h"

#include <stdexcept>
#include <utility>

#include <gtest/gtest.h>

namespace bson {
namespace {

TEST(BSONObj, DefaultIsTheEmptyDocument) {
  const BSONObj doc;
  EXPECT_TRUE(doc.isEmpty());
  // An empty BSON document still takes five bytes: a four-byte length and the closing zero.
  EXPECT_EQ(doc.objsize(), 5);
  EXPECT_EQ(doc.jsonString(), "{ }");
  EXPECT_EQ(doc, BSONObj("{}"));
}

TEST(BSONObj, FromJsonAndBack) {
  const BSONObj doc("{\"a\": 1, \"b\": \"x\", \"c\": [true, null]}");
  EXPECT_FALSE(doc.isEmpty());
  EXPECT_EQ(doc.jsonString(), "{ \"a\" : 1, \"b\" : \"x\", \"c\" : [ true, null ] }");
  EXPECT_EQ(BSONObj(doc.jsonString()), doc);
  EXPECT_NE(doc, BSONObj("{\"b\": \"x\", \"a\": 1}"));  // field order matters
}

TEST(BSONObj, BadJsonThrowsOrReportsEmpty) {
  for (const char* bad : {"", "{", "not json", "{\"a\": }"}) {
    EXPECT_THROW(BSONObj{std::string(bad)}, std::invalid_argument) << bad;
    std::string error;
    EXPECT_TRUE(BSONObj::fromJson(bad, &error).isEmpty()) << bad;
    EXPECT_FALSE(error.empty()) << bad;
  }
  // Starts non-empty to prove that a successful parse clears an old message.
  std::string error = "stale";
  EXPECT_FALSE(BSONObj::fromJson("{\"a\": 2}", &error).isEmpty());
  EXPECT_EQ(error, "");
}

TEST(BSONObj, RawBytes) {
  const BSONObj doc("{\"a\": 1}");
  const BSONObj copy(doc.objdata(), static_cast<std::size_t>(doc.objsize()));
  EXPECT_EQ(copy, doc);
  // The length prefix claims 12 bytes, the full size of {"a": 1}, but only 7 are given: the int32
  // value and the closing zero are absent.
  const unsigned char truncated[] = {12, 0, 0, 0, 0x10, 'a', 0};
  EXPECT_THROW(BSONObj(truncated, sizeof truncated), std::invalid_argument);
  EXPECT_THROW(BSONObj(nullptr, 5), std::invalid_argument);
}

TEST(BSONObj, CopiesAreIndependentAndMovedFromIsEmpty) {
  BSONObj doc("{\"a\": 1}");
  BSONObj copy = doc;
  BSONObj moved = std::move(doc);
  EXPECT_EQ(copy, moved);
  EXPECT_TRUE(doc.isEmpty());  // NOLINT: moved-from state is part of the contract
  EXPECT_EQ(doc.objsize(), 5);
  EXPECT_EQ(doc.jsonString(), "{ }");
}

}  // namespace
}  // namespace bson
