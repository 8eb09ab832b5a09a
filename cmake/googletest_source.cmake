# GoogleTest built inside this build from Debian's googletest source package,
# for builds whose target has no installed GoogleTest to link (cross builds).
# Its own CMake files define the targets find_package(GTest) would
# (GTest::gtest, GTest::gtest_main, GTest::gmock, GTest::gmock_main).
set(ZORV_GOOGLETEST_SOURCE /usr/src/googletest CACHE PATH "GoogleTest's sources (Debian package googletest)")
if(NOT EXISTS ${ZORV_GOOGLETEST_SOURCE}/CMakeLists.txt)
  message(FATAL_ERROR "No GoogleTest sources in ${ZORV_GOOGLETEST_SOURCE}: install the Debian package googletest (bash scripts/install-deps.sh test)")
endif()
set(INSTALL_GTEST OFF CACHE BOOL "" FORCE)
set(BUILD_GMOCK ON CACHE BOOL "" FORCE)
add_subdirectory(${ZORV_GOOGLETEST_SOURCE} ${CMAKE_BINARY_DIR}/googletest EXCLUDE_FROM_ALL SYSTEM)
foreach(library gtest gtest_main gmock gmock_main)
  # GoogleTest's own code is not held to this project's warnings.
  get_target_property(options ${library} COMPILE_OPTIONS)
  list(REMOVE_ITEM options -Werror)
  set_target_properties(${library} PROPERTIES COMPILE_OPTIONS "${options}")
endforeach()
