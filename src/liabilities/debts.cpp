/*
 * Builds the constant form layouts of two debt categories from one recipe. DebtLayout takes the
 * texts that differ and adds the positions, field kinds and review behaviour they share. Each
 * public layout function builds its layout once and returns a reference to it; the category
 * parameters receive that function, not a finished layout.
 */
#include "liabilities/debts.h"

#include "listform/list_forms.h"

namespace liabilities {

using namespace listform;

namespace {

// What the two programs give the shared forms.
struct DebtTexts {
  // The two layout functions fill these members by position, and nearly all have the same type, so
  // a changed order still compiles but swaps texts on the screen.
  const char* dataFile;
  const char* starLine;
  int starColumn;
  const char* title;
  int titleColumn;
  const char* label1;
  const char* field1;
  const char* label2;
  const char* field2;
  const char* limitText;
};

FormLayout DebtLayout(const DebtTexts& t) {
  FormLayout l;
  l.dataFileName = t.dataFile;
  l.titleBand = {t.starLine, t.starColumn, t.title, t.titleColumn};
  l.startBlanking.enabled = false;
  // The amount labels end in the "$" on which the shown amount begins: 17 characters from column
  // 12 end at 28, the display column of OriginalDebt.
  l.labels = {
      {t.label1, {10, 12}, {}},
      {t.label2, {12, 12}, {}},
      {"ACCT NO:", {12, 40}, {}},
      {"NAME OF CREDITOR:", {14, 12}, {}},
      {"MAILING ADDRESS:", {16, 12}, {}},
      {"CITY:", {18, 12}, {}},
      {"STATE:", {18, 43}, {}},
      {"ZIP CODE:", {18, 55}, {}},
      {"ORIGINAL DEBT:  $", {20, 12}, {}},
      {"CURRENT BALANCE: $", {20, 43}, {}},
  };
  // The liability forms write a date again over 8 blanks after its entry,
  // and show it over its template in the review.
  Field date = DateField(t.field2, {12, 30}, {12, 11});
  date.after = AfterTyping::Rewrite;
  date.reviewPrefix = "__-__-__";
  Field state = StateField("State", {18, 50}, {18, 42});
  state.reviewUpperCase = false;
  // This order is the record's order and must agree with the EndorsedDebtRecord constants. Each
  // marker stands one column left of its label, such as 39 for the account label at 40.
  l.fields = {
      TextField(t.field1, {10, 30}, 40, {10, 11}),
      date,
      TextField("AccountNumber", {12, 49}, 21, {12, 39}),
      TextField("CreditorName", {14, 30}, 40, {14, 11}),
      TextField("MailingAddress", {16, 30}, 40, {16, 11}),
      TextField("City", {18, 18}, 23, {18, 11}),
      state,
      ZipField("ZipCode", {18, 65}, {18, 54}),
      AmountField("OriginalDebt", {20, 29}, 28, {20, 11}, EntryMethod::ItemEntry),
      AmountField("CurrentBalance", {20, 61}, 60, {20, 42}, EntryMethod::ItemEntry),
  };
  l.hasNoteLine = true;
  l.noteLine = AmountsNote();
  l.limitText = t.limitText;
  return l;
}

}  // namespace

const FormLayout& EndorsedDebtLayout() {
  static const FormLayout layout = DebtLayout(
      {"CO-MAKER.DAT", "*                                                     *", 13,
       "ENDORSER OR CO-MAKER ON LOANS, LEASES, OR CONTRACTS", 15, "DEBT IN NAME OF:", "DebtorName",
       "TRANSACTION DATE:", "TransactionDate", " 50 ENDORSED DEBTS "});
  return layout;
}

const FormLayout& OtherDebtLayout() {
  // As in the layout above, the star line starts two columns before the title, and the limit text
  // is padded to 19 characters.
  static const FormLayout layout = DebtLayout(
      {"ALL-DEBT.DAT", "*                        *", 29, "ALL OTHER INDEBTEDNESS", 31,
       "REASON FOR DEBT:", "DebtReason", "ORIGINATION DATE:", "OriginationDate",
       "   50 MISC DEBTS   "});
  return layout;
}

frame::CategoryParameters CoMakerParameters() { return ListCategoryParameters("CO-MAKER", EndorsedDebtLayout); }
frame::CategoryParameters OwingmixParameters() { return ListCategoryParameters("OWINGMIX", OtherDebtLayout); }

}  // namespace liabilities
