# Helpers shared by every area: a static library of a folder's sources, and a test executable of a
# test folder's sources, both picking up new files at the next build.

# mb_library(<target> [DEPS <targets>...]): every .cpp/.h of the calling folder, public include root
# at the repository top so code includes "platform/core/IniFile.h".
# EXCLUDE <regex> leaves out sources that another target of the folder builds.
function(mb_library target)
  cmake_parse_arguments(ARG "" "EXCLUDE" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  list(FILTER sources EXCLUDE REGEX "/main\\.cpp$")
  if(ARG_EXCLUDE)
    list(FILTER sources EXCLUDE REGEX "${ARG_EXCLUDE}")
  endif()
  if(NOT sources MATCHES "\\.cpp")
    return()  # an area whose first source has not landed yet
  endif()
  add_library(${target} STATIC ${sources})
  target_include_directories(${target} PUBLIC ${CMAKE_SOURCE_DIR})
  mb_existing(deps ${ARG_DEPS})
  target_link_libraries(${target} PUBLIC ${deps})
endfunction()

# mb_existing(<out> <targets>...): the list with each area target resolved at generate time, so an
# area can name a sibling area that is defined later or has not landed yet.
function(mb_existing out)
  set(found)
  foreach(t ${ARGN})
    if(t MATCHES "^mb_")
      list(APPEND found "$<TARGET_NAME_IF_EXISTS:${t}>")
    else()
      list(APPEND found ${t})
    endif()
  endforeach()
  set(${out} ${found} PARENT_SCOPE)
endfunction()

# mb_tests(<target> [DEPS <targets>...]): one GoogleTest executable of the folder's sources,
# registered with CTest; tests run with the offscreen Qt platform and the test folder as data root.
function(mb_tests target)
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  file(GLOB_RECURSE sources CONFIGURE_DEPENDS
       ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  if(NOT sources MATCHES "\\.cpp")
    return()
  endif()
  add_executable(${target} ${sources})
  target_include_directories(${target} PRIVATE ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  mb_existing(deps ${ARG_DEPS})
  target_link_libraries(${target} PRIVATE ${deps} mb_test_main GTest::gtest GTest::gmock)
  target_compile_definitions(${target} PRIVATE
    MB_TEST_DATA_DIR="${CMAKE_CURRENT_SOURCE_DIR}/data"
    MB_PROGRAM_DIR="${MB_PROGRAM_DIR}")
  add_test(NAME ${target} COMMAND ${target})
  set_tests_properties(${target} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
