include(GoogleTest)

# ostrum_add_test(NAME name SOURCES a.cpp b.cpp [SUPPORT s.cpp ...] LIBS lib1 lib2
#                 [DEFINES NAME=value ...])
# One GoogleTest executable per test folder; every case becomes a CTest test.
# SUPPORT sources are shared test support: each is compiled once, with the
# LIBS and DEFINES of the first test that names it, so every test naming one
# gives it the same DEFINES.
# Tests that share what lies outside their own folders, by executable:
# those that read or write the machine's USB drive marks (fixed paths under
# /tmp) never run side by side; the window-kit demo's sessions tap through
# the frame buffer with timing a crowded sanitizer run does not keep, so they
# run alone.
set(OSTRUM_USBD_MARK_TESTS qocfg_kestacfg_test platform_shell_page_factory_test)
set(OSTRUM_ALONE_TESTS ui_demo_demo_test)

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
    endif()
    list(APPEND objects $<TARGET_OBJECTS:${id}>)
  endforeach()
  add_executable(${T_NAME} ${T_SOURCES} ${objects})
  target_link_libraries(${T_NAME} PRIVATE ${T_LIBS} GTest::gtest GTest::gmock GTest::gtest_main Threads::Threads)
  target_compile_definitions(${T_NAME} PRIVATE ${T_DEFINES})
  set(props TIMEOUT 120)
  if(T_NAME IN_LIST OSTRUM_USBD_MARK_TESTS)
    list(APPEND props RESOURCE_LOCK usbd_marks)
  endif()
  if(T_NAME IN_LIST OSTRUM_ALONE_TESTS)
    list(APPEND props RUN_SERIAL TRUE)
  endif()
  gtest_discover_tests(${T_NAME} TEST_PREFIX "${T_NAME}." DISCOVERY_TIMEOUT 60 PROPERTIES ${props})
endfunction()
