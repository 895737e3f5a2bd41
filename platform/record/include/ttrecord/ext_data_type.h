#ifndef TTRECORD_EXT_DATA_TYPE_H_
#define TTRECORD_EXT_DATA_TYPE_H_

namespace ttservice {

// The kind of value a record field holds: the twelve kinds that
// IData::setData accepts, plus EDT_NONE for "no value".
enum EXT_DATA_TYPE {
  EDT_NONE = 0,
  EDT_BOOL = 1,
  EDT_INT = 2,
  EDT_LONG = 3,
  EDT_DOUBLE = 4,
  EDT_STRING = 5,
  EDT_IDATA = 6,
  EDT_VBOOL = 7,
  EDT_VINT = 8,
  EDT_VLONG = 9,
  EDT_VDOUBLE = 10,
  EDT_VSTRING = 11,
  EDT_VIDATA = 12,
};

// Short lower-case name of a kind ("bool", "int", ... "vidata"; "none").
const char* extDataTypeName(EXT_DATA_TYPE type);

}  // namespace ttservice

#endif  // TTRECORD_EXT_DATA_TYPE_H_
