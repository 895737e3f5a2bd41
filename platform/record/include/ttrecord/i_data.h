#ifndef TTRECORD_I_DATA_H_
#define TTRECORD_I_DATA_H_

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <variant>
#include <vector>

#include <boost/enable_shared_from_this.hpp>
#include <boost/shared_ptr.hpp>

#include "ttbson/bson_obj.h"
#include "ttrecord/ext_data_type.h"
#include "ttrecord/struct_des.h"

namespace ttservice {

class IData;
typedef boost::shared_ptr<IData> IDataPtr;
typedef std::vector<IDataPtr> IDataVec;

// The client's generic keyed record. A record stores one value under any
// integer field id, whether its structure describes that field or not; a
// value of one kind replaces whatever the field held before.
//
// Reading never fails:
// - an absent field yields the getter's zero value: false, 0, 0.0, "", an
//   empty pointer or an empty list;
// - a getter of the stored kind returns the value as stored;
// - numbers and booleans convert into each other (true is 1, a non-zero number
//   is true, a double is truncated toward zero and clamped to the integer's
//   range, NaN is 0);
// - a string converts to a number only when the whole text is one (after
//   optional surrounding blanks: space, tab, CR, LF; a NUL or any other byte
//   makes it not one), otherwise to 0; "true"/"false" read as
//   booleans; getString renders numbers and booleans as text;
// - a list of numbers or booleans converts element-wise to another such
//   list, and getVString renders each element as getString would;
// - every other pairing (a record read as a number, a list read as a scalar,
//   a scalar read as a list) yields the zero value.
//
// Records live in shared pointers. A record knows its own shared owner
// (enable_shared_from_this), so code that is handed a plain pointer, such as
// the Lua binding, can join the existing ownership instead of starting a
// second one.
//
// Records may hold each other in any shape. Freeing a record releases the
// records it holds from a work list rather than by recursion, so a chain of
// any length is freed. A cycle, though, is never freed: a record stored in
// itself, two records storing each other, or a record inside a list that it
// holds each keep their own count above zero, because shared pointers count
// owners and nothing traces them. A host (or script) that builds a cycle
// breaks it before it drops its last pointer into it, by overwriting or
// removing one field that closes it (in Lua: r:setData(id, false)).
//
// A record is not thread-safe; callers that share one across threads lock.
class IData : public boost::enable_shared_from_this<IData> {
 public:
  // A record of no structure (StructDes::none()).
  IData();
  // A record of the given structure; the descriptor must outlive the record
  // (descriptors are process-wide).
  explicit IData(const StructDes& des);
  virtual ~IData();

  IData(const IData&) = default;
  IData& operator=(const IData&) = default;

  // The record's structure descriptor.
  const StructDes& getStructDes() const { return *des_; }

  // Scalar getters (see the class comment for absent fields and conversions).
  bool getBool(int fieldId) const;
  int getInt(int fieldId) const;
  std::int64_t getLong(int fieldId) const;
  double getDouble(int fieldId) const;
  std::string getString(int fieldId) const;
  // The sub-record, shared; empty when absent or not a record.
  IDataPtr getIData(int fieldId) const;

  // List getters: copies of the stored list.
  std::vector<bool> getVBool(int fieldId) const;
  std::vector<int> getVInt(int fieldId) const;
  std::vector<std::int64_t> getVLong(int fieldId) const;
  std::vector<double> getVDouble(int fieldId) const;
  std::vector<std::string> getVString(int fieldId) const;
  // The list of sub-records; its elements share the records.
  IDataVec getVIData(int fieldId) const;

  // Writers: store the value under the field id, replacing what was there.
  void setData(int fieldId, const bool& value);
  void setData(int fieldId, const int& value);
  void setData(int fieldId, const std::int64_t& value);
  void setData(int fieldId, const double& value);
  void setData(int fieldId, const std::string& value);
  void setData(int fieldId, const IDataPtr& value);
  void setData(int fieldId, const std::vector<bool>& value);
  void setData(int fieldId, const std::vector<int>& value);
  void setData(int fieldId, const std::vector<std::int64_t>& value);
  void setData(int fieldId, const std::vector<double>& value);
  void setData(int fieldId, const std::vector<std::string>& value);
  void setData(int fieldId, const IDataVec& value);

  // Whether the field holds a value, and of which kind (EDT_NONE when absent).
  bool hasField(int fieldId) const;
  EXT_DATA_TYPE fieldType(int fieldId) const;
  // Removes the field's value; true when there was one.
  bool removeField(int fieldId);
  // Ids of the fields that hold a value, ascending.
  std::vector<int> fieldIds() const;

  // The record's key: the structure number, then the values of the
  // structure's key fields, joined by '|' (e.g. "564|P001").
  std::string getKey() const;

  // toString and toBson expand every sub-record where it appears, so a record
  // shared by several fields is written once for each. Three things bound them:
  // - a record that is already being expanded on the path that leads to it (a
  //   cycle: a record that holds itself, directly or through others) is
  //   written as null, like an empty pointer;
  // - sub-records nested deeper than kMaxNesting are not expanded;
  // - output that would pass kMaxFormBytes (sharing can double it at every
  //   level) throws std::length_error; nothing is returned then.

  // One-line text form: the structure name and each stored field as
  // key=value in field-id order, e.g. CProduct{id="P001", 9=7, tags=["a"]}.
  // The record kMaxNesting levels below this one is written as "...".
  std::string toString() const;

  // The record as a BSON document: one element per stored field, named by
  // the field's key name (or its decimal id), in field-id order. Sub-records
  // become sub-documents (null for an empty pointer, a cycle, or a record
  // more than kMaxNesting levels below this one). Lists become arrays. Text
  // that is not valid UTF-8 (GBK, say) is stored as binary.
  bson::BSONObj toBson() const;

  // How deep toBson and toString follow sub-records.
  static const int kMaxNesting = 32;
  // The largest text (in bytes) or encoded document that toString and toBson
  // produce: 16 MiB.
  static const std::size_t kMaxFormBytes = std::size_t(16) << 20;

  // A stored value; the alternative's index is its EXT_DATA_TYPE.
  typedef std::variant<std::monostate, bool, int, std::int64_t, double, std::string, IDataPtr, std::vector<bool>,
                       std::vector<int>, std::vector<std::int64_t>, std::vector<double>, std::vector<std::string>,
                       IDataVec>
      Value;

  // The stored value, or nullptr when the field is absent.
  const Value* find(int fieldId) const;

 private:
  const StructDes* des_;
  std::map<int, Value> values_;
};

}  // namespace ttservice

#endif  // TTRECORD_I_DATA_H_
