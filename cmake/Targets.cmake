# How a folder becomes a target. Sources are found by pattern: adding a file edits no list.

function(grumbleton_add_subdirectory folder)
    file(GLOB list_file CONFIGURE_DEPENDS ${folder}/CMakeLists.txt)
    if(list_file)
        add_subdirectory(${folder})
    endif()
endfunction()

# The precompiled header holds library headers only, so editing the project never rebuilds it.
file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/precompiled.cpp CONTENT "")
set(precompiled_headers
    <algorithm> <array> <atomic> <chrono> <cmath> <condition_variable> <cstdint> <deque>
    <filesystem> <functional> <map> <memory> <mutex> <numeric> <optional> <set> <span> <string>
    <string_view> <thread> <unordered_map> <unordered_set> <utility> <variant> <vector>
    <fmt/core.h>)
add_compile_definitions(FMT_SHARED)
add_library(precompiled OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_precompile_headers(precompiled PRIVATE ${precompiled_headers})
add_library(precompiled_for_tests OBJECT ${CMAKE_BINARY_DIR}/precompiled.cpp)
target_link_libraries(precompiled_for_tests PRIVATE GTest::gmock GTest::gtest)
target_precompile_headers(precompiled_for_tests PRIVATE
    ${precompiled_headers} <gtest/gtest.h> <gmock/gmock.h>)

# grumbleton_library(<name> <folder> [PUBLIC <target>...] [PRIVATE <target>...] [EXCLUDE <regex>])
# A static library of every source below the folder.
function(grumbleton_library name folder)
    cmake_parse_arguments(PARSE_ARGV 2 arg "" "EXCLUDE" "PUBLIC;PRIVATE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(arg_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX ${arg_EXCLUDE})
    endif()
    if(NOT sources)
        set(sources ${CMAKE_BINARY_DIR}/precompiled.cpp) # A folder of headers only.
    endif()
    add_library(${name} STATIC ${sources})
    target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR}/src ${CMAKE_SOURCE_DIR})
    target_link_libraries(${name} PUBLIC ${arg_PUBLIC} PRIVATE ${arg_PRIVATE})
    target_precompile_headers(${name} REUSE_FROM precompiled)
endfunction()

# grumbleton_program(<name> SOURCES <pattern>... LINK <target>... [PRECOMPILED <target>])
# A program of the sources that match; none is made when nothing matches.
function(grumbleton_program name)
    cmake_parse_arguments(PARSE_ARGV 1 arg "" "PRECOMPILED" "SOURCES;LINK")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${arg_SOURCES})
    if(NOT sources)
        return()
    endif()
    if(NOT arg_PRECOMPILED)
        set(arg_PRECOMPILED precompiled)
    endif()
    add_executable(${name} ${sources})
    target_link_libraries(${name} PRIVATE ${arg_LINK})
    target_precompile_headers(${name} REUSE_FROM ${arg_PRECOMPILED})
endfunction()

# Bakes the resource set, into <build>/resources, before the program is built.
function(grumbleton_needs_resources name)
    if(TARGET ${name})
        add_dependencies(${name} resources)
    endif()
endfunction()
