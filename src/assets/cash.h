#pragma once
// TILLBOX, the cash on hand: one fixed record of five amounts and their
// total in "CASH.DAT", entered, shown and corrected on forms of its own.
#include "frame/category_shell.h"
#include "frame/frame.h"

namespace assets {

// The fields of a CashRecord, six numbers in the order of its line.
namespace CashRecord {
enum : int {
  CashInChecking,
  CashInSavings,
  CashInCreditUnion,
  CashInSafetyDepositBox,
  OtherAvailableCash,
  TotalCash,
};
}

// Takes the five amounts, the total kept up to date, and replaces
// "CASH.DAT" by the record on F. The shell has drawn the form backdrop.
void CashEntryForm(frame::Frame& f);

// Reads the record, shows it with its stored total, and writes it back at
// ESC when C was pressed.
void CashReviewForm(frame::Frame& f);

// The data file and the two forms of TILLBOX.
frame::CategoryForms CashForms();

}  // namespace assets
