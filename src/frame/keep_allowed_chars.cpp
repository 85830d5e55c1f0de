/*
 * Tests each character against the allowed set; an empty set gives an empty result.
 */
#include "frame/keep_allowed_chars.h"

namespace frame {

std::string KeepAllowedChars(std::string_view text, std::string_view allowed) {
  std::string result;
  for (char c : text)
    if (allowed.find(c) != std::string_view::npos) result += c;
  return result;
}

}  // namespace frame
