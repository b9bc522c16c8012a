# Build step (cmake -P): writes OUT, a C++ source that defines
# embeddedParticle() (EmbeddedParticles.h) from the particle descriptions
# FILES (a ;-list of XML files), each as a raw string literal under its file
# name without the extension. Rewritten only when its content changes.
cmake_minimum_required(VERSION 3.25)

set(source "// Generated from game/factories/particles/*.xml by EmbedParticles.cmake; do not edit.\n")
string(APPEND source "#include \"game/factories/EmbeddedParticles.h\"\n\n#include <utility>\n\n")
string(APPEND source "namespace corvath::games::brambletap::factories {\n\n")
string(APPEND source "namespace {\nconstexpr std::pair<std::string_view, std::string_view> kParticles[] = {\n")
list(SORT FILES)
foreach(path IN LISTS FILES)
    get_filename_component(name "${path}" NAME_WE)
    file(READ "${path}" xml)
    string(FIND "${xml}" ")xml\"" clash)
    if(NOT clash EQUAL -1)
        message(FATAL_ERROR "${path} contains the literal's delimiter )xml\"")
    endif()
    string(APPEND source "    {\"${name}\", R\"xml(${xml})xml\"},\n")
endforeach()
string(APPEND source "};\n}  // namespace\n\n")
string(APPEND source "std::string_view embeddedParticle(std::string_view name) {\n")
string(APPEND source "    for (const auto& [key, xml] : kParticles)\n        if (key == name) return xml;\n")
string(APPEND source "    return {};\n}\n\n}  // namespace corvath::games::brambletap::factories\n")

file(WRITE "${OUT}.tmp" "${source}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
