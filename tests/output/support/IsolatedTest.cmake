# A test program in a folder of its own, so that the lightbox packages its
# tests lay out beside it ("lightbox" in the program's folder) never meet the
# packages installed in <build>/bin or those of another test program.
function(add_isolated_wine_test name)
  add_executable(${name} ${ARGN})
  target_link_libraries(${name} PRIVATE tilora_module tilora_test_files gtest_main)
  set_target_properties(${name} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${CMAKE_BINARY_DIR}/tests/${name}-bin)
  add_custom_command(TARGET ${name} POST_BUILD
    COMMAND ${CMAKE_COMMAND} -E copy_if_different $<TARGET_FILE:classlib> $<TARGET_FILE_DIR:${name}>)
  add_wine_test(${name})
endfunction()
