set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/bin)

option(FLUFFIN_WERROR "Fail on any warning in the project's own code" ON)

# One policy for the game, the server and the tools: optimised, with line tables and the library's checks kept. The
# sanitizer build keeps its own levels for each library, so that its stacks stay readable.
if(NOT CMAKE_BUILD_TYPE AND NOT FLUFFIN_SANITIZE)
    set(CMAKE_BUILD_TYPE RelWithDebInfo CACHE STRING "The build type" FORCE)
endif()

# Contraction is off so that a seeded run gives the same floats on every processor.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -g1 -ffp-contract=off)
add_compile_definitions(_GLIBCXX_ASSERTIONS)
# Third-party headers come in as system headers, so this holds for our own code only.
if(FLUFFIN_WERROR)
    add_compile_options(-Werror)
endif()

if(FLUFFIN_SANITIZE)
    # The counters let the fuzzers share this build.
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer
        -fsanitize-coverage=inline-8bit-counters,pc-table)
    add_link_options(-fsanitize=address,undefined)
    add_compile_definitions(FLUFFIN_SANITIZE)
    # Clang finds fault with the inside of GCC 12's own std::stable_sort.
    add_compile_options(-Wno-deprecated-declarations)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER
        env CCACHE_BASEDIR=${CMAKE_SOURCE_DIR} CCACHE_NOHASHDIR=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

find_program(MOLD mold)
if(MOLD)
    # Its threads spin, which on a busy machine costs more than they gain.
    add_link_options(-fuse-ld=mold -Wl,--no-threads)
endif()

# Every .cpp below the given folders, so that a new file edits no list.
function(glob_sources variable)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${variable} ${sources} PARENT_SCOPE)
endfunction()

# Precompiles the standard library, glm and fmt, and any further headers given.
function(precompile_common target)
    target_precompile_headers(${target} PRIVATE
        <algorithm> <array> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map> <memory> <numeric>
        <optional> <ranges> <set> <span> <string> <string_view> <unordered_map> <vector>
        <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> ${ARGN})
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        target_compile_options(${target} PRIVATE -fpch-preprocess)
    else()
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()

# Uses the headers that another target has precompiled with `precompile_common`.
function(reuse_common target from)
    target_precompile_headers(${target} REUSE_FROM ${from})
    if(CMAKE_CXX_COMPILER_ID STREQUAL GNU)
        target_compile_options(${target} PRIVATE -fpch-preprocess)
    else()
        target_compile_options(${target} PRIVATE "SHELL:-Xclang -fno-pch-timestamp")
    endif()
endfunction()
