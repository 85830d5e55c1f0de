# The suite's table of programs and the programs built from it. The list of
# names must match the table in registry.cpp (a test checks that every row
# has its program in the bin folder, and no other program stands there).
add_library(suite_programs STATIC ${CMAKE_SOURCE_DIR}/src/programs/registry.cpp)
target_include_directories(suite_programs PUBLIC ${CMAKE_SOURCE_DIR}/src)
target_link_libraries(suite_programs PUBLIC suite_assets suite_liabilities suite_menus)

set(SUITE_PROGRAMS
    LETSTEAD
    LANDHOLM
    MOTRIKEL
    POLISURR
    TILLBOX
    PRIVSHAR
    LISTSHAR
    CO-MAKER
    OWINGMIX
    GARNISH
    SUITLIST
    PLASTIKA
    LEVYOWE
    OWEDMENU)
foreach(name IN LISTS SUITE_PROGRAMS)
  add_executable(${name} ${CMAKE_SOURCE_DIR}/src/programs/main.cpp)
  target_compile_definitions(${name} PRIVATE SUITE_PROGRAM_NAME="${name}")
  target_link_libraries(${name} PRIVATE suite_programs suite_terminal)
endforeach()

# Installed side by side in one folder, where a program launch finds them.
include(GNUInstallDirs)
install(TARGETS ${SUITE_PROGRAMS} RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
