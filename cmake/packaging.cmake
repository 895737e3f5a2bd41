# Debian packages of the release build, made by CPack (./dev.sh package, with
# the package preset: prefix /usr, Debian's hardening flags):
#   libttbase<major>   the shared libraries, each with its SONAME
#   libttbase-dev      headers, CMake package, pkg-config file, the .so links
#   ttservice-data     the bundled data (architecture all)
#   ttbase             the command-line tool, its manual page and completion
#   lua-ttservice      the Lua 5.1 module, in LIBDIR/lua/5.1 where lua5.1 looks
#   python3-ttservice  the Python package, in lib/python3/dist-packages
# Dependencies on Debian's libraries come from dpkg-shlibdeps; those between
# the packages name this exact version.
set(TTSERVICE_PACKAGE_COMPONENTS libs dev data)
if(TARGET ttbase_tool)
  list(APPEND TTSERVICE_PACKAGE_COMPONENTS tool)
endif()
list(APPEND TTSERVICE_PACKAGE_COMPONENTS lua)
get_property(ttservice_python_version GLOBAL PROPERTY TTSERVICE_PYTHON_VERSION)
if(ttservice_python_version)
  list(APPEND TTSERVICE_PACKAGE_COMPONENTS python)
endif()

set(TTSERVICE_PACKAGE_MAINTAINER "ttservice developers <ttservice-dev@example.org>")
set(ttservice_package_name_libs libttbase${PROJECT_VERSION_MAJOR})
set(ttservice_package_name_dev libttbase-dev)
set(ttservice_package_name_data ttservice-data)
set(ttservice_package_name_tool ttbase)
set(ttservice_package_name_lua lua-ttservice)
set(ttservice_package_name_python python3-ttservice)

# What every Debian package carries in /usr/share/doc/<package>: the copyright
# and the changelog, compressed as Debian's tools do (gzip -9n).
if(TTSERVICE_DEBIAN_PACKAGES)
  string(TIMESTAMP ttservice_package_date "%a, %d %b %Y %H:%M:%S +0000" UTC)
  configure_file(${CMAKE_CURRENT_LIST_DIR}/debian/changelog.in ${PROJECT_BINARY_DIR}/debian/changelog @ONLY)
  execute_process(COMMAND gzip -9nc ${PROJECT_BINARY_DIR}/debian/changelog
    OUTPUT_FILE ${PROJECT_BINARY_DIR}/debian/changelog.gz COMMAND_ERROR_IS_FATAL ANY)
  foreach(component IN LISTS TTSERVICE_PACKAGE_COMPONENTS)
    install(FILES ${CMAKE_CURRENT_LIST_DIR}/debian/copyright ${PROJECT_BINARY_DIR}/debian/changelog.gz
      DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/${ttservice_package_name_${component}}
      COMPONENT ${component})
  endforeach()
endif()

set(CPACK_GENERATOR DEB)
# Each package's synopsis is the first line of its own description: CPack
# puts the summary before it unless the summary is CPack's default.
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "${CMAKE_PROJECT_NAME} built using CMake")
set(CPACK_PACKAGE_NAME ttservice)
set(CPACK_PACKAGE_VENDOR "ttservice developers")
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGING_INSTALL_PREFIX ${CMAKE_INSTALL_PREFIX})
set(CPACK_STRIP_FILES ON)
set(CPACK_COMPONENTS_ALL ${TTSERVICE_PACKAGE_COMPONENTS})
set(CPACK_DEB_COMPONENT_INSTALL ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${TTSERVICE_PACKAGE_MAINTAINER}")
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_ENABLE_COMPONENT_DEPENDS ON)
# dpkg-shlibdeps finds the project's own libraries in the build tree; the
# dependency on their package comes from the component's DEPENDS below.
get_property(ttservice_package_libraries GLOBAL PROPERTY TTSERVICE_INSTALL_TARGETS)
list(PREPEND ttservice_package_libraries ttbase)
list(REMOVE_DUPLICATES ttservice_package_libraries)
set(ttservice_library_dirs "")
foreach(target IN LISTS ttservice_package_libraries)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "SHARED_LIBRARY")
    get_target_property(dir ${target} BINARY_DIR)
    list(APPEND ttservice_library_dirs ${dir})
  endif()
endforeach()
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS_PRIVATE_DIRS ${ttservice_library_dirs})

foreach(component IN LISTS TTSERVICE_PACKAGE_COMPONENTS)
  string(TOUPPER ${component} upper)
  set(CPACK_DEBIAN_${upper}_PACKAGE_NAME ${ttservice_package_name_${component}})
endforeach()

