/*
 * Holds the suite's table and gets from a program's name to its running dialogue. A launch looks
 * its row up by name and calls Run, which hands control either to the row's menu or to the
 * category shell with parameters made from the row and its forms. The rows store functions, not
 * layouts, so a layout is fetched only when parameters or a data file name are asked for.
 */
#include "programs/registry.h"

#include <stdexcept>

#include "assets/cash.h"
#include "assets/life_insurance.h"
#include "assets/real_estate.h"
#include "assets/rental.h"
#include "assets/securities.h"
#include "assets/vehicles.h"
#include "liabilities/credit_cards.h"
#include "liabilities/debts.h"
#include "liabilities/garnishment.h"
#include "liabilities/legal_actions.h"
#include "liabilities/unpaid_taxes.h"
#include "listform/list_forms.h"
#include "menus/liabilities_menu.h"

namespace programs {

namespace {

// The asset programs are drawn on red and return to the assets menu, the
// liability programs on blue and return to the liabilities menu.
frame::CategoryRow Asset(std::string title, int column) {
  // Members not named here keep CategoryRow's defaults; a row that needs other values, such as
  // TILLBOX, is written out in full.
  return {.CategoryTitle = std::move(title), .TitleColumn = column, .BackdropColour = 4,
          .MenuProgram = "ASSETS"};
}
frame::CategoryRow Liability(std::string title, int column) {
  return {.CategoryTitle = std::move(title), .TitleColumn = column, .BackdropColour = 1,
          .MenuProgram = "OWEDMENU"};
}

}  // namespace

// Built once, on the first call, and never changed afterwards, so pointers and references to its
// rows stay valid while the program runs. Each row sets exactly one of layout, ownForms and menu,
// and the functions below choose by which one is not null.
const std::vector<Program>& Programs() {
  static const std::vector<Program> kPrograms{
      {.name = "LETSTEAD",
       .row = Asset("RENTAL PROPERTIES", 32),
       .layout = assets::RentalLayout},
      {.name = "LANDHOLM",
       .row = Asset("REAL ESTATE HOLDINGS", 31),
       .layout = assets::RealEstateLayout},
      {.name = "MOTRIKEL",
       .row = Asset("VEHICLES AND BOATS", 32),
       .layout = assets::VehicleLayout},
      {.name = "POLISURR",
       .row = Asset("LIFE INSURANCE CASH VALUES", 28),
       .layout = assets::LifePolicyLayout},
      {.name = "TILLBOX",
       .row = {.CategoryTitle = "CASH ON HAND",
               .TitleColumn = 35,
               .BackdropColour = 4,
               .MenuProgram = "ASSETS",
               .HasAddAction = false,
               .PassOverFileNotFound = false},
       .ownForms = assets::CashForms},
      {.name = "PRIVSHAR",
       .row = Asset("CLOSELY HELD SECURITIES", 30),
       .layout = assets::HeldSecuritiesLayout},
      {.name = "LISTSHAR",
       .row = Asset("MARKETABLE SECURITIES", 31),
       .layout = assets::MarketableSecuritiesLayout},
      {.name = "CO-MAKER",
       .row = Liability("ENDORSER, OR CO-MAKER FOR OTHERS", 25),
       .layout = liabilities::EndorsedDebtLayout},
      {.name = "OWINGMIX",
       .row = Liability("ALL OTHER INDEBTEDNESS", 30),
       .layout = liabilities::OtherDebtLayout},
      {.name = "GARNISH",
       .row = Liability("GARNISHMENTS BEING COLLECTED", 27),
       .layout = liabilities::GarnishmentLayout},
      {.name = "SUITLIST",
       .row = Liability("PENDING LEGAL ACTIONS ", 31),
       .layout = liabilities::PendingSuitLayout},
      {.name = "PLASTIKA",
       .row = Liability("CREDIT CARD BALANCES DUE", 29),
       .layout = liabilities::CreditCardLayout},
      {.name = "LEVYOWE",
       .row = Liability("UNPAID TAXES AND (OR) INTEREST", 26),
       .layout = liabilities::UnpaidTaxLayout},
      {.name = "OWEDMENU", .menu = menus::GroupMenuShell},
  };
  return kPrograms;
}

frame::CategoryParameters Program::Parameters() const {
  // ListForms keeps a reference to the layout, so the function in the row must return an object
  // that outlives the shell, not one made for this call.
  if (layout != nullptr) return {row, listform::ListForms(layout())};
  if (ownForms != nullptr) return {row, ownForms()};
  throw std::logic_error(std::string(name) + " is no category program");
}

std::string Program::DataFileName() const {
  if (layout != nullptr) return layout().dataFileName;
  if (ownForms != nullptr) return ownForms().DataFileName;
  return {};
}

// The menu is tested first because Parameters throws for a row that has neither a layout nor forms
// of its own.
void Program::Run(runtime::Runtime& rt) const {
  if (menu != nullptr) {
    menu(rt);
  } else {
    frame::CategoryShell(rt, Parameters());
  }
}

// The comparison is exact: "TILLBOX" is found, "tillbox" gives nullptr. The pointer leads into the
// static table, so the caller must not delete it.
const Program* FindProgram(std::string_view name) {
  for (const Program& p : Programs())
    if (p.name == name) return &p;
  return nullptr;
}

const Program& ProgramNamed(std::string_view name) {
  if (const Program* p = FindProgram(name)) return *p;
  throw std::out_of_range("the suite has no program " + std::string(name));
}

}  // namespace programs
