/*
 * Sets out the form for vehicles and boats, from the description down to the net value. Layout()
 * creates the description once for VehicleLayout(), which returns a reference to it. The field
 * kinds matter as well as their order: the model year is a Year field, in keeping with the one
 * integer among the record's fields.
 */
#include "assets/vehicles.h"

#include "assets/equity.h"

namespace assets {

using namespace listform;

namespace {

namespace V = VehicleRecord;

// The texts differ in width but share a right edge in column 69: 44 + 26 - 1, 35 + 35 - 1 and 30 +
// 40 - 1. Whoever moves an input to the right has to shorten its width by as much.
FormLayout Layout() {
  // The net value has a place and a rule but no input position, as it follows from the two amounts
  // before it.
  return {
      .dataFileName = "VEHICLES.DAT",
      .titleBand = {"*" + std::string(56, ' ') + "*", 12,
                    "AUTOMOBILES, TRUCKS, MOTOR HOMES, MOTOR CYCLES & BOATS", 14},
      .startBlanking = StartBlanking{.row8Column = 10, .row8Blanks = 62},
      .labels =
          {
              {"GENERAL DESCRIPTION OF VEHICLE:", {10, 12}},
              {"MODEL YEAR:", {12, 12}},
              {"MODEL NAME:", {12, 32}},
              {"IDENTIFICATION NUMBER:", {14, 12}},
              {"TITLE IN NAME OF:", {16, 12}},
              {"DATE ACQUIRED:", {18, 12}},
              {"CURRENT VALUE:   $", {18, 43}},
              {"UNPAID BALANCE: $", {20, 12}},
              {"NET VALUE:       $", {20, 43}},
          },
      .fields =
          {
              Text({.input = {10, 44}, .width = 26, .marker = {10, 11}}),  // Description
              Year({.input = {12, 24}, .marker = {12, 11}}),               // ModelYear
              Text({.input = {12, 44}, .width = 26, .marker = {12, 31}}),  // ModelName
              Text({.input = {14, 35}, .width = 35, .marker = {14, 11}}),  // IdentificationNumber
              Text({.input = {16, 30}, .width = 40, .marker = {16, 11}}),  // TitleHolder
              Date({.input = {18, 30}, .marker = {18, 11}}),               // AcquisitionDate
              Amount({.input = {18, 61},  // CurrentValue
                      .shownFrom = 60,
                      .marker = {18, 42},
                      .correction = DollarAndNine({18, 60})}),
              Amount({.input = {20, 29},  // UnpaidBalance
                      .shownFrom = 28,
                      .marker = {20, 11},
                      .correction = DollarAndNine({20, 28})}),
              Computed({.shownAt = {20, 60},  // Equity
                        .rule = EquityRule(V::CurrentValue, V::UnpaidBalance)}),
          },
      .noteLine = AmountsNote(),
      .limitText = "    50 VEHICLES    ",
  };
}

}  // namespace

const FormLayout& VehicleLayout() {
  // Initialisation of a local static is thread-safe, and later calls only return the finished
  // object.
  static const FormLayout layout = Layout();
  return layout;
}

}  // namespace assets
