# Configures the project twice into a scratch build folder and fails when the
# second configure rewrote any generated stub: a rewritten stub recompiles and
# relinks its layer and everything above it on every ./test, ./play and bench/run.
#   cmake -DSOURCE_DIR=<tree> -DWORK_DIR=<scratch folder> -P Layers_test.cmake
cmake_minimum_required(VERSION 3.25)
file(REMOVE_RECURSE "${WORK_DIR}")

function(configure)
    execute_process(
        COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${WORK_DIR}" -G Ninja -DBT_BUILD_BENCH=OFF
        RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err)
    if(NOT rc EQUAL 0)
        message(FATAL_ERROR "configure failed: ${err}")
    endif()
endfunction()

# Modification times to the nanosecond, so two configures within one second
# still tell a rewrite apart.
function(stub_times out)
    file(GLOB stubs "${WORK_DIR}/layers/*")
    if(NOT stubs)
        message(FATAL_ERROR "no stubs under ${WORK_DIR}/layers")
    endif()
    execute_process(COMMAND stat -c "%n %.9Y" ${stubs} OUTPUT_VARIABLE times COMMAND_ERROR_IS_FATAL ANY)
    set(${out} "${times}" PARENT_SCOPE)
endfunction()

configure()
stub_times(before)
configure()
stub_times(after)
file(REMOVE_RECURSE "${WORK_DIR}")
if(NOT before STREQUAL after)
    message(FATAL_ERROR "the second configure rewrote stubs:\nbefore:\n${before}after:\n${after}")
endif()
