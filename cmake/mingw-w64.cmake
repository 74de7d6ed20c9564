# Cross build for 64-bit Windows with Debian's MinGW-w64 (the POSIX-threads
# variant, g++-mingw-w64-x86-64-posix). Without Qt for Windows on the build
# machine only the calculations and their tests can be built this way:
#
#   cmake -S . -B build-windows -DCMAKE_TOOLCHAIN_FILE=cmake/mingw-w64.cmake \
#         -DVANTRELO_CORE_ONLY=ON -DEigen3_DIR=/usr/share/eigen3/cmake \
#         -DVANTRELO_GTEST_SOURCE_DIR=/usr/src/googletest
#
# Eigen is header-only, so the host's copy serves; GoogleTest is built from its
# source. `ctest` in the build folder runs the tests under Wine.
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR x86_64)

set(mingw_prefix x86_64-w64-mingw32)
set(CMAKE_C_COMPILER ${mingw_prefix}-gcc-posix)
set(CMAKE_CXX_COMPILER ${mingw_prefix}-g++-posix)
set(CMAKE_RC_COMPILER ${mingw_prefix}-windres)

# The compiler's own libraries are linked in, so that a program runs without
# libstdc++-6.dll, libgcc_s_seh-1.dll and libwinpthread-1.dll beside it.
set(CMAKE_EXE_LINKER_FLAGS_INIT "-static")

# Libraries and headers of the target only; programs of the host.
set(CMAKE_FIND_ROOT_PATH /usr/${mingw_prefix})
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)

# Tests run by ctest go through Wine when it is there.
find_program(VANTRELO_WINE NAMES wine64 wine)
if(VANTRELO_WINE)
  set(CMAKE_CROSSCOMPILING_EMULATOR ${VANTRELO_WINE})
endif()
