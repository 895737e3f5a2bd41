# Installation: the shared library, every platform stand-in that registered
# itself in TTSERVICE_INSTALL_TARGETS, the public headers, the CMake package
# ttservice (imported targets ttservice::<name>) and the pkg-config file.
include(CMakePackageConfigHelpers)

set(TTSERVICE_CMAKE_INSTALL_DIR ${CMAKE_INSTALL_LIBDIR}/cmake/ttservice)
# Where the bundled data install; the package and the pkg-config file name it
# (ttservice_DATA_DIR, datadir), and ttdatacenter finds it beside itself.
set(TTSERVICE_DATA_INSTALL_DIR ${CMAKE_INSTALL_DATADIR}/ttservice/data)
get_property(ttservice_platform_targets GLOBAL PROPERTY TTSERVICE_INSTALL_TARGETS)
set(ttservice_installed_targets ttbase ${ttservice_platform_targets})
list(REMOVE_DUPLICATES ttservice_installed_targets)

# Installed libraries find each other beside themselves: a program linked
# against ttbase alone still loads ttbase's own dependencies.
foreach(target IN LISTS ttservice_installed_targets)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "SHARED_LIBRARY")
    set_target_properties(${target} PROPERTIES INSTALL_RPATH "$ORIGIN")
  endif()
endforeach()

# The installed tool finds the libraries in the prefix's library folder.
if(TARGET ttbase_tool)
  file(RELATIVE_PATH bin_to_lib /ttservice-root/${CMAKE_INSTALL_BINDIR} /ttservice-root/${CMAKE_INSTALL_LIBDIR})
  set_target_properties(ttbase_tool PROPERTIES INSTALL_RPATH "$ORIGIN/${bin_to_lib}")
endif()

install(TARGETS ${ttservice_installed_targets}
  EXPORT ttserviceTargets
  LIBRARY DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT libs NAMELINK_COMPONENT dev
  ARCHIVE DESTINATION ${CMAKE_INSTALL_LIBDIR} COMPONENT dev
  RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR} COMPONENT libs
  INCLUDES DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
install(DIRECTORY ${PROJECT_SOURCE_DIR}/include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})

# The bundled data, which the tool and the script modules answer from when the
# host loads none of its own: share/ttservice/data.
set(TTSERVICE_DATA_FILES
  ${PROJECT_SOURCE_DIR}/data/stocktypes.csv
  ${PROJECT_SOURCE_DIR}/data/instruments.csv
  ${PROJECT_SOURCE_DIR}/data/calendar.txt
  ${PROJECT_SOURCE_DIR}/data/calendar_provisional.txt
  ${PROJECT_SOURCE_DIR}/data/closures.csv
  ${PROJECT_SOURCE_DIR}/data/venues.csv
  ${PROJECT_SOURCE_DIR}/data/sessions.csv)
install(FILES ${TTSERVICE_DATA_FILES} DESTINATION ${TTSERVICE_DATA_INSTALL_DIR} COMPONENT data)

install(EXPORT ttserviceTargets
  NAMESPACE ttservice::
  FILE ttserviceTargets.cmake
  DESTINATION ${TTSERVICE_CMAKE_INSTALL_DIR})

configure_package_config_file(${CMAKE_CURRENT_LIST_DIR}/ttserviceConfig.cmake.in
  ${PROJECT_BINARY_DIR}/ttserviceConfig.cmake
  INSTALL_DESTINATION ${TTSERVICE_CMAKE_INSTALL_DIR}
  PATH_VARS TTSERVICE_DATA_INSTALL_DIR)
write_basic_package_version_file(${PROJECT_BINARY_DIR}/ttserviceConfigVersion.cmake
  VERSION ${PROJECT_VERSION}
  COMPATIBILITY SameMajorVersion)
install(FILES
  ${PROJECT_BINARY_DIR}/ttserviceConfig.cmake
  ${PROJECT_BINARY_DIR}/ttserviceConfigVersion.cmake
  DESTINATION ${TTSERVICE_CMAKE_INSTALL_DIR})

# pkg-config links every installed library (INTERFACE targets have none).
set(TTSERVICE_PC_LIBS "")
foreach(target IN LISTS ttservice_installed_targets)
  get_target_property(kind ${target} TYPE)
  if(kind MATCHES "^(SHARED|STATIC)_LIBRARY$")
    get_target_property(output_name ${target} OUTPUT_NAME)
    if(NOT output_name)
      set(output_name ${target})
    endif()
    string(APPEND TTSERVICE_PC_LIBS " -l${output_name}")
  endif()
endforeach()
string(STRIP "${TTSERVICE_PC_LIBS}" TTSERVICE_PC_LIBS)
# The file finds its prefix from where it lies, so an install made with
# "cmake --install --prefix DIR" works wherever DIR is.
set(TTSERVICE_PC_DIR ${CMAKE_INSTALL_LIBDIR}/pkgconfig)
if(IS_ABSOLUTE "${TTSERVICE_PC_DIR}" OR TTSERVICE_DEBIAN_PACKAGES)
  # A Debian package's files stay where it puts them.
  set(TTSERVICE_PC_PREFIX "${CMAKE_INSTALL_PREFIX}")
else()
  file(RELATIVE_PATH pc_to_prefix /ttservice-root/${TTSERVICE_PC_DIR} /ttservice-root)
  string(REGEX REPLACE "/$" "" pc_to_prefix "${pc_to_prefix}")
  set(TTSERVICE_PC_PREFIX "\${pcfiledir}/${pc_to_prefix}")
endif()
configure_file(${CMAKE_CURRENT_LIST_DIR}/ttservice.pc.in ${PROJECT_BINARY_DIR}/ttservice.pc @ONLY)
install(FILES ${PROJECT_BINARY_DIR}/ttservice.pc DESTINATION ${TTSERVICE_PC_DIR})
