# Installs BUILD_DIR into PREFIX, then runs the pytest suite TESTS with
# PYTHON, importing ttservice from PREFIX alone.
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD_DIR} --prefix ${PREFIX}
  RESULT_VARIABLE installed OUTPUT_QUIET)
if(NOT installed EQUAL 0)
  message(FATAL_ERROR "installing ${BUILD_DIR} into ${PREFIX} failed")
endif()
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env
    PYTHONPATH=${PREFIX}/lib/python3/dist-packages
    TTSERVICE_TEST_TOOL=${PREFIX}/bin/ttbase
    PYTHONDONTWRITEBYTECODE=1
    ${PYTHON} -m pytest -q -p no:cacheprovider --rootdir=${TESTS} ${TESTS}
  RESULT_VARIABLE tested)
# pytest's 5 is "no tests collected": a suite that lost its tests fails too.
if(NOT tested EQUAL 0)
  message(FATAL_ERROR "pytest exited with ${tested}")
endif()
