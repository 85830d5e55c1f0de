/*
 * Describes the garnishment form as data for the list-form code: where its labels stand, where its
 * values are typed and shown, and which texts go with them. The layout is built once, on the first
 * call of the accessor, and shared as a constant from then on.
 */
#include "liabilities/garnishment.h"

namespace liabilities {

using namespace listform;

namespace {

FormLayout Layout() {
  // A field's position in .fields is its index in the record: RulingDate is value 0 and
  // CurrentBalance value 8. Markers stand one column before their labels, such as 11 before 12, so
  // the star of a correction stop covers neither label nor value.
  return {
      .dataFileName = "GARNISH.DAT",
      .titleBand = {"*" + std::string(40, ' ') + "*", 20, "GARNISHMENTS CURRENTLY BEING COLLECTED",
                    22},
      .labels =
          {
              {"DATE OF RULING:", {10, 12}},
              {"TERMS OF PAYMENT:", {12, 12}},
              {"NAME OF PAYEE:", {14, 12}},
              {"MAILING ADDRESS:", {16, 12}},
              {"CITY:", {18, 12}},
              {"STATE:", {18, 43}},
              {"ZIP CODE:", {18, 55}},
              {"ORIGINAL AMOUNT: $", {20, 12}},
              {"CURRENT BALANCE: $", {20, 43}},
          },
      .fields =
          {
              Date({.input = {10, 30}, .marker = {10, 11}, .rewrite = true}),  // RulingDate
              Text({.input = {12, 30}, .width = 40, .marker = {12, 11}}),     // PaymentTerms
              Text({.input = {14, 30}, .width = 40, .marker = {14, 11}}),     // PayeeName
              Text({.input = {16, 30}, .width = 40, .marker = {16, 11}}),     // MailingAddress
              Text({.input = {18, 18}, .width = 23, .marker = {18, 11}}),     // City
              State({.input = {18, 50}, .marker = {18, 42}}),
              Zip({.input = {18, 65}, .marker = {18, 54}}),
              Amount({.input = {20, 30}, .shownFrom = 29, .marker = {20, 11}}),  // OriginalAmount
              Amount({.input = {20, 61}, .shownFrom = 60, .marker = {20, 42}}),  // CurrentBalance
          },
      .noteLine = AmountsNote(),
      .limitText = "  50 GARNISHMENTS  ",
  };
}

}  // namespace

const FormLayout& GarnishmentLayout() {
  static const FormLayout layout = Layout();
  return layout;
}

}  // namespace liabilities
