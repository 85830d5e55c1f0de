#pragma once
// LEVYOWE, the unpaid taxes and the interest on them: its record and its
// layout.
#include "listform/form_layout.h"

namespace liabilities {

// The fields of an UnpaidTaxRecord, in the order of its line, which ends
// with a text.
namespace UnpaidTaxRecord {
enum : int {
  DueDate,
  TaxAmount,
  InterestCharge,
  TotalDue,
  AgencyName,
  MailingAddress,
  City,
  State,
  ZipCode,
};
}

const listform::FormLayout& UnpaidTaxLayout();

}  // namespace liabilities
