# cmake -DTAVRUN=<program> -DINPUT=<file> -DDATA=<folder> -DFOLDER=<folder>
#       -P CheckTavrunInput.cmake
# Plays a tavrun input file on a fresh copy of the data folder and checks
# what its header states: "# frames: N" (tavrun reports "Main answered 0
# after N frames") and one "# slot save: NAME (N bytes)" line per slot save
# the run leaves in its save folder (no other slot save is written; the
# global save is not a slot save). The
# folder FOLDER is this check's own: it is emptied first. Nothing is
# painted (the course does not depend on it, and the check runs faster).
foreach(value TAVRUN INPUT DATA FOLDER)
    if(NOT DEFINED ${value})
        message(FATAL_ERROR "CheckTavrunInput: ${value} not given")
    endif()
endforeach()

file(READ ${INPUT} header LIMIT 8192)
if(NOT header MATCHES "\n# frames: ([0-9]+)\n")
    message(FATAL_ERROR "${INPUT} states no \"# frames: N\" line")
endif()
set(frames ${CMAKE_MATCH_1})
string(REGEX MATCHALL "\n# slot save: [^\n]+" stated "${header}")
if(NOT stated)
    message(FATAL_ERROR "${INPUT} states no \"# slot save:\" line")
endif()

file(REMOVE_RECURSE ${FOLDER})
file(MAKE_DIRECTORY ${FOLDER}/saves)
file(COPY ${DATA}/ DESTINATION ${FOLDER}/data)
execute_process(
    COMMAND ${TAVRUN} --quiet --no-pixels --data ${FOLDER}/data --saves ${FOLDER}/saves --input ${INPUT}
    RESULT_VARIABLE answer
    OUTPUT_VARIABLE printed
    ERROR_VARIABLE printed)
if(NOT printed MATCHES "tavrun: Main answered ([-0-9]+) after ([0-9]+) frames")
    message(FATAL_ERROR "tavrun ended (${answer}) without its last report:\n${printed}")
endif()
if(NOT CMAKE_MATCH_1 EQUAL 0 OR NOT answer EQUAL 0)
    message(FATAL_ERROR "tavrun ended with ${answer}, Main answered ${CMAKE_MATCH_1}:\n${printed}")
endif()
if(NOT CMAKE_MATCH_2 EQUAL frames)
    message(FATAL_ERROR "${INPUT} states ${frames} frames, tavrun ran ${CMAKE_MATCH_2}: "
        "the input no longer follows its course\n${printed}")
endif()

set(expected)
foreach(line ${stated})
    if(NOT line MATCHES "^\n# slot save: ([^ ]+) \\(([0-9]+) bytes\\)$")
        message(FATAL_ERROR "${INPUT}: a slot save line of no known form:${line}")
    endif()
    set(name ${CMAKE_MATCH_1})
    set(bytes ${CMAKE_MATCH_2})
    list(APPEND expected ${name})
    if(NOT EXISTS ${FOLDER}/saves/${name})
        message(FATAL_ERROR "${INPUT} states the slot save ${name}; tavrun left none")
    endif()
    file(SIZE ${FOLDER}/saves/${name} size)
    if(NOT size EQUAL bytes)
        message(FATAL_ERROR "the slot save ${name} has ${size} bytes, ${INPUT} states ${bytes}")
    endif()
endforeach()
file(STRINGS ${DATA}/tav.ini global REGEX "^SavGbl=")
string(REPLACE "SavGbl=" "" global "${global}")
file(GLOB_RECURSE written RELATIVE ${FOLDER}/saves ${FOLDER}/saves/*.sav)
list(REMOVE_ITEM written ${global} ${expected})
if(written)
    message(FATAL_ERROR "tavrun left slot saves ${INPUT} does not state: ${written}")
endif()
message(STATUS "${frames} frames, slot saves ${expected}")
