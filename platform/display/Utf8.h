#pragma once
// UTF-8 to code points and back, for text layout. A malformed or truncated
// sequence, an overlong form, a surrogate or a value above U+10FFFF decodes
// to U+FFFD, one per bad byte, so no input can make the decoder read past
// its end.
#include <string>
#include <string_view>

namespace platform::display {

std::u32string decodeUtf8(std::string_view text);
std::string encodeUtf8(std::u32string_view text);

}  // namespace platform::display
