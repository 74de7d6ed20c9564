# cmake -DFROM=<seeds> -DTO=<work corpus> -DFINDINGS=<folder> -P fresh_corpus.cmake
# Replaces the work corpus with a copy of the seeds, so that each test run
# starts from the same inputs and never writes into the source tree, and makes
# sure the folder for findings exists.
foreach(var FROM TO FINDINGS)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "fresh_corpus.cmake needs -D${var}=...")
  endif()
endforeach()
file(REMOVE_RECURSE "${TO}")
file(COPY "${FROM}/" DESTINATION "${TO}")
file(MAKE_DIRECTORY "${FINDINGS}")
