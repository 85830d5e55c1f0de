/*
 * Describes the rental form as data: where labels and inputs stand, how each field is typed and
 * which one is computed. The layout is built on the first call of its accessor and shared from
 * then on, and the category's parameters are made from the program name and that accessor. Field
 * positions serve as indices, so the field list and the record's enum must keep the same order.
 */
#include "assets/rental.h"

#include "listform/list_forms.h"

namespace assets {

using namespace listform;

const FormLayout& RentalLayout() {
  static const FormLayout layout = [] {
    namespace R = RentalPropertyRecord;
    FormLayout l;
    l.dataFileName = "RENTALS.DAT";
    // The band is 60 characters wide and the title 56, so starting at 13 against 11 leaves two
    // characters free at each side.
    l.titleBand = {"*" + std::string(58, ' ') + "*", 11,
                   "RENTAL INCOME FROM RESIDENTIAL AND COMMERCIAL PROPERTIES", 13};
    l.startBlanking = {true, 12, 58};
    // Positions are row, then column. The two "=" overlays fall on the label's own signs: it
    // starts at column 43, which puts them at 44 and 53.
    l.labels = {
        {"PHYSICAL ADDRESS:", {10, 12}, {}},
        {"CITY:", {12, 12}, {}},
        {"STATE:", {12, 44}, {}},
        {"ZIP CODE:", {12, 55}, {}},
        {"TITLE IN NAME OF:", {14, 12}, {}},
        {"DATE ACQUIRED:", {16, 12}, {}},
        {"R=RES or C=COM:", {16, 43}, {{{16, 44}, "=", 7, 0}, {{16, 53}, "=", 7, 0}}},
        {"ANNUAL PAYMTS:  $", {18, 12}, {}},
        {"ANNUAL INCOME:   $", {18, 43}, {}},
        {"EST AN REPAIRS: $", {20, 12}, {}},
        {"EST AN PROFIT:   $", {20, 43}, {}},
    };

    Field state = StateField("State", {12, 51}, {12, 43});
    state.reviewUpperCase = true;

    Field type;
    type.kind = FieldKind::ChoiceField;
    type.name = "PropertyType";
    type.input = {16, 60};
    type.width = 1;
    type.marker = {16, 42};
    type.entryTemplate = "_";
    type.after = AfterTyping::Value;
    // One typed letter stands for a whole word: R gives RESIDENTIAL.
    type.choices = {{"R", "RESIDENTIAL"}, {"C", "COMMERCIAL"}};
    // Eleven blanks cover the longer word, RESIDENTIAL; a longer choice would need more here and
    // in the blanks below.
    type.retryBlanks = std::string(11, ' ');
    type.correctionBlanks = std::string(11, ' ');
    type.correctionAt = {16, 60};
    type.reviewPrefix = std::string(11, ' ');

    // Same order as RentalPropertyRecord, whose values the computed field uses as indices: income
    // (8) less payments (7) less repairs (9).
    l.fields = {
        TextField("PhysicalAddress", {10, 30}, 40, {10, 11}),
        TextField("City", {12, 18}, 24, {12, 11}),
        state,
        ZipField("ZipCode", {12, 65}, {12, 54}),
        TextField("TitleHolder", {14, 30}, 40, {14, 11}),
        DateField("AcquisitionDate", {16, 30}, {16, 11}),
        type,
        AmountField("AnnualPayments", {18, 29}, 28, {18, 11}, EntryMethod::ItemEntry),
        AmountField("AnnualIncome", {18, 61}, 60, {18, 42}, EntryMethod::ItemEntry),
        AmountField("EstimatedAnnualRepairs", {20, 29}, 28, {20, 11}, EntryMethod::ItemEntry),
        ComputedField("EstimatedAnnualProfit", {20, 60},
                      {ComputedRule::Op::Difference,
                       {R::AnnualIncome, R::AnnualPayments, R::EstimatedAnnualRepairs}}),
    };
    l.hasNoteLine = true;
    l.noteLine = AmountsNote();
    l.limitText = "   50 PROPERTIES   ";
    return l;
  }();
  return layout;
}

// Hands over the function itself, not its result.
frame::CategoryParameters LetsteadParameters() {
  return ListCategoryParameters("LETSTEAD", RentalLayout);
}

}  // namespace assets
