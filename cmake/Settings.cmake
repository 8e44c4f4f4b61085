# Build settings. They reach the code through the generated header "BuildSettings.h".

set(POMBLE_SERVER_ADDRESS "127.0.0.1:8088" CACHE STRING "Game server, as HOST:PORT")
set(POMBLE_PVP_ADDRESS "127.0.0.1" CACHE STRING "PvP server, as a dotted IPv4 address")
set(POMBLE_PVP_PORT 8888 CACHE STRING "Port of the PvP server")

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
