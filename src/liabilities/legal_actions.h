#pragma once
// SUITLIST, the legal actions pending against the estate: its layout.
#include "listform/form_layout.h"

namespace liabilities {

const listform::FormLayout& PendingSuitLayout();

}  // namespace liabilities
