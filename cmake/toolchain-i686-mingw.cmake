# Cross build of the 32-bit Windows program with MinGW-w64, Win32-threads
# flavour: the program runs on one thread and so carries no POSIX threads
# runtime. (The GoogleTest programs need std::mutex and are built with
# toolchain-i686-mingw-posix.cmake.)
set(CMAKE_SYSTEM_NAME Windows)
set(CMAKE_SYSTEM_PROCESSOR i686)
if(NOT NUMBROOK_MINGW_FLAVOUR)
  set(NUMBROOK_MINGW_FLAVOUR win32)
endif()
set(CMAKE_C_COMPILER i686-w64-mingw32-gcc-${NUMBROOK_MINGW_FLAVOUR})
set(CMAKE_CXX_COMPILER i686-w64-mingw32-g++-${NUMBROOK_MINGW_FLAVOUR})
set(CMAKE_RC_COMPILER i686-w64-mingw32-windres)
set(CMAKE_FIND_ROOT_PATH /usr/i686-w64-mingw32)
set(CMAKE_FIND_ROOT_PATH_MODE_PROGRAM NEVER)
set(CMAKE_FIND_ROOT_PATH_MODE_LIBRARY ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_INCLUDE ONLY)
set(CMAKE_FIND_ROOT_PATH_MODE_PACKAGE ONLY)
