# Each program of the suite: its name as a program launch names it, its main
# source and the units it links.
suite_program(LETSTEAD letstead.cpp suite_assets)
suite_program(CO-MAKER co_maker.cpp suite_liabilities)
suite_program(OWINGMIX owingmix.cpp suite_liabilities)
suite_program(OWEDMENU owedmenu.cpp suite_menus)
