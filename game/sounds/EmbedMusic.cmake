# Build step (cmake -P): writes OUT, a C++ source that defines the embedded
# music (EmbeddedMusic.h) from the OGG files MENU and GAME. Rewritten only
# when its content changes.
cmake_minimum_required(VERSION 3.25)

function(byte_array name path out)
    file(READ "${path}" hex HEX)
    if(hex STREQUAL "")
        message(FATAL_ERROR "${path} is empty or missing")
    endif()
    # 32 bytes a line.
    string(REPEAT "[0-9a-f]" 64 line)
    string(REGEX REPLACE "(${line})" "\\1\n" hex "${hex}")
    string(REGEX REPLACE "([0-9a-f][0-9a-f])" "0x\\1," hex "${hex}")
    set(${out} "constexpr std::uint8_t ${name}[] = {\n${hex}};\n" PARENT_SCOPE)
endfunction()

byte_array(kMenuMusic "${MENU}" menu)
byte_array(kGameMusic "${GAME}" game)
set(source "// Generated from assets/sounds/*.ogg by EmbedMusic.cmake; do not edit.\n")
string(APPEND source "#include \"game/sounds/EmbeddedMusic.h\"\n\n")
string(APPEND source "namespace corvath::games::brambletap::sounds {\n\nnamespace {\n")
string(APPEND source "${menu}${game}}  // namespace\n\n")
string(APPEND source "std::span<const std::uint8_t> embeddedMenuMusic() {\n    return kMenuMusic;\n}\n\n")
string(APPEND source "std::span<const std::uint8_t> embeddedGameMusic() {\n    return kGameMusic;\n}\n\n")
string(APPEND source "}  // namespace corvath::games::brambletap::sounds\n")

file(WRITE "${OUT}.tmp" "${source}")
file(COPY_FILE "${OUT}.tmp" "${OUT}" ONLY_IF_DIFFERENT)
file(REMOVE "${OUT}.tmp")
