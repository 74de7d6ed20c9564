# Builds a MIME database from the package's MIME type alone and checks that
# *.vantrelo files and files that start as the program writes them are
# application/x-vantrelo, and that the desktop entry opens that type.
#   cmake -DUPDATE_MIME_DATABASE=... -DMIME_XML=... -DDESKTOP=... -DWORK=<folder> -P check_mime_type.cmake
foreach(var UPDATE_MIME_DATABASE MIME_XML DESKTOP WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "check_mime_type.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/packages")
configure_file("${MIME_XML}" "${WORK}/packages/vantrelo.xml" COPYONLY)
execute_process(COMMAND "${UPDATE_MIME_DATABASE}" "${WORK}"
                RESULT_VARIABLE status ERROR_VARIABLE errors)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "update-mime-database failed (${status}): ${errors}")
endif()
# Anything but the note about the folder not being searched is a complaint.
string(REGEX REPLACE "Note that [^\n]*\n.*" "" complaints "${errors}")
string(STRIP "${complaints}" complaints)
if(complaints)
  message(FATAL_ERROR "update-mime-database complained: ${complaints}")
endif()

file(READ "${WORK}/globs2" globs)
if(NOT globs MATCHES "application/x-vantrelo:\\*\\.vantrelo")
  message(FATAL_ERROR "*.vantrelo is not application/x-vantrelo:\n${globs}")
endif()
file(READ "${WORK}/magic" magic HEX)
string(HEX "\"format\": \"vantrelo-design\"" start)
if(NOT magic MATCHES "${start}")
  message(FATAL_ERROR "no content rule for the start of a design file")
endif()
file(READ "${WORK}/subclasses" subclasses)
if(NOT subclasses MATCHES "application/x-vantrelo application/json")
  message(FATAL_ERROR "application/x-vantrelo is not a kind of application/json")
endif()

file(STRINGS "${DESKTOP}" exec REGEX "^Exec=")
file(STRINGS "${DESKTOP}" types REGEX "^MimeType=")
if(NOT exec MATCHES "%f$" OR NOT types MATCHES "^MimeType=(.*[;\\])?application/x-vantrelo")
  message(FATAL_ERROR "the desktop entry does not open design files: ${exec} ${types}")
endif()
message(STATUS "application/x-vantrelo: *.vantrelo and the start of a design file; ${exec}")
