# The Python wheel's tree (pyproject.toml and setup.py drive it): the package
# ttservice with its compiled module, the project's shared libraries in
# ttservice/_libs and the bundled data in ttservice/data, found by relative
# run paths, never by a path of the build machine:
#   cmake --install <build> --component wheel --prefix <folder>
# Left out of every other install.
get_property(ttservice_wheel_python_files GLOBAL PROPERTY TTSERVICE_PYTHON_FILES)
if(NOT TARGET ttservice_python OR NOT ttservice_wheel_python_files)
  return()
endif()

install(FILES ${ttservice_wheel_python_files} DESTINATION ttservice COMPONENT wheel EXCLUDE_FROM_ALL)
install(FILES ${TTSERVICE_DATA_FILES} DESTINATION ttservice/data COMPONENT wheel EXCLUDE_FROM_ALL)

# Each library under its SONAME alone (a wheel keeps no symbolic links),
# finding the others beside it; the module finds them in _libs. The build
# tree's run paths are longer than these, so there is room to rewrite them.
set(ttservice_wheel_copies "$<TARGET_FILE:ttservice_python>|ttservice/$<TARGET_FILE_NAME:ttservice_python>|\$ORIGIN/_libs")
foreach(target IN LISTS ttservice_installed_targets)
  get_target_property(kind ${target} TYPE)
  if(kind STREQUAL "SHARED_LIBRARY")
    list(APPEND ttservice_wheel_copies
      "$<TARGET_FILE:${target}>|ttservice/_libs/$<TARGET_SONAME_FILE_NAME:${target}>|\$ORIGIN")
  endif()
endforeach()
install(CODE "
  foreach(copy IN ITEMS ${ttservice_wheel_copies})
    string(REPLACE \"|\" \";\" copy \"\${copy}\")
    list(GET copy 0 from)
    list(GET copy 1 to)
    list(GET copy 2 run_path)
    set(to \"\${CMAKE_INSTALL_PREFIX}/\${to}\")
    message(STATUS \"Installing: \${to} (run path \${run_path})\")
    get_filename_component(folder \"\${to}\" DIRECTORY)
    file(MAKE_DIRECTORY \"\${folder}\")
    file(COPY_FILE \"\${from}\" \"\${to}\" ONLY_IF_DIFFERENT)
    file(RPATH_SET FILE \"\${to}\" NEW_RPATH \"\${run_path}\")
  endforeach()" COMPONENT wheel EXCLUDE_FROM_ALL)
