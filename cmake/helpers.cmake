# Warnings used by every target of the project.
add_library(ttservice_warnings INTERFACE)
# The service interfaces have no virtual destructor by contract: a service is
# always destroyed through the shared pointer made from its concrete type, so
# clang's warning about deleting such a class is a false alarm here.
target_compile_options(ttservice_warnings INTERFACE
  $<$<CXX_COMPILER_ID:GNU,Clang>:-Wall -Wextra -Wpedantic -Wno-unused-parameter>
  $<$<CXX_COMPILER_ID:Clang>:-Wno-delete-non-abstract-non-virtual-dtor>)
# CI builds with TTSERVICE_WERROR=ON so that a new warning fails the run;
# local builds keep warnings as warnings.
if(TTSERVICE_WERROR)
  target_compile_options(ttservice_warnings INTERFACE $<$<CXX_COMPILER_ID:GNU,Clang>:-Werror>)
endif()

# ttservice_add_test(NAME source... [LIBS lib...] [LABELS label...])
# One GoogleTest executable; every test case becomes a CTest test.
function(ttservice_add_test name)
  cmake_parse_arguments(ARG "" "" "LIBS;LABELS" ${ARGN})
  add_executable(${name} ${ARG_UNPARSED_ARGUMENTS})
  target_link_libraries(${name} PRIVATE ${ARG_LIBS} GTest::gtest GTest::gmock GTest::gtest_main ttservice_warnings)
  # Helpers that suites of several folders share.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests/support)
  include(GoogleTest)
  # The sanitizers make a test many times slower, more so on a machine of two
  # cores running eight tests at once.
  if(CMAKE_CXX_FLAGS MATCHES "-fsanitize")
    set(properties TIMEOUT 900)
  else()
    set(properties TIMEOUT 120)
  endif()
  if(ARG_LABELS)
    list(APPEND properties LABELS "${ARG_LABELS}")
  endif()
  gtest_discover_tests(${name} NO_PRETTY_VALUES DISCOVERY_TIMEOUT 60 PROPERTIES ${properties})
endfunction()

# ttservice_add_installed_library(NAME source...)
# One stand-in or service library: a versioned shared library whose public headers live in
# the folder's include/, installed and exported as ttservice::NAME.
function(ttservice_add_installed_library name)
  add_library(${name} SHARED ${ARGN})
  add_library(ttservice::${name} ALIAS ${name})
  target_include_directories(${name} PUBLIC
    $<BUILD_INTERFACE:${CMAKE_CURRENT_SOURCE_DIR}/include>
    $<INSTALL_INTERFACE:${CMAKE_INSTALL_INCLUDEDIR}>)
  target_link_libraries(${name} PRIVATE ttservice_warnings)
  set_target_properties(${name} PROPERTIES VERSION ${PROJECT_VERSION} SOVERSION ${PROJECT_VERSION_MAJOR})
  install(DIRECTORY include/ DESTINATION ${CMAKE_INSTALL_INCLUDEDIR})
  set_property(GLOBAL APPEND PROPERTY TTSERVICE_INSTALL_TARGETS ${name})
endfunction()

# ttservice_add_area_folders(): adds every sub-folder of the current folder
# that has a CMakeLists.txt, and looks one level deeper in those that have
# none (tests/<layer>/<folder> mirrors the source tree).
function(ttservice_add_area_folders)
  file(GLOB areas LIST_DIRECTORIES true CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*)
  foreach(area IN LISTS areas)
    if(IS_DIRECTORY ${area} AND EXISTS ${area}/CMakeLists.txt)
      add_subdirectory(${area})
    elseif(IS_DIRECTORY ${area})
      file(GLOB folders LIST_DIRECTORIES true CONFIGURE_DEPENDS ${area}/*)
      foreach(folder IN LISTS folders)
        if(IS_DIRECTORY ${folder} AND EXISTS ${folder}/CMakeLists.txt)
          file(RELATIVE_PATH binary ${CMAKE_CURRENT_SOURCE_DIR} ${folder})
          add_subdirectory(${folder} ${CMAKE_CURRENT_BINARY_DIR}/${binary})
        endif()
      endforeach()
    endif()
  endforeach()
endfunction()
