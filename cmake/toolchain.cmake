# Compiler settings, the shared precompiled header, and the helpers that declare our targets.

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bin)

# The programs find their data beside themselves: hand-written files and generated ones.
set(RINGFALL_GENERATED_DIR ${PROJECT_BINARY_DIR}/bin/data/generated)
file(MAKE_DIRECTORY ${RINGFALL_GENERATED_DIR})
file(CREATE_LINK ${PROJECT_SOURCE_DIR}/assets ${PROJECT_BINARY_DIR}/bin/data/authored SYMBOLIC)

add_compile_options(-Wall -Wextra -Werror -Wno-missing-field-initializers -ffp-contract=off
  # g++ 12 reports these inside the standard library's own strings and containers.
  -Wno-restrict -Wno-maybe-uninitialized -Wno-array-bounds -Wno-stringop-overflow
  -Wno-stringop-overread)
add_compile_definitions(GLM_FORCE_CTOR_INIT GLM_ENABLE_EXPERIMENTAL FMT_SHARED)
add_link_options(-Wl,--as-needed)

find_program(MOLD mold)
if(MOLD)
  add_link_options(-fuse-ld=mold)
endif()

find_program(CCACHE ccache)
if(CCACHE)
  # These settings let checkouts share results, also of files that use the precompiled header.
  set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_BASEDIR=${PROJECT_SOURCE_DIR} CCACHE_NOHASHDIR=1
    CCACHE_DEPEND=1 CCACHE_INODECACHE=1
    CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/precompiled.cpp CONTENT "")
add_library(precompiled OBJECT ${PROJECT_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE
  <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional>
  <map> <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map>
  <unordered_set> <utility> <variant> <vector> <fmt/format.h> <glm/glm.hpp>
  <glm/gtc/quaternion.hpp>)

# Lists the .cpp files under the given folders of the current directory.
function(ringfall_sources result)
  list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
  file(GLOB_RECURSE files CONFIGURE_DEPENDS ${patterns})
  set(${result} ${files} PARENT_SCOPE)
endfunction()

function(ringfall_library name)
  add_library(${name} STATIC ${ARGN} ${PROJECT_BINARY_DIR}/precompiled.cpp)
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

function(ringfall_program name)
  add_executable(${name} ${ARGN})
  target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()
