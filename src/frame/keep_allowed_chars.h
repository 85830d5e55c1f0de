#pragma once
#include <string>
#include <string_view>

namespace frame {

// The characters of `text` that occur in `allowed`, in their order.
std::string KeepAllowedChars(std::string_view text, std::string_view allowed);

}  // namespace frame
