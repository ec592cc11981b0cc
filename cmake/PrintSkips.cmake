# cmake -DFOLDER=<folder> -P PrintSkips.cmake
# Prints the skipped tests the CTest entries of the run listed in FOLDER
# (one file <entry>.txt each, a line "<test>: <reason>" per skipped test),
# under the entry that skipped them; nothing when no entry skipped any.
# With a file run-start in FOLDER (CTest touches it as a run begins), only
# the lists written since count: an entry the run left out keeps its list
# of an earlier run.
if(NOT DEFINED FOLDER)
    message(FATAL_ERROR "PrintSkips: FOLDER not given")
endif()
file(GLOB lists ${FOLDER}/*.txt)
if(NOT lists)
    return()
endif()
list(SORT lists)
set(text "")
foreach(list_file ${lists})
    if(EXISTS "${FOLDER}/run-start" AND NOT "${list_file}" IS_NEWER_THAN "${FOLDER}/run-start")
        continue()
    endif()
    get_filename_component(entry ${list_file} NAME)
    string(REGEX REPLACE "\\.txt$" "" entry "${entry}")
    file(READ ${list_file} skipped)
    string(REGEX REPLACE "\n$" "" skipped "${skipped}")
    string(REPLACE "\n" "\n    " skipped "${skipped}")
    string(APPEND text "\n  ${entry}\n    ${skipped}")
endforeach()
if(text)
    message(NOTICE "Skipped tests, with their reasons:${text}")
endif()
