# One folder is one layer is one static library. A layer's public include root
# holds only its own folders (as symbolic links under the build tree), so a
# source can include its own layer and the layers it links to, never one above:
#   #include "platform/runtime/Clock.h"      (from any layer)
#   #include "framework/core/async/Future.h" (from framework/core and above)

# Compile options for every target of ours (never through CMAKE_CXX_FLAGS).
function(bt_target_options target)
    target_compile_options(${target} PRIVATE -Wall -Wextra -Werror)
    if(BT_SANITIZE)
        # GCC's "undefined" leaves out float-cast-overflow (a NaN or an
        # out-of-range double converted to an integer), so it is named too.
        set(checks address,undefined,float-cast-overflow)
        target_compile_options(${target} PRIVATE
            -fsanitize=${checks} -fno-sanitize-recover=undefined,float-cast-overflow
            -fno-omit-frame-pointer -O1 -g)
        target_link_options(${target} PUBLIC -fsanitize=${checks})
    endif()
    # clang only: coverage for libFuzzer, with the sanitizers the harnesses run under.
    if(BT_FUZZ)
        target_compile_options(${target} PRIVATE
            -fsanitize=fuzzer-no-link,address,undefined,float-cast-overflow -fno-sanitize-recover=all
            -fno-omit-frame-pointer -O1 -g)
        target_link_options(${target} PUBLIC -fsanitize=address,undefined,float-cast-overflow)
    endif()
endfunction()

# bt_add_layer(<target> FOLDERS <folder>... [DEPENDS <target>...])
# Each folder (relative to the source root) contributes its sources through its
# own CMakeLists.txt with target_sources(<target> PRIVATE ...).
function(bt_add_layer target)
    cmake_parse_arguments(L "" "" "FOLDERS;DEPENDS" ${ARGN})
    set(stub "${CMAKE_BINARY_DIR}/layers/${target}_layer.cpp")
    # Written only when its content changes (as configure_file does), so a new
    # configure leaves the library and everything linked to it up to date.
    file(CONFIGURE OUTPUT "${stub}" CONTENT "// Keeps the layer's library non-empty while it grows.\n" @ONLY)
    add_library(${target} STATIC "${stub}")
    set(inc "${CMAKE_BINARY_DIR}/include/${target}")
    foreach(folder IN LISTS L_FOLDERS)
        get_filename_component(parent "${inc}/${folder}" DIRECTORY)
        file(MAKE_DIRECTORY "${parent}")
        if(NOT EXISTS "${inc}/${folder}")
            file(CREATE_LINK "${CMAKE_SOURCE_DIR}/${folder}" "${inc}/${folder}" SYMBOLIC)
        endif()
    endforeach()
    target_include_directories(${target} PUBLIC "${inc}")
    target_link_libraries(${target} PUBLIC ${L_DEPENDS})
    bt_target_options(${target})
endfunction()