set(CPACK_DEBIAN_LIBS_DESCRIPTION "trader base library: shared libraries
The service registry, gateway interface, market rules, repo calendar and Lua
state of the trader base library, with the stand-ins of the client's sibling
libraries it calls on (utilities, records, BSON documents, structures, Lua
wrapper, trade dates, services, data centre).")
set(CPACK_DEBIAN_LIBS_PACKAGE_SECTION libs)
# The shlibs file maps each SONAME to this package for the packages built
# against it; the ldconfig trigger refreshes the linker cache. CPack adds
# maintainer scripts calling ldconfig as well, which ./dev.sh package takes
# out again (lintian wants the trigger alone).
set(ttservice_shlibs "")
foreach(target IN LISTS ttservice_package_libraries)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "SHARED_LIBRARY")
    string(APPEND ttservice_shlibs
      "lib${target} ${PROJECT_VERSION_MAJOR} ${ttservice_package_name_libs} (>= ${PROJECT_VERSION})\n")
  endif()
endforeach()
file(WRITE ${PROJECT_BINARY_DIR}/debian/libs/shlibs "${ttservice_shlibs}")
file(WRITE ${PROJECT_BINARY_DIR}/debian/libs/triggers "activate-noawait ldconfig\n")
set(CPACK_DEBIAN_LIBS_PACKAGE_CONTROL_EXTRA ${PROJECT_BINARY_DIR}/debian/libs/shlibs ${PROJECT_BINARY_DIR}/debian/libs/triggers)
set(CPACK_DEBIAN_LIBS_PACKAGE_CONTROL_STRICT_PERMISSION ON)
set(CPACK_COMPONENT_LIBS_DEPENDS data)

set(CPACK_DEBIAN_DEV_DESCRIPTION "trader base library: development files
Headers, the CMake package ttservice (imported target ttservice::ttbase and one
per stand-in library) and the pkg-config file ttservice of the trader base
library.")
set(CPACK_DEBIAN_DEV_PACKAGE_SECTION libdevel)
set(CPACK_COMPONENT_DEV_DEPENDS libs)
# The public headers include Boost's and Lua 5.1's; the CMake package finds
# Lua through pkg-config.
set(CPACK_DEBIAN_DEV_PACKAGE_DEPENDS
  "libboost-dev (>= 1.74), libboost-thread-dev (>= 1.74), libboost-date-time-dev (>= 1.74), liblua5.1-0-dev, pkg-config")

set(CPACK_DEBIAN_DATA_DESCRIPTION "trader base library: bundled data
The stock-type registry, instrument details, trade calendar (official and
provisional years) and closures table that the library, the tool and the
script modules answer from by default.")
set(CPACK_DEBIAN_DATA_PACKAGE_SECTION misc)
set(CPACK_DEBIAN_DATA_PACKAGE_ARCHITECTURE all)

set(CPACK_DEBIAN_TOOL_DESCRIPTION "trader base library: the ttbase command-line tool
Classifies instruments, answers trading units, repo days and trade-calendar
questions, and runs Lua scripts against the market rules, from the bundled
data or another data folder.")
set(CPACK_DEBIAN_TOOL_PACKAGE_SECTION utils)
set(CPACK_COMPONENT_TOOL_DEPENDS libs data)

set(CPACK_DEBIAN_LUA_DESCRIPTION "trader base library: Lua 5.1 module
The market rules for Lua 5.1 scripts: require 'ttservice' from lua5.1 with
no LUA_CPATH.")
set(CPACK_DEBIAN_LUA_PACKAGE_SECTION interpreters)
set(CPACK_COMPONENT_LUA_DEPENDS libs data)
set(CPACK_DEBIAN_LUA_PACKAGE_RECOMMENDS lua5.1)

if(ttservice_python_version)
  set(CPACK_DEBIAN_PYTHON_DESCRIPTION "trader base library: Python 3 package
The market rules, trading units, repo days and trade calendar for Python, on
scalars, numpy arrays and pandas Series: import ttservice from python3 with no
PYTHONPATH.")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_SECTION python)
  set(CPACK_COMPONENT_PYTHON_DEPENDS libs data)
  # The compiled module is built for this one Python version's interpreter.
  string(REPLACE "." ";" python_version_parts "${ttservice_python_version}")
  list(GET python_version_parts 0 python_major)
  list(GET python_version_parts 1 python_minor)
  math(EXPR python_next_minor "${python_minor} + 1")
  set(CPACK_DEBIAN_PYTHON_PACKAGE_DEPENDS
    "python3 (>= ${python_major}.${python_minor}~), python3 (<< ${python_major}.${python_next_minor}), python3-numpy, python3-pandas")
  # Python writes byte-compiled files beside the package when it imports it:
  # they are compiled on installation and removed before removal, as Debian's
  # own Python packages do, so that a purge leaves nothing behind.
  set(CPACK_DEBIAN_PYTHON_PACKAGE_CONTROL_EXTRA
    ${CMAKE_CURRENT_LIST_DIR}/debian/python/postinst ${CMAKE_CURRENT_LIST_DIR}/debian/python/prerm)
endif()

include(CPack)
