#pragma once
// One sample for each list program of the suite's table, which the list
// contract tests run through the program's whole dialogue: the typed lines
// of two records and the lines they are stored as, a correction and the line
// it gives, and a line that the review cannot read.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace contract {

struct ListSample {
  std::string_view program;
  // One typed line per typed (non-computed) field, in entry order.
  std::vector<std::string> first;
  std::string firstLine;  // the line it is stored as, CR LF included
  std::vector<std::string> second;
  std::string secondLine;
  // The stop of the correction walk (0-based over the typed fields) that is
  // typed anew, with this text; every other stop is passed.
  std::size_t correctedStop;
  std::string correctedText;
  std::string correctedFirstLine;  // the first record's line after that correction
  std::string damagedLine;         // a line the review cannot read
  int damagedError;                // its error number
  std::string_view limitText;      // the first line of the box after 50 records
  // The golden picture of the action menu at start-up, where one is kept.
  std::string_view menuGolden = {};
};

const std::vector<ListSample>& ListSamples();
// The sample of a program; nullptr when it has none.
const ListSample* FindSample(std::string_view program);

}  // namespace contract
