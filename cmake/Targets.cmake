# Every folder is one target made of the sources in it. These functions say so in one line.

# The programs find the system directory from their own place, in the build tree as when installed.
set(TALMERION_BIN_DIR ${PROJECT_BINARY_DIR}/bin)
set(TALMERION_SYSTEM_DIR ${PROJECT_BINARY_DIR}/share/talmerion)

# talmerion_library(<name> [USES <target>...] [HIDES <target>...])
# The folder's sources, less its main programs. Its headers may show what it USES, not what it HIDES.
function(talmerion_library name)
  cmake_parse_arguments(ARG "" "" "USES;HIDES" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
  add_library(${name} STATIC ${sources})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
  target_link_libraries(${name} PUBLIC ${ARG_USES} PRIVATE ${ARG_HIDES})
endfunction()

# talmerion_program(<command> MAIN <file> USES <target>...)
# An installed executable.
function(talmerion_program command)
  cmake_parse_arguments(ARG "" "MAIN" "USES" ${ARGN})
  add_executable(${command}_program ${ARG_MAIN})
  set_target_properties(${command}_program PROPERTIES
    OUTPUT_NAME ${command} RUNTIME_OUTPUT_DIRECTORY ${TALMERION_BIN_DIR})
  target_link_libraries(${command}_program PRIVATE ${ARG_USES})
  install(TARGETS ${command}_program RUNTIME DESTINATION bin)
endfunction()

# talmerion_tests(<name> USES <target>... [RUNS <command>...])
# The folder's tests as the executable <name>_tests. RUNS names the programs they start.
function(talmerion_tests name)
  cmake_parse_arguments(ARG "" "" "USES;RUNS" ${ARGN})
  file(GLOB sources CONFIGURE_DEPENDS *.cpp)
  list(FILTER sources EXCLUDE REGEX "[/_]main\\.cpp$")
  add_executable(${name}_tests ${sources})
  target_include_directories(${name}_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
  target_link_libraries(${name}_tests PRIVATE ${ARG_USES} GTest::gmock GTest::gtest_main)
  foreach(command ${ARG_RUNS})
    add_dependencies(${name}_tests ${command}_program)
  endforeach()
  gtest_discover_tests(${name}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()
