include(GoogleTest)

# ostrum_add_test(NAME name SOURCES a_test.cpp b_test.cpp ... [SUPPORT s.cpp ...] LIBS lib1 lib2
#                 [DEFINES NAME=value ...])
# One GoogleTest executable for the test files of a folder (a file that needs
# a link of its own, or other libraries, gets one of its own); every case
# becomes a CTest test "<name>.<Suite>.<Case>" that runs alone in a process of
# its own, so cases of one executable share no state. Fewer executables are
# fewer links of the whole engine and fewer copies of its debug information.
# SUPPORT sources are shared test support: each is compiled once, with the
# LIBS and DEFINES of the first test that names it, so every test naming one
# gives it the same DEFINES.
# Cases that share what lies outside their own folders, as "<name>" (every
# case of an executable) or "<name>.<Suite>": those that read or write the
# machine's USB drive marks (fixed paths under /tmp) never run side by side;
# the window-kit demo's sessions tap through the frame buffer with timing a
# crowded sanitizer run does not keep, so they run alone.
set(OSTRUM_USBD_MARK_TESTS qocfg_tests.KestacfgTest qocfg_tests.UsbdState platform_shell_tests.PageFactory
                           platform_shell_tests.Launchers)
set(OSTRUM_ALONE_TESTS ui_demo_tests)
# Cases that run the VoIP daemon's stand-in "voip-engine", and the one whose
# clean-up kills every such process of the user, never run side by side.
set(OSTRUM_VOIP_ENGINE_TESTS client_tests.FeatureClients.ALeftOverVoipEngineOfOursIsKilled platform_ui_voip_tests.VoipDaemon)
# Cases that take seconds each, most of them starting processes (feldan,
# ostrum, the demos and their stand-ins): a run starts them first, so that
# they do not make its tail while the quick cases fill the other slots (and
# the demo's, which run alone, wait for nothing to end first).
set(OSTRUM_FIRST_TESTS feldan_tests ostrum_tests platform_demo_tests platform_demo_guide_walks_test ui_demo_tests
                       module_ui_setup_tests.AutoConfigLoopScreen)
# The guide's walks take a minute or two each (their pauses are the
# stand-ins' paces); they get the time.
set(OSTRUM_LONG_TESTS platform_demo_guide_walks_test)
# The feldan process tests wait on the program they start (it takes a tenth
# of a core, under ThreadSanitizer too) and take a third of the tests' time:
# every other case counts as two of the tests scripts/test runs at once
# (PROCESSORS), so that these run twice as many at a time as the others.
set(OSTRUM_WAITING_TESTS feldan_tests)
set(OSTRUM_BUSY_TEST PROCESSORS 2)

# Test code is built to compile quickly rather than to run fast: it mostly
# waits, and at -O0 it compiles in about half the time of -O2. The libraries
# under test keep the build's optimisation. The precompiled headers are made
# the same way, or no test object could use them.
set(OSTRUM_TEST_OPTIONS -O0)
# Test code keeps line tables only (a failure's stack and a debugger's steps
# have file and line, not the test's variables): its full debug information
# costs about a fifth of its compile time. The libraries under test keep the
# build's.
option(OSTRUM_TEST_FULL_DEBUG "Full debug information in the test code too" OFF)
if(NOT OSTRUM_TEST_FULL_DEBUG AND CMAKE_BUILD_TYPE MATCHES "^(RelWithDebInfo|Debug)$")
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    list(APPEND OSTRUM_TEST_OPTIONS -gline-tables-only)
  else()
    list(APPEND OSTRUM_TEST_OPTIONS -g1)
  endif()
endif()

# The GoogleTest and GoogleMock headers, parsed once per build instead of once
# per test file (OSTRUM_TEST_PCH, on unless a compiler launcher was given to
# the build: its cache then serves the test objects themselves).
if(OSTRUM_TEST_PCH)
  add_library(ostrum_test_pch OBJECT ${PROJECT_SOURCE_DIR}/cmake/OstrumTestPch.cpp)
  target_link_libraries(ostrum_test_pch PRIVATE GTest::gtest GTest::gmock)
  target_precompile_headers(ostrum_test_pch PRIVATE <gtest/gtest.h> <gmock/gmock.h>)
  target_compile_options(ostrum_test_pch PRIVATE ${OSTRUM_TEST_OPTIONS})
  set_target_properties(ostrum_test_pch PROPERTIES C_COMPILER_LAUNCHER "" CXX_COMPILER_LAUNCHER "")
endif()

