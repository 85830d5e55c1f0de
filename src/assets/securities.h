#pragma once
// PRIVSHAR, the closely held securities, and LISTSHAR, the marketable
// securities: one pair of forms, each program with its own title band and
// data file.
#include "listform/form_layout.h"

namespace assets {

// The fields of a SecurityRecord, in the order of its line.
namespace SecurityRecord {
enum : int {
  SharesHeld,
  Description,
  Restrictions,
  PricePerShare,
  HoldingValue,  // SharesHeld times PricePerShare
};
}

const listform::FormLayout& HeldSecuritiesLayout();
const listform::FormLayout& MarketableSecuritiesLayout();

}  // namespace assets
