#include <cmath>

#include <luabind/luabind.hpp>
#include <luabind/shared_ptr_converter.hpp>

#include "ttluawrapper/lua_wrapper.h"
#include "ttrecord/lua_init_hook.h"

namespace luawrapper {
namespace {

// Rounds half away from zero to `digits` decimals (0 to 15; others are clamped).
double roundTo(double value, int digits) {
  if (digits < 0) digits = 0;
  if (digits > 15) digits = 15;
  const double scale = std::pow(10.0, digits);
  const double scaled = value * scale;
  // Beyond 2^53 every double is already whole at this scale.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 9007199254740992.0) return value;
  return std::round(scaled) / scale;
}

// Prices compare equal when they differ by at most a billionth of their size.
bool isEqual(double a, double b) {
  const double scale = std::fmax(1.0, std::fmax(std::fabs(a), std::fabs(b)));
  return std::fabs(a - b) <= 1e-9 * scale;
}

bool isZero(double value) { return isEqual(value, 0.0); }

}  // namespace

bool init_Math(lua_State* L) {
  if (!ttservice::lua_init_hook::enterLuaInitialiser("init_Math")) return false;
  // clang-format off
  luabind::module(L, "TTMath")[
      luabind::def("round", &roundTo),
      luabind::def("isEqual", &isEqual),
      luabind::def("isZero", &isZero)];
  // clang-format on
  return true;
}

}  // namespace luawrapper
