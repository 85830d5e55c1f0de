/*
 * Lays out the real estate form as a table of screen places, field kinds and one computed field.
 * Layout() fills the table and RealEstateLayout() hands out a single shared instance. The equity
 * rule refers to its operands by enum position, so a field added or moved here needs the same
 * change in RealtyRecord.
 */
#include "assets/real_estate.h"

#include "assets/equity.h"

namespace assets {

using namespace listform;

namespace {

namespace R = RealtyRecord;

// Row 12 holds three fields side by side: the city takes columns 18 to 41 (18 + 24 - 1), and the
// marker of STATE stands in 43. A city wider by two would run into that marker.
FormLayout Layout() {
  // EquityRule takes the value first and the debt second: 90000 with 60000 owed gives 30000, and
  // swapped operands would turn the sign.
  return {
      .dataFileName = "LANDHOLM.DAT",
      .titleBand = {"*" + std::string(46, ' ') + "*", 17,
                    "ALL REAL ESTATE - PARTIALLY, OR WHOLLY OWNED", 19},
      .startBlanking = StartBlanking{.row8Column = 12, .row8Blanks = 58},
      .labels =
          {
              {"PHYSICAL ADDRESS:", {10, 12}},
              {"CITY:", {12, 12}},
              {"STATE:", {12, 44}},
              {"ZIP CODE:", {12, 55}},
              {"TITLE IN NAME OF:", {14, 12}},
              {"DATE ACQUIRED:", {16, 12}},
              {"ANNUAL PAYMENTS: $", {16, 43}},
              {"PURCHASE PRICE: $", {18, 12}},
              {"CURRENT VALUE:   $", {18, 43}},
              {"UNPAID BALANCE: $", {20, 12}},
              {"VALUE - BALANCE: $", {20, 43}},
          },
      .fields =
          {
              Text({.input = {10, 30}, .width = 40, .marker = {10, 11}}),  // PhysicalAddress
              Text({.input = {12, 18}, .width = 24, .marker = {12, 11}}),  // City
              State({.input = {12, 51}, .marker = {12, 43}, .reviewUpperCase = true}),
              Zip({.input = {12, 65}, .marker = {12, 54}}),
              Text({.input = {14, 30}, .width = 40, .marker = {14, 11}}),  // TitleHolder
              Date({.input = {16, 30}, .marker = {16, 11}}),               // AcquisitionDate
              Amount({.input = {16, 61}, .shownFrom = 60, .marker = {16, 42}}),  // AnnualPayments
              Amount({.input = {18, 29}, .shownFrom = 28, .marker = {18, 11}}),  // PurchasePrice
              Amount({.input = {18, 61}, .shownFrom = 60, .marker = {18, 42}}),  // CurrentValue
              Amount({.input = {20, 29}, .shownFrom = 28, .marker = {20, 11}}),  // UnpaidBalance
              Computed({.shownAt = {20, 60},  // Equity
                        .rule = EquityRule(R::CurrentValue, R::UnpaidBalance)}),
          },
      .noteLine = AmountsNote(),
      .limitText = "   50 PROPERTIES   ",
  };
}

}  // namespace

const FormLayout& RealEstateLayout() {
  static const FormLayout layout = Layout();
  return layout;
}

}  // namespace assets
