# numbrook_check_includes(FOLDER...): every quoted include of the sources here
# names a file of one of FOLDERs (or of this folder), so that the folders stack
# and no include runs back up. A stray include stops the configure, as a
# <windows.h> in portable code stops the native build.
function(numbrook_check_includes)
  file(RELATIVE_PATH here ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  file(GLOB sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  foreach(src ${sources})
    file(STRINGS ${src} includes REGEX "^#include \"")
    foreach(line ${includes})
      string(REGEX REPLACE "^#include \"(.*)/[^/]*\".*$" "\\1" folder "${line}")
      if(NOT folder STREQUAL here AND NOT folder IN_LIST ARGN)
        get_filename_component(name ${src} NAME)
        message(FATAL_ERROR "${here}/${name}: ${line} reaches ${folder}, which ${here} may not include "
                            "(it may include: ${here} ${ARGN})")
      endif()
    endforeach()
  endforeach()
endfunction()

# numbrook_library(NAME [INCLUDES FOLDER...] [DEPS...]): a static library of
# every .cpp in DIR; files ending in _win.cpp join it only in the Windows
# build. INCLUDES lists the folders its sources may include besides their own.
function(numbrook_library name)
  cmake_parse_arguments(arg "" "" "INCLUDES;DEPS" ${ARGN})
  numbrook_check_includes(${arg_INCLUDES})
  file(GLOB portable CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  list(FILTER portable EXCLUDE REGEX "_win\\.cpp$")
  set(sources ${portable})
  if(WIN32)
    file(GLOB win CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_win.cpp)
    list(APPEND sources ${win})
  endif()
  if(sources)
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_DEPS})
  else()
    add_library(${name} INTERFACE)
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
    target_link_libraries(${name} INTERFACE ${arg_DEPS})
  endif()
endfunction()

# numbrook_tests(DEPS...): one GoogleTest program per <name>_test.cpp here.
function(numbrook_tests)
  file(GLOB tests CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*_test.cpp)
  foreach(src ${tests})
    get_filename_component(name ${src} NAME_WE)
    add_executable(${name} ${src})
    target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gtest_main)
    target_compile_definitions(${name} PRIVATE NUMBROOK_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
                                               NUMBROOK_BINARY_DIR="${PROJECT_BINARY_DIR}")
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 30)
  endforeach()
endfunction()