# The test files of an executable compile sixteen to an object (a unity
# build): they share their headers and most of the template code they
# instantiate, which then compile once for the sixteen, not once a file. Names
# local to a test file must therefore differ from those of the other test
# files of its executable; a batch of 0 compiles all of them as one, which
# shows every clash at once. OSTRUM_TEST_UNITY=OFF compiles each file alone.
option(OSTRUM_TEST_UNITY "Compile the test files of an executable together" ON)
set(OSTRUM_TEST_UNITY_BATCH 16 CACHE STRING "Test files per object of the unity build (0: all of an executable)")

# The test objects' way of compiling: at OSTRUM_TEST_OPTIONS, against the
# precompiled headers, not through a compiler cache, which could never serve
# them.
function(ostrum_test_compile target)
  target_compile_options(${target} PRIVATE ${OSTRUM_TEST_OPTIONS})
  if(OSTRUM_TEST_UNITY)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON UNITY_BUILD_BATCH_SIZE ${OSTRUM_TEST_UNITY_BATCH})
  endif()
  if(OSTRUM_TEST_PCH)
    target_precompile_headers(${target} REUSE_FROM ostrum_test_pch)
    set_target_properties(${target} PROPERTIES C_COMPILER_LAUNCHER "" CXX_COMPILER_LAUNCHER "")
  endif()
endfunction()

# The lines of the script that gives the cases of <name> matching an entry of
# the list the property; appended to the variable out.
function(ostrum_test_property_lines out name list property value)
  set(text "${${out}}")
  foreach(entry IN LISTS ${list})
    if(entry STREQUAL name OR entry MATCHES "^${name}\\.")
      string(APPEND text "foreach(t IN LISTS ${name}_TESTS)\n"
                         "  string(FIND \"\${t}.\" \"${entry}.\" at)\n"
                         "  if(at EQUAL 0)\n"
                         "    set_tests_properties(\"\${t}\" PROPERTIES ${property} ${value})\n"
                         "  endif()\n"
                         "endforeach()\n")
    endif()
  endforeach()
  set(${out} "${text}" PARENT_SCOPE)
endfunction()

# Writes that script for the executable; ctest reads it after the discovered
# cases (the discovery's script lists them in <name>_TESTS).
function(ostrum_test_property_script name)
  set(text "")
  ostrum_test_property_lines(text ${name} OSTRUM_USBD_MARK_TESTS RESOURCE_LOCK usbd_marks)
  ostrum_test_property_lines(text ${name} OSTRUM_ALONE_TESTS RUN_SERIAL TRUE)
  ostrum_test_property_lines(text ${name} OSTRUM_VOIP_ENGINE_TESTS RESOURCE_LOCK voip_engine)
  ostrum_test_property_lines(text ${name} OSTRUM_FIRST_TESTS COST 1000)
  ostrum_test_property_lines(text ${name} OSTRUM_LONG_TESTS TIMEOUT 420)
  if(NOT name IN_LIST OSTRUM_WAITING_TESTS)
    string(APPEND text "foreach(t IN LISTS ${name}_TESTS)\n"
                       "  set_tests_properties(\"\${t}\" PROPERTIES ${OSTRUM_BUSY_TEST})\n"
                       "endforeach()\n")
  endif()
  if(text)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}_properties.cmake)
    file(WRITE ${script} "${text}")
    set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${script})
  endif()
endfunction()

function(ostrum_add_test)
  cmake_parse_arguments(T "" "NAME" "SOURCES;SUPPORT;LIBS;DEFINES" ${ARGN})
  set(objects "")
  foreach(src IN LISTS T_SUPPORT)
    file(RELATIVE_PATH rel ${PROJECT_SOURCE_DIR} ${src})
    string(MAKE_C_IDENTIFIER "test_support_${rel}" id)
    if(NOT TARGET ${id})
      add_library(${id} OBJECT ${src})
      target_link_libraries(${id} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock Threads::Threads)
      target_compile_definitions(${id} PRIVATE ${T_DEFINES})
      ostrum_test_compile(${id})
    endif()
    list(APPEND objects $<TARGET_OBJECTS:${id}>)
  endforeach()
  add_executable(${T_NAME} ${T_SOURCES} ${objects})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${T_NAME} PRIVATE ${T_DEFINES})
  ostrum_test_compile(${T_NAME})
  gtest_discover_tests(${T_NAME} TEST_PREFIX "${T_NAME}." DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 120)
  ostrum_test_property_script(${T_NAME})
endfunction()
