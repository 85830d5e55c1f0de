#pragma once
// POLISURR, the cash surrender values of life insurance policies: its record
// and its layout.
#include "listform/form_layout.h"

namespace assets {

// The fields of a LifePolicyRecord, in the order of its line.
namespace LifePolicyRecord {
enum : int {
  InsuredName,
  BeneficiaryName,
  InsuranceCompany,
  IssueDate,
  PolicyNumber,
  FaceAmount,
  CashSurrenderValue,
  PendingLoans,
  CashValueLessLoans,
};
}

const listform::FormLayout& LifePolicyLayout();

}  // namespace assets
