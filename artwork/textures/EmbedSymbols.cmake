# Build step (cmake -P): writes the C++ symbol registry from manifest.tsv and
# the SVG drawings beside it into OUT_DIR:
#   include/artwork/textures/Symbols.h  one `extern const SymbolInfo` per symbol,
#                                       in the namespace of its package
#   Symbols_<package>.cpp               the descriptors, each with its SVG
#                                       embedded as a raw string literal
#   SymbolTable.cpp                     textures::symbols(), the table of all
# A symbol whose drawing does not exist yet gets an empty document. Files are
# only rewritten when their content changes, so an edit of one drawing
# recompiles one package.
cmake_minimum_required(VERSION 3.25)
include("${CMAKE_CURRENT_LIST_DIR}/SymbolManifest.cmake")
bt_read_symbol_manifest("${MANIFEST}" M)
get_filename_component(svg_root "${MANIFEST}" DIRECTORY)

set(banner "// Generated from artwork/textures/manifest.tsv by EmbedSymbols.cmake; do not edit.\n")

function(write_if_changed path content)
    set(tmp "${path}.tmp")
    file(WRITE "${tmp}" "${content}")
    file(COPY_FILE "${tmp}" "${path}" ONLY_IF_DIFFERENT)
    file(REMOVE "${tmp}")
endfunction()

function(cpp_namespace package out)
    string(REPLACE "." "::" ns "${package}")
    set(${out} "${ns}" PARENT_SCOPE)
endfunction()

list(LENGTH M_QUALIFIED count)
math(EXPR last "${count} - 1")

# The header: declarations grouped by package.
set(header "#pragma once\n${banner}")
string(APPEND header "// Every artwork symbol as a descriptor constant in the namespace of its package\n")
string(APPEND header "// (textures::buttons::CloseUpButton); its address is the symbol's key.\n")
string(APPEND header "#include \"platform/vector/SymbolInfo.h\"\n#include \"platform/vector/SymbolTable.h\"\n\n")
string(APPEND header "namespace textures {\n// All ${count} symbols, in manifest order, with lookups by name.\n")
string(APPEND header "const platform::vector::SymbolTable& symbols();\n}  // namespace textures\n")
foreach(package IN LISTS M_PACKAGES)
    cpp_namespace("${package}" ns)
    string(APPEND header "\nnamespace ${ns} {\n")
    foreach(i RANGE ${last})
        list(GET M_PACKAGE ${i} p)
        if(p STREQUAL package)
            list(GET M_SHORT ${i} short)
            string(APPEND header "extern const platform::vector::SymbolInfo ${short};\n")
        endif()
    endforeach()
    string(APPEND header "}  // namespace ${ns}\n")
endforeach()
write_if_changed("${OUT_DIR}/include/artwork/textures/Symbols.h" "${header}")

# One source per package.
foreach(package IN LISTS M_PACKAGES)
    cpp_namespace("${package}" ns)
    set(source "${banner}#include \"artwork/textures/Symbols.h\"\n\nnamespace ${ns} {\n")
    foreach(i RANGE ${last})
        list(GET M_PACKAGE ${i} p)
        if(NOT p STREQUAL package)
            continue()
        endif()
        list(GET M_SHORT ${i} short)
        list(GET M_WIDTH ${i} width)
        list(GET M_HEIGHT ${i} height)
        list(GET M_PATH ${i} path)
        set(svg "")
        if(EXISTS "${svg_root}/${path}")
            file(READ "${svg_root}/${path}" svg)
            string(FIND "${svg}" ")svg\"" clash)
            if(NOT clash EQUAL -1)
                message(FATAL_ERROR "${path} contains the literal's delimiter )svg\"")
            endif()
        endif()
        string(APPEND source "\nconstinit const platform::vector::SymbolInfo ${short}{\"${package}::${short}\", \"${short}\", ${width}, ${height},\n    R\"svg(${svg})svg\"};\n")
    endforeach()
    string(APPEND source "\n}  // namespace ${ns}\n")
    bt_symbol_source_name("${package}" name)
    write_if_changed("${OUT_DIR}/${name}" "${source}")
endforeach()

# The table.
set(table "${banner}#include \"artwork/textures/Symbols.h\"\n\nnamespace textures {\n\nnamespace {\n")
string(APPEND table "constexpr platform::vector::SymbolClass all[] = {\n")
foreach(i RANGE ${last})
    list(GET M_PACKAGE ${i} package)
    list(GET M_SHORT ${i} short)
    cpp_namespace("${package}" ns)
    string(APPEND table "    &::${ns}::${short},\n")
endforeach()
string(APPEND table "};\n}  // namespace\n\nconst platform::vector::SymbolTable& symbols() {\n")
string(APPEND table "    static const platform::vector::SymbolTable table{all};\n    return table;\n}\n\n}  // namespace textures\n")
write_if_changed("${OUT_DIR}/SymbolTable.cpp" "${table}")
