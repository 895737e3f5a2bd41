// Values of every kind, built from the input, read through the getters of
// every kind: no getter crashes, and the getters agree with each other and
// with the record's promises (the whole text must be a number, numbers read
// back from their text, lists convert element by element).
#include <cctype>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <type_traits>

#include "record_input.h"

namespace {

using namespace ttservice;

void require(bool holds) {
  if (!holds) std::abort();
}

int clamped(std::int64_t v) { return v > INT_MAX ? INT_MAX : v < INT_MIN ? INT_MIN : static_cast<int>(v); }

// A text whose non-blank part holds a NUL or starts with another kind of
// white space (\v, \f) is not a number.
bool plainlyNotANumber(const std::string& text) {
  if (text.find('\0') != std::string::npos) return true;
  const std::size_t first = text.find_first_not_of(" \t\r\n");
  return first != std::string::npos && std::isspace(static_cast<unsigned char>(text[first]));
}

void checkScalarText(const IData& record, int fieldId, const std::string& stored) {
  require(record.getString(fieldId) == stored);
  if (plainlyNotANumber(stored)) {
    require(record.getLong(fieldId) == 0 && record.getDouble(fieldId) == 0.0 && !record.getBool(fieldId));
  }
}

// A number's text reads back as the same number.
void checkNumberText(const IData& record, int fieldId, EXT_DATA_TYPE type) {
  IData scratch;
  scratch.setData(0, record.getString(fieldId));
  if (type == EDT_BOOL) {
    require(scratch.getBool(0) == record.getBool(fieldId));  // "true" and "false" are not numbers
  } else if (type == EDT_DOUBLE) {
    const double d = record.getDouble(fieldId);
    if (std::isfinite(d)) require(scratch.getDouble(0) == d);
  } else {
    require(scratch.getLong(0) == record.getLong(fieldId));
  }
}

// Each element of a list, read alone, renders as getVString renders it.
template <class List>
void checkList(const IData& record, int fieldId, const List& list) {
  const std::size_t n = list.size();
  require(record.getVBool(fieldId).size() == n && record.getVInt(fieldId).size() == n &&
          record.getVLong(fieldId).size() == n && record.getVDouble(fieldId).size() == n);
  const std::vector<std::string> texts = record.getVString(fieldId);
  require(texts.size() == n);
  IData scratch;
  for (std::size_t i = 0; i < n; ++i) {
    scratch.setData(0, static_cast<const typename List::value_type&>(list[i]));
    require(scratch.getString(0) == texts[i]);
  }
}

void checkField(const IData& record, int fieldId) {
  require(record.getInt(fieldId) == clamped(record.getLong(fieldId)));
  const IData::Value* value = record.find(fieldId);
  if (value == nullptr) {
    require(record.fieldType(fieldId) == EDT_NONE && record.getString(fieldId).empty() &&
            record.getVString(fieldId).empty());
    return;
  }
  const EXT_DATA_TYPE type = record.fieldType(fieldId);
  std::visit(
      [&](const auto& v) {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, std::string>) {
          checkScalarText(record, fieldId, v);
        } else if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, std::int64_t> ||
                             std::is_same_v<V, double>) {
          checkNumberText(record, fieldId, type);
          require(record.getVInt(fieldId).empty() && record.getVString(fieldId).empty());
        } else if constexpr (std::is_same_v<V, std::vector<bool>> || std::is_same_v<V, std::vector<int>> ||
                             std::is_same_v<V, std::vector<std::int64_t>> || std::is_same_v<V, std::vector<double>> ||
                             std::is_same_v<V, std::vector<std::string>>) {
          require(record.getLong(fieldId) == 0 && record.getString(fieldId).empty() && !record.getBool(fieldId));
          checkList(record, fieldId, v);
        }
      },
      *value);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  fuzzing::ByteReader in(data, size);
  IData record;
  while (!in.done()) {
    const int fieldId = static_cast<int>(in.choice(3));
    fuzzing::storeScalarOrList(in, record, fieldId);
    checkField(record, fieldId);
  }
  for (int fieldId = 0; fieldId < 4; ++fieldId) checkField(record, fieldId);  // 3 stays absent
  return 0;
}
