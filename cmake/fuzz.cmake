# The fuzzer shares the sanitized build. Only the code that reads outside input reports its coverage, so that the tests
# of that build keep their speed.
set(readers ${gameSources})
list(FILTER readers INCLUDE REGEX "/src/(engine/json/|data/|editor/|framework/(json|png|serializable))")
set_property(SOURCE ${readers} APPEND PROPERTY COMPILE_OPTIONS
    -fsanitize-coverage=inline-8bit-counters,pc-table,trace-cmp,indirect-calls)

add_library(hexfable-fuzzing OBJECT EXCLUDE_FROM_ALL tools/fuzz/target.cpp)
uses_game(hexfable-fuzzing)
add_custom_target(fuzzers)

glob_sources(targetSources tools/fuzz/targets)
foreach(source ${targetSources})
    cmake_path(GET source STEM name)
    add_executable(fuzz-${name} EXCLUDE_FROM_ALL ${source})
    target_link_libraries(fuzz-${name} PRIVATE hexfable-fuzzing hexfable-driver)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    uses_game(fuzz-${name})
    add_dependencies(fuzz-${name} hexfable-assets)
    add_dependencies(fuzzers fuzz-${name})
endforeach()
