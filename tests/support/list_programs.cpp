/*
 * Picks the program table's rows that have a layout, as pointers to the rows themselves, and makes
 * names fit for gtest by turning each '-' into '_'.
 */
#include "support/list_programs.h"

namespace programs {

void PrintTo(const Program* program, std::ostream* out) {
  *out << (program != nullptr ? program->name : std::string_view("no program"));
}

}  // namespace programs

namespace suitetest {

std::vector<const programs::Program*> ListPrograms() {
  std::vector<const programs::Program*> list;
  for (const programs::Program& p : programs::Programs())
    if (p.layout != nullptr) list.push_back(&p);
  return list;
}

std::string TestName(std::string_view program) {
  std::string name(program);
  for (char& c : name)
    if (c == '-') c = '_';
  return name;
}

}  // namespace suitetest
