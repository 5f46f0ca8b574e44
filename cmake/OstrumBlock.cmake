# ostrum_add_block(NAME folder DEPENDS earlier-folder ...)
# One measurement block family under engine/blocks/<folder>, made the same way
# for every block. DEPENDS names the folders directly below it, each earlier
# in the block list (engine/blocks/Blocks.def) and so declared before it:
# those whose files or blocks its code or tests use and that none of the
# others named brings with it already (what a folder stands on comes with
# it). It makes:
# - its library engine_blocks_<folder> from the folder's sources, on the
#   block kit, the engine's libraries and the libraries of the folders it
#   DEPENDS on;
# - one test program for tests/*_test.cpp, with the folder's tests/support
#   and that of every folder it stands on (the ones it depends on and
#   theirs), the kit's (the blocks' test engine, kit/tests/support), the
#   manual tick driver, the engine's managers (engine_app) and the USB
#   server stand-in;
# - its benchmarks bench/blocks/<folder>.cpp and <folder>_*.cpp, where there are any, in the block
#   benchmark program (bench/blocks).
function(ostrum_add_block)
  cmake_parse_arguments(B "" "NAME" "DEPENDS" ${ARGN})
  set(dir ${PROJECT_SOURCE_DIR}/engine/blocks/${B_NAME})
  set(lib engine_blocks_${B_NAME})
  set(deps "")
  # Every folder it stands on, for the test support.
  set(below "")
  foreach(d IN LISTS B_DEPENDS)
    if(NOT TARGET engine_blocks_${d})
      message(FATAL_ERROR "ostrum_add_block(NAME ${B_NAME}): ${d} is no block folder declared before it")
    endif()
    list(APPEND deps engine_blocks_${d})
    get_property(d_below GLOBAL PROPERTY OSTRUM_BLOCK_BELOW_${d})
    list(APPEND below ${d} ${d_below})
  endforeach()
  list(REMOVE_DUPLICATES below)
  set_property(GLOBAL PROPERTY OSTRUM_BLOCK_BELOW_${B_NAME} ${below})

  file(GLOB sources CONFIGURE_DEPENDS ${dir}/*.cpp)
  add_library(${lib} STATIC ${sources})
  target_include_directories(${lib} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${lib} PUBLIC ${deps} engine_blocks_kit engine_remote engine_measure engine_hw engine_core
                                      Threads::Threads)

  file(GLOB support CONFIGURE_DEPENDS ${dir}/tests/support/*.cpp)
  foreach(d IN LISTS below)
    file(GLOB s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/blocks/${d}/tests/support/*.cpp)
    list(APPEND support ${s})
  endforeach()
  file(GLOB s CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/engine/blocks/kit/tests/support/*.cpp)
  list(APPEND support ${s} ${PROJECT_SOURCE_DIR}/engine/measure/tests/support/ManualTick.cpp)
  file(GLOB tests CONFIGURE_DEPENDS ${dir}/tests/*_test.cpp)
  if(tests)
    ostrum_add_test(NAME ${lib}_tests SOURCES ${tests} SUPPORT ${support} LIBS ${lib} engine_app usb_server_sim)
  endif()

  set_property(GLOBAL APPEND PROPERTY OSTRUM_BLOCK_LIBRARIES ${lib})
  file(GLOB benches CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/bench/blocks/${B_NAME}.cpp
       ${PROJECT_SOURCE_DIR}/bench/blocks/${B_NAME}_*.cpp)
  set_property(GLOBAL APPEND PROPERTY OSTRUM_BLOCK_BENCHES ${benches})
endfunction()
