#pragma once
// CO-MAKER, the debts signed for others as endorser or co-maker, and
// OWINGMIX, all other debts: one pair of forms over two sets of texts.
#include "frame/category_shell.h"
#include "listform/form_layout.h"

namespace liabilities {

// The fields of an EndorsedDebtRecord; an OtherDebtRecord names its first two
// DebtReason and OriginationDate.
namespace EndorsedDebtRecord {
enum : int {
  DebtorName,
  TransactionDate,
  AccountNumber,
  CreditorName,
  MailingAddress,
  City,
  State,
  ZipCode,
  OriginalDebt,
  CurrentBalance,
};
}

const listform::FormLayout& EndorsedDebtLayout();
const listform::FormLayout& OtherDebtLayout();
frame::CategoryParameters CoMakerParameters();
frame::CategoryParameters OwingmixParameters();

}  // namespace liabilities
