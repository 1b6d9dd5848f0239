include(GoogleTest)

# Only headers from outside are precompiled, so that no edit of ours rebuilds everything.
set(BRINDLE_PRECOMPILED_HEADERS
    <algorithm> <any> <array> <chrono> <cmath> <coroutine> <cstdint> <deque> <filesystem> <functional> <map>
    <memory> <optional> <set> <span> <stdexcept> <string> <string_view> <unordered_map> <unordered_set> <variant>
    <vector> <fmt/format.h> <glm/glm.hpp> <glm/gtc/quaternion.hpp> <nlohmann/json.hpp>)
set(BRINDLE_EMPTY_SOURCE ${PROJECT_BINARY_DIR}/Empty.cpp)
set(BRINDLE_CONTENT_STAMP ${PROJECT_BINARY_DIR}/Content.stamp)
file(CONFIGURE OUTPUT ${BRINDLE_EMPTY_SOURCE} CONTENT "")

add_library(Precompiled OBJECT ${BRINDLE_EMPTY_SOURCE})
target_precompile_headers(Precompiled PRIVATE ${BRINDLE_PRECOMPILED_HEADERS})
target_link_libraries(Precompiled PRIVATE fmt::fmt)

add_library(PrecompiledForTests OBJECT ${BRINDLE_EMPTY_SOURCE})
target_precompile_headers(PrecompiledForTests PRIVATE ${BRINDLE_PRECOMPILED_HEADERS} <gtest/gtest.h> <gmock/gmock.h>)
target_link_libraries(PrecompiledForTests PRIVATE fmt::fmt GTest::gmock)

# Links the named pkg-config modules privately to a target.
function(brindle_use_packages target)
    foreach(package IN LISTS ARGN)
        string(MAKE_C_IDENTIFIER ${package} name)
        if(NOT TARGET PkgConfig::${name})
            pkg_check_modules(${name} REQUIRED QUIET IMPORTED_TARGET GLOBAL ${package})
            # Some modules define feature macros that clash with the precompiled header.
            set_target_properties(PkgConfig::${name} PROPERTIES INTERFACE_COMPILE_OPTIONS "")
        endif()
        target_link_libraries(${target} PRIVATE PkgConfig::${name})
    endforeach()
endfunction()

function(brindle_static_library name)
    add_library(${name} STATIC ${BRINDLE_EMPTY_SOURCE} ${ARGN})
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR}/src)
    target_precompile_headers(${name} REUSE_FROM Precompiled)
    target_link_libraries(${name} PUBLIC fmt::fmt)
endfunction()

# Makes two libraries of the current folder: `name`, and `nameDevelopment` from its Development folder, which the
# shipped app never links. Files called *Main.cpp are left for executables, and the folders named after EXCLUDE for
# libraries of their own.
function(brindle_layer name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "ON;PACKAGES;EXCLUDE")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS RELATIVE ${CMAKE_CURRENT_SOURCE_DIR} *.cpp)
    list(FILTER sources EXCLUDE REGEX "Main\\.cpp$")
    foreach(folder IN LISTS ARG_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "^${folder}/")
    endforeach()
    set(development ${sources})
    list(FILTER sources EXCLUDE REGEX "^Development/")
    list(FILTER development INCLUDE REGEX "^Development/")

    brindle_static_library(${name} ${sources})
    target_link_libraries(${name} PUBLIC ${ARG_ON})
    brindle_use_packages(${name} ${ARG_PACKAGES})

    brindle_static_library(${name}Development ${development})
    list(TRANSFORM ARG_ON APPEND Development)
    target_link_libraries(${name}Development PUBLIC ${name} ${ARG_ON})
endfunction()

# Makes a program in the build folder, beside the built content.
function(brindle_executable name)
    cmake_parse_arguments(PARSE_ARGV 1 ARG "" "" "SOURCES;LINKS")
    add_executable(${name} ${ARG_SOURCES})
    target_precompile_headers(${name} REUSE_FROM Precompiled)
    target_link_libraries(${name} PRIVATE ${ARG_LINKS})
endfunction()

# Makes the test program `name` from every source below `folder`.
function(brindle_tests name folder)
    cmake_parse_arguments(PARSE_ARGV 2 ARG "" "" "LINKS;PACKAGES")
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(NOT sources)
        return()
    endif()
    add_executable(${name} ${sources})
    target_precompile_headers(${name} REUSE_FROM PrecompiledForTests)
    target_link_libraries(${name} PRIVATE TestSupport GTest::gmock_main ${ARG_LINKS})
    brindle_use_packages(${name} ${ARG_PACKAGES})
    brindle_needs_content(${name})
    gtest_discover_tests(${name} DISCOVERY_MODE PRE_TEST DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# Optimises sources in every preset, for loops over pixels or samples. The precompiled header fits only one level.
function(brindle_optimize)
    set_source_files_properties(${ARGN} PROPERTIES COMPILE_OPTIONS -O2 SKIP_PRECOMPILE_HEADERS ON)
endfunction()

# Has the content built whenever `target` is. Only its link step waits, and changed content does not relink it.
function(brindle_needs_content target)
    set_property(TARGET ${target} APPEND PROPERTY LINK_DEPENDS ${BRINDLE_CONTENT_STAMP})
endfunction()
