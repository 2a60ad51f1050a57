if(NOT CMAKE_CXX_COMPILER_ID STREQUAL "Clang" OR CMAKE_CXX_COMPILER_VERSION VERSION_LESS 19)
    message(FATAL_ERROR "Hexfable needs clang 19 or later (g++ 12 miscompiles temporaries inside co_yield). "
                        "Configure with a preset: cmake --preset release")
endif()

set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_CXX_SCAN_FOR_MODULES OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)

add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -Wno-missing-designated-field-initializers)
# The std::stable_sort of libstdc++ 12 calls a function that the same library deprecates, and clang 19 reports it.
add_compile_options(-Wno-deprecated-declarations)
# A two-float vector that starts at zero is no plain old data, yet it is as cheap to copy as a pointer.
add_compile_options(-Wno-range-loop-construct)
# Fused multiply-adds round differently, and a seed must give the same game on every processor.
add_compile_options(-ffp-contract=off)

if(HEXFABLE_WERROR)
    add_compile_options(-Werror)
endif()

if(HEXFABLE_SANITIZE)
    add_compile_options(-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
    # A thin archive only lists its objects, so it costs nothing to rewrite after a one-file change.
    set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcsT <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qsT <TARGET> <OBJECTS>")
    set(CMAKE_CXX_ARCHIVE_FINISH "")
endif()

# With these settings a precompiled header, and all that uses it, is found again after a fresh checkout.
find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
    add_compile_options("SHELL:-Xclang -fno-pch-timestamp")
endif()
