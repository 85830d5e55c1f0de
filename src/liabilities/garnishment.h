#pragma once
// GARNISH, the garnishments being collected: its layout.
#include "listform/form_layout.h"

namespace liabilities {

const listform::FormLayout& GarnishmentLayout();

}  // namespace liabilities
