# GoogleTest built from its source tree along with the tests, for a target
# that has no GoogleTest installed (the Windows cross build; Debian's
# googletest package puts the source in /usr/src/googletest). It is built with
# its own warning flags, not the project's, and only as far as the tests use
# it. Its targets are GTest::gtest and GTest::gtest_main, as an installed
# one's are.
get_directory_property(vantrelo_own_options COMPILE_OPTIONS)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "")
set(INSTALL_GTEST OFF CACHE BOOL "Install GoogleTest with the program" FORCE)
# MSVC: the same C runtime as the tests themselves.
set(gtest_force_shared_crt ON CACHE BOOL "Use the shared C runtime" FORCE)
add_subdirectory(${VANTRELO_GTEST_SOURCE_DIR}/googletest ${CMAKE_BINARY_DIR}/googletest
                 EXCLUDE_FROM_ALL)
set_directory_properties(PROPERTIES COMPILE_OPTIONS "${vantrelo_own_options}")
