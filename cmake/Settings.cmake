# Build settings. They reach the code through the generated header "BuildSettings.h".

set(POMBLE_SERVER_ADDRESS "127.0.0.1:8088" CACHE STRING "Game server, as HOST:PORT")
set(POMBLE_PVP_ADDRESS "127.0.0.1" CACHE STRING "PvP server, as a dotted IPv4 address")
set(POMBLE_PVP_PORT 8888 CACHE STRING "Port of the PvP server")
set(POMBLE_PVP_KEY_SEED 618204 CACHE STRING "Seed of the key pair that scrambles PvP packets, six digits")
set(POMBLE_PVP_KEY_WORD 357919 CACHE STRING "Key word of that pair, six digits")
set(POMBLE_SAVE_KEY_SEED 413 CACHE STRING "Seed of the key pair that scrambles the save file, three digits")
set(POMBLE_SAVE_KEY_WORD 857 CACHE STRING "Key word of that pair, three digits")
set(POMBLE_SHARE_APP_KEY "000000000000" CACHE STRING "Application key for the sharing kit, 12 hexadecimal digits")
set(POMBLE_WECHAT_APP_ID "xx0000000000000000" CACHE STRING "WeChat application id: two letters, 16 hexadecimal digits")
set(POMBLE_IMAGE_HOST "pomble.example" CACHE STRING "Host of the picture that a shared invitation shows")
set(POMBLE_WEB_SITE "https://pomble.example/" CACHE STRING "Address that a shared invitation links to")
set(POMBLE_DEFAULT_PASSWORD "480917" CACHE STRING "Text that the password field of the login panel starts with")
option(POMBLE_REDUCED_SCALE "Build for art at reduced scale" OFF)

configure_file(${CMAKE_CURRENT_LIST_DIR}/BuildSettings.h.in ${CMAKE_BINARY_DIR}/generated/BuildSettings.h @ONLY)
add_library(settings INTERFACE)
target_include_directories(settings INTERFACE ${CMAKE_BINARY_DIR}/generated)
