// Long runs of random keys through a whole list program, the menu, both forms
// and every prompt: the program never fails, and the data file it leaves
// always reads back record by record.
#include <random>

#include "programs/registry.h"
#include "rental_fixture.h"
#include "liabilities/debts.h"
#include "runtime/files.h"
#include "support/list_programs.h"

namespace {

using namespace renttest;

// Keys weighted towards the commands, with texts, amounts, Enter, ESC,
// Backspace, keys without a character and the clock moving on.
void TypeRandomKeys(headless::Platform& p, std::mt19937& random, int count) {
  static const std::string kKeys = "aAbBcCdDlLfFrRxX  \r\r\r\r\x1b\b0123456789.,$-\"qz";
  std::uniform_int_distribution<int> pick(0, static_cast<int>(kKeys.size()) + 2);
  for (int i = 0; i < count; ++i) {
    const int k = pick(random);
    if (k < static_cast<int>(kKeys.size())) {
      p.Keys(std::string(1, kKeys[static_cast<std::size_t>(k)]));
    } else if (k == static_cast<int>(kKeys.size())) {
      p.Press(runtime::Key::Extended(runtime::scan::kUp));
    } else if (k == static_cast<int>(kKeys.size()) + 1) {
      p.WaitSeconds(61);
    } else {
      p.Keys(std::string(static_cast<std::size_t>(random() % 120), 'w'));  // a long text
    }
  }
}

void ExpectReadsBack(const headless::TempFolder& folder, const listform::FormLayout& layout) {
  if (!folder.Exists(layout.dataFileName)) return;
  runtime::Files files(folder.path().string());
  const std::vector<runtime::FieldType> types = layout.RecordTypes();
  files.Open(layout.dataFileName, 1, runtime::OpenMode::Input);
  while (!files.AtEnd(1)) EXPECT_NO_THROW(files.Read(1, types));
}

class RandomKeys : public ::testing::TestWithParam<const programs::Program*> {};

TEST_P(RandomKeys, NeverFailAndLeaveAFileThatReadsBack) {
  const programs::Program& program = *GetParam();
  const frame::CategoryParameters parameters = program.Parameters();
  for (unsigned seed = 1; seed <= 24; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    headless::Run run;
    // The program is started again each time ESC ends it, on the same folder.
    for (int start = 0; start < 6; ++start) {
      headless::Run again;
      again.platform.SetClock(1990, 1, 5, 23, 58);
      TypeRandomKeys(again.platform, random, 4000);
      runtime::Runtime rt(again.platform, run.folder.path().string());
      try {
        runtime::RunProgramMain(rt, [&](runtime::Runtime& r) { frame::CategoryShell(r, parameters); });
      } catch (const headless::ScriptExhausted&) {
        rt.FileCloseAfterFailure();
      }
      EXPECT_FALSE(screen::Text(rt.console(), 1, 1, 19) == " SAVE THIS NUMBER -")
          << screen::Picture(rt.console());
      ExpectReadsBack(run.folder, program.layout());
    }
  }
}

INSTANTIATE_TEST_SUITE_P(ListPrograms, RandomKeys, ::testing::ValuesIn(suitetest::ListPrograms()),
                         suitetest::ProgramTestName);

}  // namespace
