/*
 * Supplies the forms of two kinds of securities from one shared description. SecuritiesLayout()
 * holds the common labels, fields and running total, and each public function passes it a data
 * file and a title band and keeps the result. A change to the shared part therefore reaches both
 * forms, while the two layouts remain separate objects.
 */
#include "assets/securities.h"

namespace assets {

using namespace listform;

namespace {

namespace S = SecurityRecord;

// The two programs' forms differ only in their data file and title band.
// The amounts show cents; the texts have no template and keep their echo;
// the form sums the holdings of the call beside the record.
FormLayout SecuritiesLayout(const char* dataFile, TitleBand titleBand) {
  // The value of a holding is a product: 100 shares at 12.50 give 1250.00. The running total names
  // that same field by its enum position and is shown from column 56, where the "$" of its
  // 45-character label falls (12 + 45 - 1). The price is shown from its "$" in column 36, but its
  // correction blanks start in 37 and so spare the "$".
  return {
      .dataFileName = dataFile,
      .titleBand = std::move(titleBand),
      .startBlanking = StartBlanking{.row8Column = 12, .row8Blanks = 58},
      .labels =
          {
              {"NUMBER OF SHARES HELD", {10, 12}},
              {"SECURITY DESCRIPTION", {12, 12}},
              {"EXPLAIN RESTRICTIONS", {14, 12}},
              {"MARKET VALUE PER SHARE  $", {16, 12}},
              {"VALUE FOR THESE SHARES  $", {18, 12}},
              {"TOTAL VALUE FOR ALL SHARES LISTED THUS FAR  $", {20, 12}},
          },
      .fields =
          {
              Amount({.input = {10, 36},  // SharesHeld
                      .shownFrom = 36,
                      .marker = {10, 11},
                      .layout = NumberLayout::kShares,
                      .correction = {std::string(13, ' '), {10, 36}}}),
              Text({.input = {12, 36}, .width = 36, .marker = {12, 11}, .templated = false}),
              Text({.input = {14, 36}, .width = 36, .marker = {14, 11}, .templated = false}),
              Amount({.input = {16, 38},  // PricePerShare
                      .shownFrom = 36,
                      .marker = {16, 11},
                      .layout = NumberLayout::kDollarsAndCents,
                      .correction = {std::string(12, ' '), {16, 37}}}),
              Computed({.shownAt = {18, 36},  // HoldingValue
                        .rule = {ComputedRule::Op::Product, {S::SharesHeld, S::PricePerShare}},
                        .layout = NumberLayout::kDollarsAndCents}),
          },
      .limitText = "   50 SECURITIES   ",
      .runningTotal = RunningTotal{.of = S::HoldingValue,
                                   .shownAt = {20, 56},
                                   .layout = NumberLayout::kDollarsAndCents},
  };
}

}  // namespace

const FormLayout& HeldSecuritiesLayout() {
  // The 48-character title starts in column 17, inside 50 blanks that run from 16 to 65, which
  // leaves one blank on either side.
  static const FormLayout layout = SecuritiesLayout(
      "HELD-SEC.DAT", {" *" + std::string(50, ' ') + "* ", 14,
                       "NOT ACTIVELY TRADED, OR CLOSELY HELD, SECURITIES", 17});
  return layout;
}

const FormLayout& MarketableSecuritiesLayout() {
  // The two spaces inside the title count towards its 22 characters; they centre it within the 24
  // blanks.
  static const FormLayout layout = SecuritiesLayout(
      "MARK-SEC.DAT", {" *" + std::string(24, ' ') + "* ", 27, "MARKETABLE  SECURITIES", 30});
  return layout;
}

}  // namespace assets
