/*
 * Describes the form for pending suits as data: title band, labels, fields and limit text, with
 * their places on the screen. The accessor builds it on its first call and returns the same
 * constant object afterwards, so callers share one layout.
 */
#include "liabilities/legal_actions.h"

namespace liabilities {

using namespace listform;

namespace {

FormLayout Layout() {
  // The court file number is second in .fields, so a correction pass crosses row 10 before it
  // moves down, and its value is number 1 in the record. Its input takes columns 55 to 69, ending
  // in the same column as the 40-wide fields that start at 30.
  return {
      .dataFileName = "LEGAL.DAT",
      .titleBand = {"*" + std::string(40, ' ') + "*", 20, "LEGAL ACTION PENDING AGAINST MY ESTATE",
                    22},
      .labels =
          {
              {"DATE SUIT FILED:", {10, 12}},
              {"COURT FILE NO:", {10, 40}},
              {"COURT OF RULING:", {12, 12}},
              {"SUIT FILED BY:", {14, 12}},
              {"MAILING ADDRESS:", {16, 12}},
              {"CITY:", {18, 12}},
              {"STATE:", {18, 43}},
              {"ZIP CODE:", {18, 55}},
              {"AMOUNT OF SUIT:  $", {20, 12}},
          },
      .fields =
          {
              Date({.input = {10, 30}, .marker = {10, 11}, .rewrite = true}),  // FilingDate
              Text({.input = {10, 55}, .width = 15, .marker = {10, 39}}),     // CourtFileNumber
              Text({.input = {12, 30}, .width = 40, .marker = {12, 11}}),     // CourtName
              Text({.input = {14, 30}, .width = 40, .marker = {14, 11}}),     // PlaintiffName
              Text({.input = {16, 30}, .width = 40, .marker = {16, 11}}),     // MailingAddress
              Text({.input = {18, 18}, .width = 23, .marker = {18, 11}}),     // City
              State({.input = {18, 50}, .marker = {18, 42}}),
              Zip({.input = {18, 65}, .marker = {18, 54}}),
              Amount({.input = {20, 30}, .shownFrom = 29, .marker = {20, 11}}),  // SuitAmount
          },
      .noteLine = AmountsNote(),
      .limitText = " 50  PENDING SUITS ",
  };
}

}  // namespace

const FormLayout& PendingSuitLayout() {
  static const FormLayout layout = Layout();
  return layout;
}

}  // namespace liabilities
