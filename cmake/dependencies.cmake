# Every dependency comes from a Debian package that dev.sh installs.
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS thread date_time)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.2)
find_library(LUABIND_LIBRARY NAMES luabind REQUIRED)
find_path(LUABIND_INCLUDE_DIR luabind/luabind.hpp REQUIRED)
find_package(bson-1.0 1.17 REQUIRED)

# luabind as packaged: a shared library built against Lua 5.2 with C++11 mode on.
if(NOT TARGET ttservice_luabind)
  add_library(ttservice_luabind INTERFACE)
  target_include_directories(ttservice_luabind SYSTEM INTERFACE ${LUABIND_INCLUDE_DIR})
  target_link_libraries(ttservice_luabind INTERFACE ${LUABIND_LIBRARY} PkgConfig::LUA)
  target_compile_definitions(ttservice_luabind INTERFACE LUABIND_USE_CXX11 BOOST_BIND_GLOBAL_PLACEHOLDERS)
  # Lua 5.2 aligns userdata to 8 bytes while luabind's holders ask for 16; the
  # sanitizer's alignment check would flag every bound object, so code that
  # instantiates luabind's templates is built without that one check.
  target_compile_options(ttservice_luabind INTERFACE -fno-sanitize=alignment)
endif()

if(TTSERVICE_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TTSERVICE_BUILD_BENCH)
  find_package(benchmark QUIET)
endif()
