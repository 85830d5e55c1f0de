#pragma once
// CO-MAKER, the debts signed for others as endorser or co-maker, and
// OWINGMIX, all other debts: one pair of forms over two sets of texts.
#include "listform/form_layout.h"

namespace liabilities {

const listform::FormLayout& EndorsedDebtLayout();
const listform::FormLayout& OtherDebtLayout();

}  // namespace liabilities
