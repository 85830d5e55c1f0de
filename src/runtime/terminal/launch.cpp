/*
 * Finds a program to launch by taking the running executable's folder from /proc and checking the
 * name inside it; an unknown folder comes back empty, which ProgramPath turns into no program.
 */
#include "runtime/terminal/launch.h"

#include <sys/stat.h>
#include <unistd.h>

#include <climits>

namespace runtime::terminal {

std::string ProgramFolder() {
  char buffer[PATH_MAX];
  const ssize_t n = ::readlink("/proc/self/exe", buffer, sizeof buffer);
  // readlink cuts a long path silently, so a completely filled buffer counts as unknown.
  if (n <= 0 || static_cast<std::size_t>(n) >= sizeof buffer) return {};
  std::string path(buffer, static_cast<std::size_t>(n));
  const auto slash = path.rfind('/');
  if (slash == std::string::npos) return {};
  // For /prog the slash is at 0, and the folder is / rather than empty.
  return slash == 0 ? "/" : path.substr(0, slash);
}

std::optional<std::string> ProgramPath(const std::string& folder, const std::string& name) {
  // A name is a plain file name: nothing that leads out of the folder.
  if (folder.empty() || name.empty() || name == "." || name == ".." ||
      name.find('/') != std::string::npos || name.find('\0') != std::string::npos)
    return std::nullopt;
  std::string path = folder;
  if (path.back() != '/') path += '/';
  path += name;
  struct stat st {};
  if (::stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0)
    return std::nullopt;
  return path;
}

}  // namespace runtime::terminal
