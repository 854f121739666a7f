# The tree icons of the page picker, drawn by ImageMagick at build time: one
# 32 x 32 drawing each, stored as an icon group of 32, 24 and 16 pixels in
# 32-bit colour. Sets tilora_icons to the icon files made.
find_program(IMAGEMAGICK_CONVERT convert HINTS /usr/bin NO_DEFAULT_PATH DOC "ImageMagick's convert")
find_program(IMAGEMAGICK_CONVERT convert DOC "ImageMagick's convert")
if(NOT IMAGEMAGICK_CONVERT)
  message(FATAL_ERROR "ImageMagick's convert is needed to draw the module's icons (Debian package imagemagick)")
endif()

set(tilora_icons)
function(tilora_icon name)
  set(icon ${CMAKE_CURRENT_BINARY_DIR}/${name}.ico)
  add_custom_command(
    OUTPUT ${icon}
    COMMAND ${IMAGEMAGICK_CONVERT} -size 32x32 xc:none ${ARGN} -define icon:auto-resize=32,24,16 ${icon}
    DEPENDS ${CMAKE_CURRENT_LIST_FILE}
    COMMENT "Drawing the icon ${name}.ico"
    VERBATIM)
  set(tilora_icons ${tilora_icons} ${icon} PARENT_SCOPE)
endfunction()

# A yellow folder with its tab.
tilora_icon(folder
  -stroke "#8a6d1c" -strokewidth 1 -fill "#e8b830" -draw "polygon 2,7 12,7 15,10 29,10 29,27 2,27"
  -fill "#f6d160" -draw "polygon 2,13 29,13 29,27 2,27")
# A sheet with a folded corner and lines of text.
tilora_icon(page
  -stroke "#5b6675" -strokewidth 1 -fill white -draw "polygon 6,2 20,2 26,8 26,30 6,30"
  -fill "#d7dde5" -draw "polygon 20,2 20,8 26,8"
  -stroke "#4a86c8" -strokewidth 2 -draw "line 10,13 22,13" -draw "line 10,18 22,18" -draw "line 10,23 18,23")
# A globe for the web site.
tilora_icon(site
  -stroke "#1f5f99" -strokewidth 1.5 -fill "#5aa7e0" -draw "circle 16,16 16,2"
  -fill none -draw "ellipse 16,16 6,14 0,360" -draw "line 2,16 30,16" -draw "line 16,2 16,30"
  -draw "line 4.5,9 27.5,9" -draw "line 4.5,23 27.5,23")
