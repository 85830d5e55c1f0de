#pragma once
// Code page 437, the PC's character set, and Unicode: the screen and the
// data files hold code-page-437 bytes; only the terminal translates.
#include <cstdint>
#include <optional>
#include <string>

namespace runtime {

// The glyph of a code: 0 shows blank, 1-31 and 127 their PC glyphs.
char32_t Cp437ToUnicode(std::uint8_t code);

// The code of a typed character, nothing when the code page lacks it.
std::optional<std::uint8_t> UnicodeToCp437(char32_t character);

// UTF-8 text of code-page-437 bytes, as a screen shows them.
std::string Cp437ToUtf8(const std::string& bytes);
void AppendUtf8(std::string& out, char32_t character);

}  // namespace runtime
