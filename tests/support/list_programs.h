#pragma once
// The list programs of the suite's table as test parameters: listed, printed
// by their names and naming their test instances.
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "programs/registry.h"

namespace programs {

// gtest prints a parameter with PrintTo, found beside the parameter's type.
void PrintTo(const Program* program, std::ostream* out);

}  // namespace programs

namespace suitetest {

// Every program of the suite's table that keeps a list (a row with a layout).
std::vector<const programs::Program*> ListPrograms();

// The program's name as a test name takes it: "CO-MAKER" as "CO_MAKER".
std::string TestName(std::string_view program);

// For INSTANTIATE_TEST_SUITE_P over ListPrograms().
inline std::string ProgramTestName(const ::testing::TestParamInfo<const programs::Program*>& info) {
  return TestName(info.param->name);
}

}  // namespace suitetest
