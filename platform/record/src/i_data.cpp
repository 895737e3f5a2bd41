#include "ttrecord/i_data.h"

#include "scalar_conversion.h"

namespace ttservice {
namespace {

using conversion::as;

// Reads a stored value as the scalar type T, following the class comment.
template <class T>
T scalarAs(const IData::Value* value) {
  if (value == nullptr) return T();
  return std::visit(
      [](const auto& v) -> T {
        using V = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<V, bool> || std::is_same_v<V, int> || std::is_same_v<V, std::int64_t> ||
                      std::is_same_v<V, double> || std::is_same_v<V, std::string>) {
          return as<T>(v);
        } else {
          return T();
        }
      },
      *value);
}

template <class V>
constexpr bool isScalarList() {
  return std::is_same_v<V, std::vector<bool>> || std::is_same_v<V, std::vector<int>> ||
         std::is_same_v<V, std::vector<std::int64_t>> || std::is_same_v<V, std::vector<double>> ||
         std::is_same_v<V, std::vector<std::string>>;
}

// Reads a stored list as a list of T, converting element-wise.
template <class T>
std::vector<T> listAs(const IData::Value* value) {
  if (value == nullptr) return {};
  return std::visit(
      [](const auto& v) -> std::vector<T> {
        using V = std::decay_t<decltype(v)>;
        if constexpr (isScalarList<V>()) {
          std::vector<T> out;
          out.reserve(v.size());
          for (const auto& element : v) {
            out.push_back(as<T>(static_cast<typename V::value_type>(element)));
          }
          return out;
        } else {
          return {};
        }
      },
      *value);
}

}  // namespace

IData::IData() : des_(&StructDes::none()) {}

IData::IData(const StructDes& des) : des_(&des) {}

const IData::Value* IData::find(int fieldId) const {
  const auto it = values_.find(fieldId);
  return it == values_.end() ? nullptr : &it->second;
}

bool IData::getBool(int fieldId) const { return scalarAs<bool>(find(fieldId)); }
int IData::getInt(int fieldId) const { return scalarAs<int>(find(fieldId)); }
std::int64_t IData::getLong(int fieldId) const { return scalarAs<std::int64_t>(find(fieldId)); }
double IData::getDouble(int fieldId) const { return scalarAs<double>(find(fieldId)); }
std::string IData::getString(int fieldId) const { return scalarAs<std::string>(find(fieldId)); }

IDataPtr IData::getIData(int fieldId) const {
  const Value* value = find(fieldId);
  const IDataPtr* record = value == nullptr ? nullptr : std::get_if<IDataPtr>(value);
  return record == nullptr ? IDataPtr() : *record;
}

std::vector<bool> IData::getVBool(int fieldId) const { return listAs<bool>(find(fieldId)); }
std::vector<int> IData::getVInt(int fieldId) const { return listAs<int>(find(fieldId)); }
std::vector<std::int64_t> IData::getVLong(int fieldId) const { return listAs<std::int64_t>(find(fieldId)); }
std::vector<double> IData::getVDouble(int fieldId) const { return listAs<double>(find(fieldId)); }
std::vector<std::string> IData::getVString(int fieldId) const { return listAs<std::string>(find(fieldId)); }

IDataVec IData::getVIData(int fieldId) const {
  const Value* value = find(fieldId);
  const IDataVec* records = value == nullptr ? nullptr : std::get_if<IDataVec>(value);
  return records == nullptr ? IDataVec() : *records;
}

void IData::setData(int fieldId, const bool& value) { values_[fieldId].emplace<EDT_BOOL>(value); }
void IData::setData(int fieldId, const int& value) { values_[fieldId].emplace<EDT_INT>(value); }
void IData::setData(int fieldId, const std::int64_t& value) { values_[fieldId].emplace<EDT_LONG>(value); }
void IData::setData(int fieldId, const double& value) { values_[fieldId].emplace<EDT_DOUBLE>(value); }
void IData::setData(int fieldId, const std::string& value) { values_[fieldId].emplace<EDT_STRING>(value); }
void IData::setData(int fieldId, const IDataPtr& value) { values_[fieldId].emplace<EDT_IDATA>(value); }
void IData::setData(int fieldId, const std::vector<bool>& value) { values_[fieldId].emplace<EDT_VBOOL>(value); }
void IData::setData(int fieldId, const std::vector<int>& value) { values_[fieldId].emplace<EDT_VINT>(value); }
void IData::setData(int fieldId, const std::vector<std::int64_t>& value) { values_[fieldId].emplace<EDT_VLONG>(value); }
void IData::setData(int fieldId, const std::vector<double>& value) { values_[fieldId].emplace<EDT_VDOUBLE>(value); }
void IData::setData(int fieldId, const std::vector<std::string>& value) {
  values_[fieldId].emplace<EDT_VSTRING>(value);
}
void IData::setData(int fieldId, const IDataVec& value) { values_[fieldId].emplace<EDT_VIDATA>(value); }

bool IData::hasField(int fieldId) const { return find(fieldId) != nullptr; }

EXT_DATA_TYPE IData::fieldType(int fieldId) const {
  const Value* value = find(fieldId);
  return value == nullptr ? EDT_NONE : static_cast<EXT_DATA_TYPE>(value->index());
}

bool IData::removeField(int fieldId) { return values_.erase(fieldId) > 0; }

std::vector<int> IData::fieldIds() const {
  std::vector<int> ids;
  ids.reserve(values_.size());
  for (const auto& entry : values_) ids.push_back(entry.first);
  return ids;
}

}  // namespace ttservice
