# Runs this build's Windows programs under Wine: a prefix private to the build
# folder (made once, at configure time), an emulator wrapper for ctest, and a
# pair of fixtures that keep one wineserver alive for a whole test run.

find_program(WINE64 wine64 PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(WINE64 wine64)
find_program(WINESERVER wineserver PATHS /usr/lib/wine NO_DEFAULT_PATH)
find_program(WINESERVER wineserver)
if(NOT WINE64 OR NOT WINESERVER)
  message(FATAL_ERROR "wine64 and wineserver are needed to run the tests (Debian package wine64)")
endif()

set(WINE_PREFIX ${CMAKE_BINARY_DIR}/wineprefix)
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-run.sh.in ${CMAKE_BINARY_DIR}/wine-run.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
               @ONLY)
set(CMAKE_CROSSCOMPILING_EMULATOR ${CMAKE_BINARY_DIR}/wine-run.sh)

if(NOT EXISTS ${WINE_PREFIX}/system.reg)
  message(STATUS "Creating the Wine prefix ${WINE_PREFIX}")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${WINE_PREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
            ${WINE64} wineboot --init
    OUTPUT_QUIET ERROR_QUIET)
  file(GLOB wine_fonts /usr/share/wine/fonts/*)
  if(wine_fonts)
    file(COPY ${wine_fonts} DESTINATION ${WINE_PREFIX}/drive_c/windows/Fonts)
  endif()
endif()

# The viewer Wine's browser launcher starts for a document: Debian's
# Chromium binary (its /usr/bin wrapper prints a warning on every start).
find_program(GUIDE_BROWSER chromium PATHS /usr/lib/chromium NO_DEFAULT_PATH)
find_program(GUIDE_BROWSER NAMES chromium chromium-browser)
if(NOT GUIDE_BROWSER)
  message(WARNING "Chromium is missing: Help under Wine opens nothing")
endif()
set(GUIDE_VIEWER ${CMAKE_BINARY_DIR}/guide-viewer.sh)
configure_file(${CMAKE_CURRENT_LIST_DIR}/guide-viewer.sh.in ${GUIDE_VIEWER}
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
               @ONLY)

# The prefix's settings, imported again whenever they change, also into a
# prefix made before they did.
configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-prefix.reg.in ${CMAKE_BINARY_DIR}/wine-prefix.reg @ONLY)
file(SHA256 ${CMAKE_BINARY_DIR}/wine-prefix.reg prefix_settings)
set(prefix_settings_stamp ${WINE_PREFIX}/tilora-settings.sha256)
if(EXISTS ${prefix_settings_stamp})
  file(READ ${prefix_settings_stamp} imported_settings)
endif()
if(NOT imported_settings STREQUAL prefix_settings)
  message(STATUS "Applying the Wine prefix's settings")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${WINE_PREFIX} WINEDEBUG=-all WINEDLLOVERRIDES=mscoree,mshtml=
            ${WINE64} reg import ${CMAKE_BINARY_DIR}/wine-prefix.reg
    RESULT_VARIABLE imported OUTPUT_QUIET ERROR_QUIET)
  execute_process(COMMAND ${CMAKE_COMMAND} -E env WINEPREFIX=${WINE_PREFIX} ${WINESERVER} -w)
  if(NOT imported EQUAL 0)
    message(FATAL_ERROR "reg import of ${CMAKE_BINARY_DIR}/wine-prefix.reg failed in ${WINE_PREFIX}")
  endif()
  file(WRITE ${prefix_settings_stamp} ${prefix_settings})
endif()

configure_file(${CMAKE_CURRENT_LIST_DIR}/wine-server.sh.in ${CMAKE_BINARY_DIR}/wine-server.sh
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE WORLD_READ WORLD_EXECUTE
               @ONLY)
add_test(NAME wine_server_start COMMAND ${CMAKE_BINARY_DIR}/wine-server.sh start)
add_test(NAME wine_server_stop COMMAND ${CMAKE_BINARY_DIR}/wine-server.sh stop)
set_tests_properties(wine_server_start PROPERTIES FIXTURES_SETUP wine)
set_tests_properties(wine_server_stop PROPERTIES FIXTURES_CLEANUP wine)

# Registers a test program that runs under Wine with the shared server.
function(add_wine_test name)
  add_test(NAME ${name} COMMAND ${name} ${ARGN})
  set_tests_properties(${name} PROPERTIES FIXTURES_REQUIRED wine)
endfunction()
