/*
 * Defines the rental property form: its texts, a two-way choice of property type, the yearly
 * amounts and the profit computed from them. Layout() puts the description together, and
 * RentalLayout() gives every caller the same constant object. Fields stand in the order of
 * RentalPropertyRecord, on which the profit rule relies when it names its operands.
 */
#include "assets/rental.h"

namespace assets {

using namespace listform;

namespace {

namespace R = RentalPropertyRecord;

// The choice pairs a one-letter answer with the word for it. Its 11 blanks cover the longer word,
// RESIDENTIAL; COMMERCIAL has 10 letters. A longer word would need a larger count.
FormLayout Layout() {
  // Income must stay first among the three operands of the profit, since a difference depends on
  // their order; payments and repairs are the amounts set against it.
  return {
      .dataFileName = "RENTALS.DAT",
      .titleBand = {"*" + std::string(58, ' ') + "*", 11,
                    "RENTAL INCOME FROM RESIDENTIAL AND COMMERCIAL PROPERTIES", 13},
      .startBlanking = StartBlanking{.row8Column = 12, .row8Blanks = 58},
      .labels =
          {
              {"PHYSICAL ADDRESS:", {10, 12}},
              {"CITY:", {12, 12}},
              {"STATE:", {12, 44}},
              {"ZIP CODE:", {12, 55}},
              {"TITLE IN NAME OF:", {14, 12}},
              {"DATE ACQUIRED:", {16, 12}},
              {"R=RES or C=COM:", {16, 43}, "=", frame::kWhiteOnBlack},
              {"ANNUAL PAYMTS:  $", {18, 12}},
              {"ANNUAL INCOME:   $", {18, 43}},
              {"EST AN REPAIRS: $", {20, 12}},
              {"EST AN PROFIT:   $", {20, 43}},
          },
      .fields =
          {
              Text({.input = {10, 30}, .width = 40, .marker = {10, 11}}),  // PhysicalAddress
              Text({.input = {12, 18}, .width = 24, .marker = {12, 11}}),  // City
              State({.input = {12, 51}, .marker = {12, 43}, .reviewUpperCase = true}),
              Zip({.input = {12, 65}, .marker = {12, 54}}),
              Text({.input = {14, 30}, .width = 40, .marker = {14, 11}}),  // TitleHolder
              Date({.input = {16, 30}, .marker = {16, 11}}),               // AcquisitionDate
              ChoiceOf({.input = {16, 60},                                 // PropertyType
                        .marker = {16, 42},
                        .answers = {{"R", "RESIDENTIAL"}, {"C", "COMMERCIAL"}},
                        .blanks = 11}),
              Amount({.input = {18, 29}, .shownFrom = 28, .marker = {18, 11}}),  // AnnualPayments
              Amount({.input = {18, 61}, .shownFrom = 60, .marker = {18, 42}}),  // AnnualIncome
              Amount({.input = {20, 29}, .shownFrom = 28, .marker = {20, 11}}),  // repairs
              Computed({.shownAt = {20, 60},  // EstimatedAnnualProfit
                        .rule = {ComputedRule::Op::Difference,
                                 {R::AnnualIncome, R::AnnualPayments, R::EstimatedAnnualRepairs}}}),
          },
      .noteLine = AmountsNote(),
      .limitText = "   50 PROPERTIES   ",
  };
}

}  // namespace

const FormLayout& RentalLayout() {
  // Should building the layout throw, the static stays uninitialised and the next call tries
  // again.
  static const FormLayout layout = Layout();
  return layout;
}

}  // namespace assets
