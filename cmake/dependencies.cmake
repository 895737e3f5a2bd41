# Every dependency comes from a Debian package that dev.sh installs; luabind
# is compiled from Debian's source package (cmake/luabind.cmake).
find_package(Threads REQUIRED)
find_package(Boost 1.74 REQUIRED COMPONENTS thread date_time)
find_package(PkgConfig REQUIRED)
pkg_check_modules(LUA REQUIRED IMPORTED_TARGET lua5.1)
find_package(bson-1.0 1.17 REQUIRED)

if(NOT TARGET ttservice_luabind)
  include(${CMAKE_CURRENT_LIST_DIR}/luabind.cmake)
endif()

# libedit's readline interface gives the tool's Lua prompt line editing and
# history on a terminal.
if(TTSERVICE_BUILD_TOOL)
  pkg_check_modules(LIBEDIT REQUIRED IMPORTED_TARGET libedit)
endif()

if(TTSERVICE_BUILD_TESTS)
  find_package(GTest REQUIRED)
endif()
if(TTSERVICE_BUILD_BENCH)
  find_package(benchmark QUIET)
endif()
