# tav_glob(<out-var> <patterns>...): the sources below the current folder.
function(tav_glob out)
    set(found)
    foreach(pattern ${ARGN})
        file(GLOB_RECURSE part CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/${pattern})
        list(APPEND found ${part})
    endforeach()
    set(${out} ${found} PARENT_SCOPE)
endfunction()

# Where each CTest entry writes the tests it skipped, with their reasons:
# one file <entry>.txt each, rewritten (or removed when nothing skipped) by
# every run of the entry; tests/CMakeLists.txt has CTest print after a run
# the lists written during it.
set(TAV_SKIP_FOLDER ${CMAKE_BINARY_DIR}/skips)

# tav_skipped_test(<name> <reason>): a CTest entry that cannot run here (a
# tool the build lacks). It shows as skipped and lists itself with the
# reason as the test programs do; with CI=true it fails instead.
function(tav_skipped_test name reason)
    add_test(NAME ${name}
        COMMAND bash -c [=[
mkdir -p "$(dirname "$1")"
printf 'the whole entry: %s\n' "$2" > "$1"
echo "skipped: $2"
if [ "${CI:-}" = true ]; then
    echo "CI=true: $0 skipped, which no CI run may: $2" >&2
    exit 1
fi
exit 77
]=] ${name} ${TAV_SKIP_FOLDER}/${name}.txt "${reason}")
    set_tests_properties(${name} PROPERTIES SKIP_RETURN_CODE 77)
endfunction()

# tav_gtest_entry(<program> <entry> [FILTER filter] [ENVIRONMENT vars...]):
# a CTest entry <program>.<entry> running the program's tests the filter
# picks (default: all) in a working and temporary folder of its own. An
# entry whose every test skipped shows as skipped; the tests it skipped are
# written with their reasons to skips/<program>.<entry>.txt in the build
# folder (TAV_SKIP_LIST), which CTest prints after its summary
# (tests/common/TestMain.cpp, tests/CMakeLists.txt).
function(tav_gtest_entry program entry)
    cmake_parse_arguments(E "" "FILTER" "ENVIRONMENT" ${ARGN})
    set(folder ${CMAKE_CURRENT_BINARY_DIR}/run/${program}.${entry})
    file(MAKE_DIRECTORY ${folder}/tmp)
    set(filter)
    if(E_FILTER)
        set(filter --gtest_filter=${E_FILTER})
    endif()
    add_test(NAME ${program}.${entry} COMMAND ${program} --gtest_brief=1 ${filter} WORKING_DIRECTORY ${folder})
    set(environment ${E_ENVIRONMENT} "TEST_TMPDIR=${folder}/tmp/" "TMPDIR=${folder}/tmp"
        "TAV_SKIP_LIST=${TAV_SKIP_FOLDER}/${program}.${entry}.txt")
    set_tests_properties(${program}.${entry} PROPERTIES ENVIRONMENT "${environment}" SKIP_RETURN_CODE 77)
endfunction()

