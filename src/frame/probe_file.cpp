#include "frame/probe_file.h"

namespace frame {

std::int16_t ProbeFile(runtime::Runtime& rt, const std::string& name) {
  const std::string search = name;  // the probe works on a copy of the name
  bool found = false;
  try {
    found = !search.empty() && rt.DirectoryFindFirst(search);
  } catch (const runtime::RunError&) {
    found = false;  // an unusable name is a missing file, never an error
  }
  return found ? 0 : 1;
}

}  // namespace frame
