#pragma once
// PLASTIKA, the credit-card balances due: its layout.
#include "listform/form_layout.h"

namespace liabilities {

const listform::FormLayout& CreditCardLayout();

}  // namespace liabilities
