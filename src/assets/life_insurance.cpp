/*
 * Describes the life insurance form as data: where its labels, inputs and correction markers stand
 * and how its last field is computed. Layout() builds the description by value, and
 * LifePolicyLayout() keeps one copy and lends it out by const reference. The enum constants serve
 * as positions in the field list, so the list and the record's enum must keep the same order.
 */
#include "assets/life_insurance.h"

namespace assets {

using namespace listform;

namespace {

namespace L = LifePolicyRecord;

// Each marker stands one column left of its label, and each amount is shown from its label's "$".
// "FACE AMOUNT:    $" is 17 characters long from column 12, so the "$" is in column 28 and typing
// starts in 29. A label that moves or changes length takes these columns with it.
FormLayout Layout() {
  return {
      .dataFileName = "POLISURR.DAT",
      .titleBand = {"*" + std::string(40, ' ') + "*", 20,
                    "LIFE INSURANCE - CASH SURRENDER VALUES", 22},
      .startBlanking = StartBlanking{.row8Column = 10, .row8Blanks = 62},
      .labels =
          {
              {"NAME OF INSURED:", {10, 12}},
              {"NAME OF BENEFICIARY:", {12, 12}},
              {"NAME OF INSURANCE CO:", {14, 12}},
              {"ISSUE DATE:", {16, 12}},
              {"POLICY NUMBER:", {16, 34}},
              {"FACE AMOUNT:    $", {18, 12}},
              {"CASH SUR VALUE:  $", {18, 43}},
              {"PENDING LOANS:  $", {20, 12}},
              {"NET CASH VALUE:  $", {20, 43}},
          },
      .fields =
          {
              Text({.input = {10, 34}, .width = 36, .marker = {10, 11}}),  // InsuredName
              Text({.input = {12, 34}, .width = 36, .marker = {12, 11}}),  // BeneficiaryName
              Text({.input = {14, 34}, .width = 36, .marker = {14, 11}}),  // InsuranceCompany
              // The review shows the issue date as it is stored, without dashes.
              Date({.input = {16, 24}, .marker = {16, 11}, .reviewDashes = false}),
              Text({.input = {16, 49}, .width = 21, .marker = {16, 33}}),  // PolicyNumber
              Amount({.input = {18, 29},  // FaceAmount
                      .shownFrom = 28,
                      .marker = {18, 11},
                      .correction = DollarAndNine({18, 28})}),
              Amount({.input = {18, 61},  // CashSurrenderValue
                      .shownFrom = 60,
                      .marker = {18, 42},
                      .correction = DollarAndNine({18, 60})}),
              Amount({.input = {20, 29},  // PendingLoans
                      .shownFrom = 28,
                      .marker = {20, 11},
                      .correction = DollarAndNine({20, 28})}),
              Computed({.shownAt = {20, 60},  // CashValueLessLoans
                        .rule = {ComputedRule::Op::Difference,
                                 {L::CashSurrenderValue, L::PendingLoans}}}),
          },
      .noteLine = AmountsNote(),
      .limitText = "    50 POLICIES    ",
  };
}

}  // namespace

const FormLayout& LifePolicyLayout() {
  // Built on the first call and kept until the program ends, so the reference handed out stays
  // valid.
  static const FormLayout layout = Layout();
  return layout;
}

}  // namespace assets
