// The list-form dialogue over small layouts of the test's own: the computed
// field's rules, the EntryMode left behind, and an "ADD" call that saves more
// records than a 16-bit count holds.
#include <limits>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "frame/category_shell.h"
#include "programs/registry.h"
#include "listform/list_forms.h"
#include "support/headless.h"
#include "support/screen.h"

namespace {

using namespace listform;

const std::string kData = "RENTALS.DAT";

// The smallest layout that works alone: one text field, at position 0 of the fields. TwoAmounts
// builds on it, so a field added here would shift the operand positions used there.
FormLayout NameOnly() {
  return {.dataFileName = kData,
          .titleBand = {"*", 11, "NAMES", 13},
          .fields = {Text({.input = {10, 30}, .width = 10, .marker = {10, 11}})},
          .limitText = "   50 NAMES        "};
}

// The operands {1, 2} are zero-based positions in the fields: 0 is the name, 1 and 2 are the
// amounts, and the computed field itself is 3. Their order counts for Difference, where 4 and 6
// give -2.
FormLayout TwoAmounts(ComputedRule::Op op) {
  FormLayout l = NameOnly();
  l.fields.push_back(Amount({.input = {12, 29}, .shownFrom = 28, .marker = {12, 11}}));
  l.fields.push_back(Amount({.input = {14, 29}, .shownFrom = 28, .marker = {14, 11}}));
  l.fields.push_back(Computed({.shownAt = {16, 28}, .rule = {op, {1, 2}}}));
  return l;
}

// A list program over `layout`.
struct Program {
  // Both form lambdas hold this, so a Program must stay where it was built and outlive the run; a
  // copy would still call back into the original.
  explicit Program(FormLayout l)
      : layout(std::move(l)), parameters(programs::ProgramNamed("LETSTEAD").Parameters()) {
    parameters.EntryFormModule = [this](frame::Frame& f, std::string_view mode) {
      EntryForm(f, layout, mode);
    };
    parameters.ReviewFormModule = [this](frame::Frame& f) { ReviewForm(f, layout); };
  }
  void Start(headless::Run& run) {
    run.Start([this](runtime::Runtime& rt) { frame::CategoryShell(rt, parameters); });
  }
  FormLayout layout;
  frame::CategoryParameters parameters;
};

struct Rule {
  const char* name;
  ComputedRule::Op op;
  std::string a, b;
  std::string shown;   // at (16, 28) after the entry
  std::string stored;  // the computed field's text in the line
};

// GoogleTest finds this by the type's namespace and prints the case's name on a failure, not the
// raw bytes of the struct.
void PrintTo(const Rule& r, std::ostream* out) { *out << r.name; }

class ComputedRules : public ::testing::TestWithParam<Rule> {};

TEST_P(ComputedRules, ComputedAfterTheLastOperandAndAgainInEveryPass) {
  const Rule& r = GetParam();
  headless::Run run;
  Program program(TwoAmounts(r.op));
  auto& p = run.platform;
  p.Keys("A").Line("n").Line(r.a).Line(r.b).Then([&] {
    EXPECT_TRUE(screen::Holds(run.screen(), 16, 28, r.shown, 7, 0));
    headless::Scribble(run, 16, 28, "##########");
  });
  // A pass that changes nothing shows the computed field again.
  p.Keys("C").Keys("   ").Then([&] {
    // The marks scribbled over the field after the entry must be gone. Without them, an old value
    // that was never drawn again would pass too. The three blanks pass the three typed fields; the
    // computed one has no stop.
    EXPECT_TRUE(screen::Holds(run.screen(), 16, 28, r.shown, 7, 0));
  });
  p.Keys("F");
  program.Start(run);
  EXPECT_TRUE(run.exhausted());
  EXPECT_EQ(run.folder.Read(kData),
            "\"n\"," + std::to_string(int(std::stod(r.a))) + "," +
                std::to_string(int(std::stod(r.b))) + "," + r.stored + "\r\n");
}

// The name of each case becomes part of its test's name, so it must be unique and hold no blanks
// or punctuation.
INSTANTIATE_TEST_SUITE_P(
    Ops, ComputedRules,
    ::testing::Values(Rule{"Sum", ComputedRule::Op::Sum, "6", "4", "$       10", "10"},
                      Rule{"Difference", ComputedRule::Op::Difference, "4", "6", "$       -2",
                           "-2"},
                      Rule{"Product", ComputedRule::Op::Product, "6", "4", "$       24", "24"}),
    [](const auto& info) { return info.param.name; });

TEST(ListDialogue, ProductBeyondTheLargestDoubleIsKeptFinite) {
  headless::Run run;
  Program program(TwoAmounts(ComputedRule::Op::Product));
  // A one and 200 zeros is 1e200, which a double holds, but the product 1e400 is beyond its range.
  // So both operands are stored as typed and only the result becomes the largest double.
  const std::string typed = "1" + std::string(200, '0');
  run.platform.Keys("A").Line("n").Line(typed).Line(typed).Keys("F");
  program.Start(run);
  const std::string max = runtime::NumberText(std::numeric_limits<double>::max());
  const std::string big = runtime::NumberText(1e200);
  EXPECT_EQ(run.folder.Read(kData), "\"n\"," + big + "," + big + "," + max + "\r\n");
}

// 65,540 records in one "ADD" call: a count that wrapped at 16 bits would
// open the file again or stop early.
TEST(ListDialogue, AnAddCallHasNoLimit) {
  headless::Run run;
  Program program(NameOnly());
  const std::string older = "\"older\"\r\n";
  run.folder.Write(kData, older);
  constexpr int kRecords = 65540;
  auto& p = run.platform;
  p.Keys("C");
  // Counting from 1 leaves the 65,540th record to the "last" line below. L goes on to another
  // entry and F ends the call. 65,540 is 65,536 + 4, so a 16-bit count would stand at 4 by the
  // end.
  for (int i = 1; i < kRecords; ++i) p.Line("x").Keys("L");
  p.Line("last").Keys("F");
  program.Start(run);
  EXPECT_TRUE(run.exhausted());
  std::string expected = older;
  for (int i = 1; i < kRecords; ++i) expected += "\"x\"\r\n";
  expected += "\"last\"\r\n";
  EXPECT_EQ(run.folder.Read(kData), expected);
}

}  // namespace
