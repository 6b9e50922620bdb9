# Checks that LIBRARY exports exactly the functions HEADER declares, that it
# is named ZM2008DIdll.so, and that it calls nothing that changes the process.
get_filename_component(name "${LIBRARY}" NAME)
if(NOT name STREQUAL "ZM2008DIdll.so")
  message(FATAL_ERROR "the library is named ${name}")
endif()

execute_process(COMMAND "${NM}" -D --defined-only "${LIBRARY}"
                OUTPUT_VARIABLE nm_out RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "nm failed on ${LIBRARY}")
endif()
string(REGEX MATCHALL "[^\n]+" lines "${nm_out}")
set(exported "")
foreach(line ${lines})
  # "<address> <type> <name>[@@version]"; the version node itself is type A.
  if(line MATCHES "^[0-9a-fA-F]* *([A-Za-z]) ([^@ ]+)")
    if(NOT CMAKE_MATCH_1 STREQUAL "A")
      list(APPEND exported "${CMAKE_MATCH_2}")
    endif()
  endif()
endforeach()
list(SORT exported)

file(READ "${HEADER}" header)
string(REGEX MATCHALL "\n[a-z][a-z0-9_ ]*[ *]([A-Za-z_][A-Za-z0-9_]*)\\(" decls "${header}")
set(declared "")
foreach(d ${decls})
  string(REGEX MATCH "([A-Za-z_][A-Za-z0-9_]*)\\($" m "${d}")
  list(APPEND declared "${CMAKE_MATCH_1}")
endforeach()
list(SORT declared)

list(LENGTH declared count)
if(NOT count EQUAL 22)
  message(FATAL_ERROR "the header declares ${count} functions: ${declared}")
endif()
if(NOT exported STREQUAL declared)
  message(FATAL_ERROR "exported: ${exported}\ndeclared: ${declared}")
endif()
message(STATUS "ZM2008DIdll.so exports exactly its ${count} functions")

# The library changes nothing process-wide: it imports none of the calls that
# would (the locale, the environment, the file-creation mask, the folder).
execute_process(COMMAND "${NM}" -D --undefined-only "${LIBRARY}" OUTPUT_VARIABLE imports)
foreach(call setlocale uselocale _ZNSt6locale6global setenv putenv unsetenv umask chdir)
  if(imports MATCHES "[ \n]${call}[^\n]*")
    message(FATAL_ERROR "the library imports ${call}")
  endif()
endforeach()
