# Records whether the help document is in the program folder, and when it
# was written, in a stamp that changes only when that does: the installer,
# which takes the document when it is there, is rebuilt exactly then.
#   cmake -DDOCUMENT=<Tilora.pdf> -DSTAMP=<file> -P HelpDocumentState.cmake
if(EXISTS ${DOCUMENT})
  file(TIMESTAMP ${DOCUMENT} written UTC)
  set(state "present ${written}")
else()
  set(state "absent")
endif()
file(CONFIGURE OUTPUT ${STAMP} CONTENT "${state}\n")
