#pragma once
#include <cstdint>
#include <string>

#include "runtime/runtime.h"

namespace frame {

// Whether the data folder holds a file or directory of that name: the
// FileMissing flag, 0 when it does, 1 when not. Never raises an error.
std::int16_t ProbeFile(runtime::Runtime& rt, const std::string& name);

}  // namespace frame
