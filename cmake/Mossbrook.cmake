# Helpers shared by every area: a static library of a folder's sources, and a test executable of a
# test folder's sources, both picking up new files at the next build.

# mb_library(<target> [DEPS <targets>...]): every .cpp/.h of the calling folder, public include root
# at the repository top so code includes "platform/core/IniFile.h".
function(mb_library target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${target} PUBLIC ${ARG_DEPS})
endfunction()

# mb_tests(<target> [DEPS <targets>...]): one GoogleTest executable of the folder's sources,
# registered with CTest; tests run with the offscreen Qt platform and the test folder as data root.
function(mb_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  target_link_libraries(${target} PRIVATE ${ARG_DEPS} mb_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    MB_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    MB_PROGRAM_DIR="${MB_PROGRAM_DIR}")
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
