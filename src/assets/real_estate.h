#pragma once
// LANDHOLM, the real estate holdings: its record and its layout.
#include "listform/form_layout.h"

namespace assets {

// The fields of a RealtyRecord, in the order of its line.
namespace RealtyRecord {
enum : int {
  PhysicalAddress,
  City,
  State,
  ZipCode,
  TitleHolder,
  AcquisitionDate,
  AnnualPayments,
  PurchasePrice,
  CurrentValue,
  UnpaidBalance,
  Equity,
};
}

const listform::FormLayout& RealEstateLayout();

}  // namespace assets
