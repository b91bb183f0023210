# Small helpers that keep every module's CMakeLists.txt to a few lines.

find_package(GTest QUIET)
find_package(benchmark CONFIG QUIET)
include(GoogleTest)

# The precompiled third-party headers (DRAWGAME_PCH), built once per kind of
# code: GCC takes a precompiled header only into a compile with the same
# code-generation flags, and shared objects are compiled position-independent.
if(DRAWGAME_PCH)
  set(dg_pch_targets dg_pch)
  if(DRAWGAME_SHARED_LIBS)
    list(APPEND dg_pch_targets dg_pch_pic)
  endif()
  foreach(pch ${dg_pch_targets})
    add_library(${pch} STATIC ${CMAKE_CURRENT_LIST_DIR}/pch/empty.cpp)
    target_precompile_headers(${pch} PRIVATE ${CMAKE_CURRENT_LIST_DIR}/pch/heavy_headers.h)
  endforeach()
  if(DRAWGAME_SHARED_LIBS)
    set_target_properties(dg_pch_pic PROPERTIES POSITION_INDEPENDENT_CODE ON)
  endif()
  # libstdc++ turns these three warnings off around its string code (false
  # alarms of GCC 12), but GCC does not keep a header's #pragma GCC
  # diagnostic in its precompiled form. The build without precompiled
  # headers (CI's) still reports them for the project's own code.
  set(dg_pch_warning_options -Wno-array-bounds -Wno-stringop-overflow -Wno-stringop-overread)
endif()

# Compiles the target with the precompiled headers of its kind, when on.
function(dg_use_pch target)
  if(NOT DRAWGAME_PCH)
    return()
  endif()
  target_compile_options(${target} PRIVATE ${dg_pch_warning_options})
  get_target_property(type ${target} TYPE)
  if(type STREQUAL "SHARED_LIBRARY")
    target_precompile_headers(${target} REUSE_FROM dg_pch_pic)
  else()
    target_precompile_headers(${target} REUSE_FROM dg_pch)
  endif()
endfunction()

# dg_library(NAME [SOURCES a.cpp ...] [DEPS target ...])
# A library from the listed sources, or from every .cpp in the folder. It is
# static, or shared for the engine and the game in a DRAWGAME_SHARED_LIBS
# build; the libraries of tests/, tools/ and bench/ stay static (test support
# links the static GoogleTest, whose registry must exist once per program).
function(dg_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  file(RELATIVE_PATH folder ${CMAKE_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  set(kind STATIC)
  if(DRAWGAME_SHARED_LIBS AND folder MATCHES "^(engine|src)/")
    set(kind SHARED)
  endif()
  add_library(${name} ${kind} ${ARG_SOURCES})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
  dg_use_pch(${name})
endfunction()

# dg_program(NAME [SOURCES ...] [DEPS ...]): an executable in build/bin.
function(dg_program name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  dg_use_pch(${name})
endfunction()

# dg_test(NAME [SOURCES ...] [DEPS ...]): one GoogleTest executable whose cases
# are registered with CTest one by one, so `ctest -j` runs them in parallel.
function(dg_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  if(NOT ARG_SOURCES)
    file(GLOB ARG_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  endif()
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest_main GTest::gmock)
  dg_use_pch(${name})
  target_compile_definitions(${name} PRIVATE
    DG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    DG_BINARY_DIR="${CMAKE_BINARY_DIR}")
  gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST
    WORKING_DIRECTORY ${CMAKE_BINARY_DIR}
    PROPERTIES ENVIRONMENT "SDL_AUDIODRIVER=dummy;SDL_VIDEODRIVER=offscreen;LP_NUM_THREADS=0")
endfunction()

# dg_bench(NAME [SOURCES ...] [DEPS ...]): a Google Benchmark program in build/bin.
function(dg_bench name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} benchmark::benchmark)
  dg_use_pch(${name})
  target_compile_definitions(${name} PRIVATE
    DG_SOURCE_DIR="${CMAKE_SOURCE_DIR}"
    DG_BINARY_DIR="${CMAKE_BINARY_DIR}")
endfunction()

# dg_fuzz(NAME [DEPS ...]): the libFuzzer target NAME.cpp of this folder, built
# only when DRAWGAME_FUZZ is on, with a short seeded run as the test Fuzz.NAME.
function(dg_fuzz name)
  if(NOT DRAWGAME_FUZZ)
    return()
  endif()
  cmake_parse_arguments(ARG "" "" "DEPS" ${ARGN})
  add_executable(${name} ${CMAKE_CURRENT_SOURCE_DIR}/${name}.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  add_test(NAME Fuzz.${name} COMMAND ${name} -max_total_time=10 -seed=1 -max_len=4096 -malloc_limit_mb=512)
endfunction()
