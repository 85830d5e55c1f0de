/*
 * Describes the credit-card form as data: the title band, the labels and fields with their screen
 * positions, and the limit text. A private builder fills the layout, and the accessor hands out
 * one constant object for the list-form code to draw and read from.
 */
#include "liabilities/credit_cards.h"

namespace liabilities {

using namespace listform;

namespace {

FormLayout Layout() {
  // The order of .fields is also the order of the record's values and of the correction stops. The
  // star line is 28 characters from column 27, so the title fits between its stars in columns 29
  // to 52.
  return {
      .dataFileName = "PLASTIKA.DAT",
      .titleBand = {"*" + std::string(26, ' ') + "*", 27, "CREDIT CARD BALANCES DUE", 29},
      .labels =
          {
              {"THE NAME OF THE CREDIT CARD:", {10, 12}},
              {"CREDIT CARD ACCOUNT NUMBER:", {12, 12}},
              {"NAME OF CREDITOR:", {14, 12}},
              {"MAILING ADDRESS:", {16, 12}},
              {"CITY:", {18, 12}},
              {"STATE:", {18, 43}},
              {"ZIP CODE:", {18, 55}},
              {"CREDIT LIMIT:   $", {20, 12}},
              {"CURRENT BALANCE: $", {20, 43}},
          },
      .fields =
          {
              Text({.input = {10, 41}, .width = 29, .marker = {10, 11}}),  // CardName
              Text({.input = {12, 41}, .width = 29, .marker = {12, 11}}),  // AccountNumber
              Text({.input = {14, 30}, .width = 40, .marker = {14, 11}}),  // CreditorName
              Text({.input = {16, 30}, .width = 40, .marker = {16, 11}}),  // MailingAddress
              Text({.input = {18, 18}, .width = 23, .marker = {18, 11}}),  // City
              State({.input = {18, 50}, .marker = {18, 42}, .reviewUpperCase = true}),
              Zip({.input = {18, 65}, .marker = {18, 54}}),
              Amount({.input = {20, 29}, .shownFrom = 28, .marker = {20, 11}}),  // CreditLimit
              Amount({.input = {20, 61}, .shownFrom = 60, .marker = {20, 42}}),  // CurrentBalance
          },
      .noteLine = AmountsNote(),
      .limitText = "  50 CREDIT CARDS  ",
  };
}

}  // namespace

const FormLayout& CreditCardLayout() {
  // Built on the first call; later calls return the same object.
  static const FormLayout layout = Layout();
  return layout;
}

}  // namespace liabilities
