include(GoogleTest)

set(BROVA_COMMON_HEADERS
    <algorithm> <array> <chrono> <cmath> <coroutine> <filesystem> <functional> <map> <memory>
    <optional> <span> <string> <unordered_map> <variant> <vector>
    <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp>)

# Sets `out` to every source file under the given folders.
function(brova_sources out)
    list(TRANSFORM ARGN APPEND /*.cpp OUTPUT_VARIABLE patterns)
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${patterns})
    set(${out} ${sources} PARENT_SCOPE)
endfunction()

# One library for the FOLDERS of src/. It passes on what it USES and keeps what it HIDES private.
function(brova_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "FOLDERS;USES;HIDES")
    list(TRANSFORM arg_FOLDERS PREPEND src/)
    brova_sources(sources ${arg_FOLDERS})
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC src)
    target_link_libraries(${name} PUBLIC ${arg_USES} PRIVATE ${arg_HIDES})
    target_precompile_headers(${name} PRIVATE ${BROVA_COMMON_HEADERS})
endfunction()

# The tests of one layer, from the FOLDERS of tests/. They link no higher layer.
function(brova_tests layer)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "" FOLDERS)
    list(TRANSFORM arg_FOLDERS PREPEND tests/)
    brova_sources(sources ${arg_FOLDERS})
    if(NOT sources)
        return()
    endif()
    add_executable(${layer}_tests ${sources})
    target_link_libraries(${layer}_tests PRIVATE ${layer} test_support GTest::gmock_main)
    target_precompile_headers(${layer}_tests REUSE_FROM test_support)
    add_dependencies(${layer}_tests assets)
    gtest_discover_tests(${layer}_tests DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60
        PROPERTIES TIMEOUT 600)
endfunction()
