# Run with cmake -P -DNINJA=<ninja> -DBUILD=<a configured build folder>:
# the target zm_program, what ./scripts/run builds, makes the program, the
# library, the help file and the licence agreement beside the program, and
# no test program or benchmark.
execute_process(COMMAND ${NINJA} -C ${BUILD} -t commands zm_program
                RESULT_VARIABLE rc OUTPUT_VARIABLE commands ERROR_VARIABLE err)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "ninja could not list the commands of zm_program: ${err}")
endif()
foreach(made "-o shell/ZM2008DI " "-o fieldaccess/ZM2008DIdll.so " "${BUILD}/shell/tax2008DI.chm"
             "${BUILD}/shell/Zemra Licence.RTF")
  string(FIND "${commands}" "${made}" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "zm_program does not make '${made}'")
  endif()
endforeach()
string(REGEX MATCH "-o ([^ /\n]+/)*(tests|bench)/[^ \n]*" extra "${commands}")
if(extra)
  message(FATAL_ERROR "zm_program builds a test or benchmark: '${extra}'")
endif()
