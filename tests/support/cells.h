#pragma once
// Runs of code-page-437 cells, as the screen checks take them.
#include <cstddef>
#include <string>

namespace screen {

// `count` cells of one code-page-437 code.
inline std::string Cells(int code, int count) {
  return std::string(static_cast<std::size_t>(count), static_cast<char>(code));
}
inline std::string Blanks(int count) { return Cells(' ', count); }
// Code-0 cells, which show blank but are what a box fills its inside with.
inline std::string Nul(int count) { return Cells(0, count); }

}  // namespace screen
