# The same cross build with the POSIX-threads flavour, whose std::mutex the
# GoogleTest programs of tests/win need.
set(NUMBROOK_MINGW_FLAVOUR posix)
include(${CMAKE_CURRENT_LIST_DIR}/toolchain-i686-mingw.cmake)
