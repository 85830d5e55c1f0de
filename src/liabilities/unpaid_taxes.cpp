#include "liabilities/unpaid_taxes.h"

namespace liabilities {

using namespace listform;

namespace {

namespace T = UnpaidTaxRecord;

FormLayout Layout() {
  return {
      .dataFileName = "TAXES.DAT",
      .titleBand = {"*" + std::string(32, ' ') + "*", 24, "UNPAID TAXES AND (OR) INTEREST", 26},
      .labels =
          {
              {"DATE TAXES DUE:", {10, 12}},
              {"UNPAID TAX AMT:  $", {12, 12}},
              {"INTEREST CHARGE: $", {14, 12}},
              {"TOTAL: TAX + INT $", {14, 43}},
              {"NAME OF AGENCY:", {16, 12}},
              {"MAILING ADDRESS:", {18, 12}},
              {"CITY:", {20, 12}},
              {"STATE:", {20, 43}},
              {"ZIP CODE:", {20, 55}},
          },
      .fields =
          {
              Date({.input = {10, 30}, .marker = {10, 11}, .rewrite = true}),    // DueDate
              Amount({.input = {12, 30}, .shownFrom = 29, .marker = {12, 11}}),  // TaxAmount
              Amount({.input = {14, 30}, .shownFrom = 29, .marker = {14, 11}}),  // InterestCharge
              // Right after the interest: a correction pass shows the new
              // total as it leaves the interest, before the agency's stop.
              Computed({.shownAt = {14, 60},  // TotalDue
                        .rule = {ComputedRule::Op::Sum, {T::TaxAmount, T::InterestCharge}}}),
              Text({.input = {16, 30}, .width = 40, .marker = {16, 11}}),  // AgencyName
              Text({.input = {18, 30}, .width = 40, .marker = {18, 11}}),  // MailingAddress
              Text({.input = {20, 18}, .width = 23, .marker = {20, 11}}),  // City
              // The review upper-cases the State over what stands there.
              State({.input = {20, 50}, .marker = {20, 42}, .reviewBlanks = false,
                     .reviewUpperCase = true}),
              Zip({.input = {20, 65}, .marker = {20, 54}}),
          },
      .noteLine = AmountsNote(),
      .limitText = "  50 UNPAID TAXES  ",
  };
}

}  // namespace

const FormLayout& UnpaidTaxLayout() {
  static const FormLayout layout = Layout();
  return layout;
}

}  // namespace liabilities
