# luabind, compiled from Debian's source package against Lua 5.1. dev.sh
# fetches and unpacks the source once into build/_luabind/src (Debian's
# patches applied); nothing of it lives in this repository.
#
#   ttservice_luabind_static  luabind's own sources: static, position-independent
#   ttservice_luabind         what code that binds classes links: the headers, the
#                             definitions every luabind user must share, and the
#                             one copy of luabind's code (inside ttluawrapper)
set(TTSERVICE_LUABIND_SOURCE_DIR "${PROJECT_SOURCE_DIR}/build/_luabind/src"
    CACHE PATH "Unpacked source package of luabind (fetched by ./dev.sh)")
# A fresh clone configured directly (cmake --preset dev) fetches it here, as
# ./dev.sh does.
if(NOT EXISTS "${TTSERVICE_LUABIND_SOURCE_DIR}/src/class.cpp"
   AND TTSERVICE_LUABIND_SOURCE_DIR STREQUAL "${PROJECT_SOURCE_DIR}/build/_luabind/src")
  message(STATUS "Fetching Debian's luabind source (./dev.sh luabind)")
  execute_process(COMMAND "${PROJECT_SOURCE_DIR}/dev.sh" luabind WORKING_DIRECTORY "${PROJECT_SOURCE_DIR}")
endif()
if(NOT EXISTS "${TTSERVICE_LUABIND_SOURCE_DIR}/src/class.cpp")
  message(FATAL_ERROR "luabind's source is missing at ${TTSERVICE_LUABIND_SOURCE_DIR}: "
                      "run ./dev.sh test once, which fetches it")
endif()

# luabind's build-option header, with every option at its default.
configure_file("${TTSERVICE_LUABIND_SOURCE_DIR}/build_information.hpp.cmake_in"
               "${PROJECT_BINARY_DIR}/luabind_config/luabind/build_information.hpp")

file(GLOB ttservice_luabind_sources CONFIGURE_DEPENDS "${TTSERVICE_LUABIND_SOURCE_DIR}/src/*.cpp")

add_library(ttservice_luabind_headers INTERFACE)
target_include_directories(ttservice_luabind_headers SYSTEM INTERFACE
  "${TTSERVICE_LUABIND_SOURCE_DIR}" "${PROJECT_BINARY_DIR}/luabind_config")
target_link_libraries(ttservice_luabind_headers INTERFACE PkgConfig::LUA Boost::boost)
# NDEBUG turns luabind's stack-balance assertions off: they fire while an
# exception (a failed allocation) unwinds through a registration and abort the
# process. Header code is compiled into every user, so they all get it.
target_compile_definitions(ttservice_luabind_headers INTERFACE
  NDEBUG LUABIND_USE_CXX11 BOOST_BIND_GLOBAL_PLACEHOLDERS)
# Lua 5.1 aligns userdata to 8 bytes while luabind's holders ask for 16; the
# sanitizer's alignment check would flag every bound object, so code that
# instantiates luabind's templates is built without that one check.
target_compile_options(ttservice_luabind_headers INTERFACE -fno-sanitize=alignment)

add_library(ttservice_luabind_static STATIC ${ttservice_luabind_sources})
set_target_properties(ttservice_luabind_static PROPERTIES POSITION_INDEPENDENT_CODE ON)
target_link_libraries(ttservice_luabind_static PRIVATE ttservice_luabind_headers)
# Not our code: its warnings are not ours to fix.
target_compile_options(ttservice_luabind_static PRIVATE -w)

# luabind keeps process-wide tables (class ids, registry keys by address), so
# a process must hold exactly one copy of it: the archive goes whole into the
# Lua wrapper stand-in, and every other luabind user links that.
add_library(ttservice_luabind INTERFACE)
target_link_libraries(ttservice_luabind INTERFACE ttservice_luabind_headers ttluawrapper)
