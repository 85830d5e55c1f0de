#pragma once
// Equity: what a holding is worth less what is still owed on it, the
// computed field of the real estate and the vehicle forms.
#include "listform/form_layout.h"

namespace assets {

inline listform::ComputedRule EquityRule(int currentValue, int unpaidBalance) {
  return {listform::ComputedRule::Op::Difference, {currentValue, unpaidBalance}};
}

}  // namespace assets
