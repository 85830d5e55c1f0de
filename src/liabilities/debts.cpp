/*
 * Builds two debt forms from one shared description, as they differ only in what DebtTexts
 * carries. Each accessor passes its own texts to DebtLayout on its first call and keeps the result
 * in a static object. A change to a position or a field in DebtLayout therefore reaches both
 * forms.
 */
#include "liabilities/debts.h"

namespace liabilities {

using namespace listform;

namespace {

// What the two programs give the shared forms.
struct DebtTexts {
  const char* dataFile;
  TitleBand titleBand;
  const char* firstLabel;   // row 10: the debt's name or reason
  const char* secondLabel;  // row 12: the date of the debt
  // MaximumReachedBox has 19 cells for a limit text; a longer one would run over its right-hand
  // line.
  const char* limitText;
};

FormLayout DebtLayout(const DebtTexts& t) {
  // Labels and fields are separate lists with no link between them: a value's place in the record
  // follows .fields alone.
  return {
      .dataFileName = t.dataFile,
      .titleBand = t.titleBand,
      .labels =
          {
              {t.firstLabel, {10, 12}},
              {t.secondLabel, {12, 12}},
              {"ACCT NO:", {12, 40}},
              {"NAME OF CREDITOR:", {14, 12}},
              {"MAILING ADDRESS:", {16, 12}},
              {"CITY:", {18, 12}},
              {"STATE:", {18, 43}},
              {"ZIP CODE:", {18, 55}},
              {"ORIGINAL DEBT:  $", {20, 12}},
              {"CURRENT BALANCE: $", {20, 43}},
          },
      .fields =
          {
              Text({.input = {10, 30}, .width = 40, .marker = {10, 11}}),  // name or reason
              Date({.input = {12, 30}, .marker = {12, 11}, .rewrite = true,
                    .reviewOverTemplate = true}),
              Text({.input = {12, 49}, .width = 21, .marker = {12, 39}}),  // AccountNumber
              Text({.input = {14, 30}, .width = 40, .marker = {14, 11}}),  // CreditorName
              Text({.input = {16, 30}, .width = 40, .marker = {16, 11}}),  // MailingAddress
              Text({.input = {18, 18}, .width = 23, .marker = {18, 11}}),  // City
              State({.input = {18, 50}, .marker = {18, 42}}),
              Zip({.input = {18, 65}, .marker = {18, 54}}),
              Amount({.input = {20, 29}, .shownFrom = 28, .marker = {20, 11}}),  // OriginalDebt
              Amount({.input = {20, 61}, .shownFrom = 60, .marker = {20, 42}}),  // CurrentBalance
          },
      .noteLine = AmountsNote(),
      .limitText = t.limitText,
  };
}

}  // namespace

const FormLayout& EndorsedDebtLayout() {
  // The temporary DebtTexts ends with this statement, but its plain pointers refer to string
  // literals, which last for the whole program.
  static const FormLayout layout = DebtLayout({
      .dataFile = "CO-MAKER.DAT",
      .titleBand = {"*" + std::string(53, ' ') + "*", 13,
                    "ENDORSER OR CO-MAKER ON LOANS, LEASES, OR CONTRACTS", 15},
      .firstLabel = "DEBT IN NAME OF:",
      .secondLabel = "TRANSACTION DATE:",
      .limitText = " 50 ENDORSED DEBTS ",
  });
  return layout;
}

const FormLayout& OtherDebtLayout() {
  // The star line is 26 characters from column 29, which puts its second star at column 54 and
  // leaves columns 31 to 52 for the title.
  static const FormLayout layout = DebtLayout({
      .dataFile = "ALL-DEBT.DAT",
      .titleBand = {"*" + std::string(24, ' ') + "*", 29, "ALL OTHER INDEBTEDNESS", 31},
      .firstLabel = "REASON FOR DEBT:",
      .secondLabel = "ORIGINATION DATE:",
      .limitText = "   50 MISC DEBTS   ",
  });
  return layout;
}

}  // namespace liabilities
