# Writes the text of the installer's licence page: the project's licence,
# then the notice of every bundled npm package, then the credits of the demo
# photographs. UTF-8 with a byte-order mark and CR LF line ends, as the
# licence page's text box reads it.
#   cmake -DOUTPUT=<file> -DLICENCE=<file> -DNODE_MODULES=<dir> -DPACKAGES=<list>
#         -DPHOTOS=<photos.json> -P Notices.cmake
# Each entry of PACKAGES is an npm package name, or "name=file" where the
# package carries no licence file and the project keeps its notice.

foreach(required OUTPUT LICENCE NODE_MODULES PACKAGES PHOTOS)
  if(NOT DEFINED ${required})
    message(FATAL_ERROR "Notices.cmake needs -D${required}=...")
  endif()
endforeach()

set(rule "------------------------------------------------------------------------------")

file(READ ${LICENCE} text)
string(APPEND text "\n\nTilora bundles the following packages. The montage script inside\n"
       "Tilora.swx64 carries imagesLoaded and EvEmitter; the host stand-in carries\n"
       "jQuery and the five lightbox packages.\n")

# The author field of a package.json: a plain text or an object with a name.
function(package_author json out)
  string(JSON type ERROR_VARIABLE missing TYPE "${json}" author)
  if(missing)
    set(${out} "" PARENT_SCOPE)
  elseif(type STREQUAL "OBJECT")
    string(JSON author GET "${json}" author name)
    set(${out} ${author} PARENT_SCOPE)
  else()
    string(JSON author GET "${json}" author)
    set(${out} ${author} PARENT_SCOPE)
  endif()
endfunction()

# The licence of a package.json: its "license" text, or the type of the first
# entry of the older "licenses" list.
function(package_licence json out)
  string(JSON licence ERROR_VARIABLE missing GET "${json}" license)
  if(missing)
    string(JSON licence GET "${json}" licenses 0 type)
  endif()
  set(${out} ${licence} PARENT_SCOPE)
endfunction()

foreach(entry ${PACKAGES})
  string(REPLACE "=" ";" parts "${entry}")
  list(GET parts 0 package)
  list(LENGTH parts given)
  set(folder ${NODE_MODULES}/${package})
  file(READ ${folder}/package.json json)
  string(JSON version GET "${json}" version)
  package_licence("${json}" licence)
  package_author("${json}" author)

  if(given EQUAL 2)
    list(GET parts 1 notice_file)
  else()
    file(GLOB notice_file LIST_DIRECTORIES false ${folder}/LICENSE* ${folder}/LICENCE*)
  endif()
  string(APPEND text "\n${rule}\n${package} ${version} (${licence})\n\n")
  if(notice_file)
    list(GET notice_file 0 notice_file)
    file(READ ${notice_file} notice)
    string(STRIP "${notice}" notice)
    string(APPEND text "${notice}\n")
  else()
    # Such a package states its licence only in its package file and its
    # read-me; the statement is repeated here with its author.
    string(APPEND text "Released by ${author} under the ${licence} licence.\n")
  endif()
endforeach()

file(READ ${PHOTOS} photos)
string(APPEND text "\n${rule}\nDemo photographs (installed with the host stand-in)\n\n")
string(JSON count LENGTH "${photos}" photos)
math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON title GET "${photos}" photos ${i} title)
  string(JSON author GET "${photos}" photos ${i} author)
  string(JSON id GET "${photos}" photos ${i} licence)
  string(JSON licence_name GET "${photos}" licences ${id} name)
  string(JSON licence_url GET "${photos}" licences ${id} url)
  string(APPEND text "\"${title}\" by ${author}: ${licence_name}, ${licence_url}\n")
endforeach()

string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 bom)
file(WRITE ${OUTPUT} "${bom}${text}")
