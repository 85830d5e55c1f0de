#pragma once
// LETSTEAD, the rental properties: its record and its layout.
#include "listform/form_layout.h"

namespace assets {

// The fields of a RentalPropertyRecord, in the order of its line.
namespace RentalPropertyRecord {
enum : int {
  PhysicalAddress,
  City,
  State,
  ZipCode,
  TitleHolder,
  AcquisitionDate,
  PropertyType,
  AnnualPayments,
  AnnualIncome,
  EstimatedAnnualRepairs,
  EstimatedAnnualProfit,
};
}

const listform::FormLayout& RentalLayout();

}  // namespace assets
