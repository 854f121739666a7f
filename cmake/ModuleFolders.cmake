# Each module folder's headers are reached as "<folder>/Name.h" through an
# include root of its own that holds only a link to the folder. A source thus
# sees the headers of its own folder and of the folders its library links,
# and an include against the grain fails to build.

# Gives the target the include root of the calling folder (scope PUBLIC or
# INTERFACE).
function(add_folder_include_root target scope)
  get_filename_component(folder ${CMAKE_CURRENT_SOURCE_DIR} NAME)
  set(include_root ${CMAKE_BINARY_DIR}/include-roots/${folder})
  file(MAKE_DIRECTORY ${include_root})
  file(CREATE_LINK ${CMAKE_CURRENT_SOURCE_DIR} ${include_root}/${folder} SYMBOLIC)
  target_include_directories(${target} ${scope} ${include_root})
endfunction()

# One static library per module folder, tilora_<folder>, on the class library.
function(add_module_folder folder)
  add_library(tilora_${folder} STATIC ${ARGN})
  add_folder_include_root(tilora_${folder} PUBLIC)
  target_link_libraries(tilora_${folder} PUBLIC classlib)
endfunction()