# tav_gtest(<name> [SHARDS n] [FILTER filter] [SOURCES files...] [LIBS
# targets...]): one GoogleTest program; without SOURCES it takes every .cpp
# of the current folder. CTest runs the tests the filter picks (default:
# all) as n shards (GoogleTest's own sharding, default 3), each a single
# process with its own working and temporary folder, so the shards of every
# program run side by side and no two share a file.
function(tav_gtest name)
    cmake_parse_arguments(T "" "SHARDS;FILTER" "SOURCES;LIBS" ${ARGN})
    if(NOT T_SOURCES)
        file(GLOB T_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    if(NOT T_SOURCES)
        message(STATUS "${name}: no test sources yet")
        return()
    endif()
    if(NOT T_SHARDS)
        set(T_SHARDS 3)
    endif()
    add_executable(${name} ${T_SOURCES})
    target_link_libraries(${name} PRIVATE ${T_LIBS} interfaces tav_test_main GTest::gtest GTest::gmock)
    target_compile_definitions(${name} PRIVATE
        TAV_SOURCE_DIR="${PROJECT_SOURCE_DIR}"
        TAV_BINARY_DIR="${CMAKE_BINARY_DIR}"
        TAV_BIN_DIR="${CMAKE_BINARY_DIR}/bin")
    math(EXPR last "${T_SHARDS} - 1")
    foreach(shard RANGE ${last})
        tav_gtest_entry(${name} ${shard} FILTER "${T_FILTER}"
            ENVIRONMENT "GTEST_TOTAL_SHARDS=${T_SHARDS}" "GTEST_SHARD_INDEX=${shard}")
    endforeach()
endfunction()

# tav_bench(<name> [SOURCES files...] [LIBS targets...]): one Google Benchmark
# program, whose run fails when a benchmark reports an error (bench/BenchMain.cpp).
function(tav_bench name)
    cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
    if(NOT B_SOURCES)
        file(GLOB B_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
    endif()
    add_executable(${name} ${B_SOURCES})
    target_link_libraries(${name} PRIVATE ${B_LIBS} interfaces tav_bench_main benchmark::benchmark)
endfunction()

# tav_module(<name> PATTERNS globs... [EXCLUDE regex] [LIBS targets...]):
# a static library of the sources below the current folder (PIC, so it can
# go into a deliverable). With no sources yet it is an empty interface.
function(tav_module name)
    cmake_parse_arguments(M "" "EXCLUDE" "PATTERNS;LIBS" ${ARGN})
    tav_glob(sources ${M_PATTERNS})
    if(M_EXCLUDE)
        list(FILTER sources EXCLUDE REGEX "${M_EXCLUDE}")
    endif()
    if(sources)
        add_library(${name} STATIC ${sources})
        target_link_libraries(${name} PUBLIC interfaces ${M_LIBS})
    else()
        add_library(${name} INTERFACE)
        target_link_libraries(${name} INTERFACE interfaces ${M_LIBS})
    endif()
endfunction()

# tav_deliverable(<name> SOURCES files... LIBS targets... EXPORTS symbols...):
# a shared library loaded by path. Only the listed extern "C" entry points
# are visible: a version script hides everything else, including the
# standard library's template instances that default visibility would let out.
function(tav_deliverable name)
    cmake_parse_arguments(D "" "" "SOURCES;LIBS;EXPORTS" ${ARGN})
    add_library(${name} SHARED ${D_SOURCES})
    target_link_libraries(${name} PRIVATE interfaces ${D_LIBS})
    set_target_properties(${name} PROPERTIES PREFIX "lib")
    list(JOIN D_EXPORTS "; " exported)
    set(script ${CMAKE_CURRENT_BINARY_DIR}/${name}.exports)
    # Rewritten only when the list changes: a fresh time stamp would relink
    # the library on every configure.
    file(CONFIGURE OUTPUT ${script} CONTENT "{\n  global: ${exported};\n  local: *;\n};\n" @ONLY)
    target_link_options(${name} PRIVATE -Wl,--version-script=${script})
    set_property(TARGET ${name} APPEND PROPERTY LINK_DEPENDS ${script})
    if(NOT TAV_SANITIZE)
        target_link_options(${name} PRIVATE -Wl,--no-undefined)
    endif()
endfunction()

# tav_scene_code(<target> [OPTIMISED]): code of libtavscr.so that holds
# scene sites (script/registry/FrameScenes.h), each function and datum in a
# section of its own, so that the library keeps a site's record exactly
# where it keeps the code or table that holds the use. GCC drops a use under
# `if (false)` or after a `return` at -O0 already, in both forms (the name
# FrameScene<u"Name"> and the pick Picked<kScene>()), and the linker drops a
# function nothing calls; only a use behind a condition that the optimiser
# alone folds (a constexpr function answering false) keeps its record at -O0
# and loses it at -O1. OPTIMISED builds the target at -O1 in Debug builds as
# well, so that such a pick counts as the shipped build sees it: the
# scenario, whose scene functions pick scenes by the game's state and whose
# scene tables are constant data the optimiser leaves as they are. The
# script frame (rules, turn, dispatcher, screens) names frame scenes only in
# the literal form and is built at the build type's level, so that a
# debugger shows its variables.
function(tav_scene_code target)
    cmake_parse_arguments(PARSE_ARGV 1 scene "OPTIMISED" "" "")
    target_compile_options(${target} PRIVATE -ffunction-sections -fdata-sections)
    if(scene_OPTIMISED)
        target_compile_options(${target} PRIVATE $<$<CONFIG:Debug>:-O1>)
    endif()
endfunction()
