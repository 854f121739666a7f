# Included by every test folder that drives real windows: adds the shared
# window-test support once, whichever of those folders comes first.
if(NOT TARGET window_test_support)
  add_subdirectory(${CMAKE_CURRENT_LIST_DIR} ${CMAKE_BINARY_DIR}/tests/support)
endif()
