/*
 * Translates between code-page-437 bytes and Unicode. One table indexed by code gives the glyph,
 * and a reverse map built from it on first use answers for typed characters. Text for display goes
 * byte by byte through the table and is then encoded as UTF-8. The two directions are not exact
 * inverses, since several codes show blank and some are left out of the reverse map.
 */
#include "runtime/cp437.h"

#include <array>
#include <unordered_map>

namespace runtime {
namespace {

// The position is the code, so entries must keep their order: the third glyph of the 0x80 row, é,
// is code 0x82.
constexpr std::array<char32_t, 256> kTable{
    // 0x00
    U' ', U'☺', U'☻', U'♥', U'♦', U'♣', U'♠', U'•', U'◘', U'○', U'◙', U'♂', U'♀', U'♪', U'♫', U'☼',
    // 0x10
    U'►', U'◄', U'↕', U'‼', U'¶', U'§', U'▬', U'↨', U'↑', U'↓', U'→', U'←', U'∟', U'↔', U'▲', U'▼',
    // 0x20
    U' ', U'!', U'"', U'#', U'$', U'%', U'&', U'\'', U'(', U')', U'*', U'+', U',', U'-', U'.', U'/',
    U'0', U'1', U'2', U'3', U'4', U'5', U'6', U'7', U'8', U'9', U':', U';', U'<', U'=', U'>', U'?',
    U'@', U'A', U'B', U'C', U'D', U'E', U'F', U'G', U'H', U'I', U'J', U'K', U'L', U'M', U'N', U'O',
    U'P', U'Q', U'R', U'S', U'T', U'U', U'V', U'W', U'X', U'Y', U'Z', U'[', U'\\', U']', U'^', U'_',
    U'`', U'a', U'b', U'c', U'd', U'e', U'f', U'g', U'h', U'i', U'j', U'k', U'l', U'm', U'n', U'o',
    U'p', U'q', U'r', U's', U't', U'u', U'v', U'w', U'x', U'y', U'z', U'{', U'|', U'}', U'~', U'⌂',
    // 0x80
    U'Ç', U'ü', U'é', U'â', U'ä', U'à', U'å', U'ç', U'ê', U'ë', U'è', U'ï', U'î', U'ì', U'Ä', U'Å',
    U'É', U'æ', U'Æ', U'ô', U'ö', U'ò', U'û', U'ù', U'ÿ', U'Ö', U'Ü', U'¢', U'£', U'¥', U'₧', U'ƒ',
    U'á', U'í', U'ó', U'ú', U'ñ', U'Ñ', U'ª', U'º', U'¿', U'⌐', U'¬', U'½', U'¼', U'¡', U'«', U'»',
    U'░', U'▒', U'▓', U'│', U'┤', U'╡', U'╢', U'╖', U'╕', U'╣', U'║', U'╗', U'╝', U'╜', U'╛', U'┐',
    U'└', U'┴', U'┬', U'├', U'─', U'┼', U'╞', U'╟', U'╚', U'╔', U'╩', U'╦', U'╠', U'═', U'╬', U'╧',
    U'╨', U'╤', U'╥', U'╙', U'╘', U'╒', U'╓', U'╫', U'╪', U'┘', U'┌', U'█', U'▄', U'▌', U'▐', U'▀',
    U'α', U'ß', U'Γ', U'π', U'Σ', U'σ', U'µ', U'τ', U'Φ', U'Θ', U'Ω', U'δ', U'∞', U'φ', U'ε', U'∩',
    U'≡', U'±', U'≥', U'≤', U'⌠', U'⌡', U'÷', U'≈', U'°', U'∙', U'·', U'√', U'ⁿ', U'²', U'■', U' ',
};

}  // namespace

char32_t Cp437ToUnicode(std::uint8_t code) { return kTable[code]; }

std::optional<std::uint8_t> UnicodeToCp437(char32_t character) {
  static const std::unordered_map<char32_t, std::uint8_t> kReverse = [] {
    std::unordered_map<char32_t, std::uint8_t> m;
    // Code 0 and 255 both show blank; a typed blank is code 32. The glyphs
    // of CR and LF are never taken into a typed text.
    for (int code = 255; code >= 1; --code) {
      // Typing the glyphs ◙ or ♪ therefore finds no code; as bytes 10 and 13 they would break up
      // the lines of a data file.
      if (code == 10 || code == 13) continue;
      // Counting down, a lower code overwrites a higher one that has the same glyph.
      m[kTable[code]] = static_cast<std::uint8_t>(code);
    }
    m[U' '] = 32;
    m[U'\u00a0'] = 255;  // no-break space
    m[U'β'] = 225;       // the PC's 225 serves as beta too
    return m;
  }();
  const auto it = kReverse.find(character);
  if (it == kReverse.end()) return std::nullopt;
  return it->second;
}

void AppendUtf8(std::string& out, char32_t c) {
  if (c < 0x80) {
    out += static_cast<char>(c);
  } else if (c < 0x800) {
    // é is U+00E9: the top bits give 0xC3 and the low six give 0xA9.
    out += static_cast<char>(0xC0 | (c >> 6));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    // ─ is U+2500 and becomes the three bytes E2 94 80.
    out += static_cast<char>(0xE0 | (c >> 12));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    // The table holds no glyph this high, so Cp437ToUtf8 does not come here.
    out += static_cast<char>(0xF0 | (c >> 18));
    out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (c & 0x3F));
  }
}

std::string Cp437ToUtf8(const std::string& bytes) {
  std::string out;
  // Control codes come out as glyphs too: byte 10 becomes ◙, not a line break.
  for (unsigned char b : bytes) AppendUtf8(out, Cp437ToUnicode(b));
  return out;
}

}  // namespace runtime
