#pragma once
// MOTRIKEL, the vehicles and boats: its record and its layout.
#include "listform/form_layout.h"

namespace assets {

// The fields of a VehicleRecord, in the order of its line; ModelYear is the
// one 16-bit integer of any data file.
namespace VehicleRecord {
enum : int {
  Description,
  ModelYear,
  ModelName,
  IdentificationNumber,
  TitleHolder,
  AcquisitionDate,
  CurrentValue,
  UnpaidBalance,
  Equity,
};
}

const listform::FormLayout& VehicleLayout();

}  // namespace assets
