# zm_stamp_version(<target> [VERSION <a.b.c.d>])
#
# Stamps a program or shared library with its file version: a generated
# source puts the 16 bytes (signature 0xFEEF04BD, major*65536+minor,
# release*65536+build, 0; little-endian) into the ELF section ".zm_version",
# which ReadFixedFileVersion reads back. The version defaults to the
# project's four-part version. After every link the stamp is read back from
# the built file and the build fails when it does not match.
function(zm_stamp_version target)
  cmake_parse_arguments(ZSV "" "VERSION" "" ${ARGN})
  if(ZSV_VERSION)
    set(version "${ZSV_VERSION}")
  else()
    set(version "${PROJECT_VERSION}")
  endif()
  string(REPLACE "." ";" parts "${version}")
  list(LENGTH parts count)
  while(count LESS 4)
    list(APPEND parts 0)
    math(EXPR count "${count} + 1")
  endwhile()
  if(count GREATER 4)
    message(FATAL_ERROR "zm_stamp_version: '${version}' has more than four parts")
  endif()
  foreach(p ${parts})
    if(NOT p MATCHES "^[0-9]+$" OR p GREATER 65535)
      message(FATAL_ERROR "zm_stamp_version: '${version}' is no version of four numbers 0..65535")
    endif()
  endforeach()
  list(GET parts 0 major)
  list(GET parts 1 minor)
  list(GET parts 2 release)
  list(GET parts 3 build)
  # The version words are read back as signed 32-bit numbers: a major or
  # release number from 32768 up would not read as a version at all.
  if(major GREATER 32767 OR release GREATER 32767)
    message(FATAL_ERROR "zm_stamp_version: '${version}' has a major or release number above 32767")
  endif()
  # Little-endian bytes of the three words.
  set(bytes "")
  foreach(word 4277077181 "${major}*65536+${minor}" "${release}*65536+${build}" 0)
    math(EXPR w "${word}")
    foreach(shift 0 8 16 24)
      math(EXPR b "(${w} >> ${shift}) & 255" OUTPUT_FORMAT HEXADECIMAL)
      list(APPEND bytes "${b}")
    endforeach()
  endforeach()
  list(JOIN bytes ", " ZM_VERSION_BYTES)
  set(ZM_VERSION_TEXT "${major}.${minor}.${release}.${build}")
  set(out "${CMAKE_CURRENT_BINARY_DIR}/${target}_zm_version.c")
  configure_file("${CMAKE_CURRENT_FUNCTION_LIST_DIR}/VersionStamp.c.in" "${out}" @ONLY)
  target_sources(${target} PRIVATE "${out}")
  add_custom_command(TARGET ${target} POST_BUILD
    COMMAND zm_versioncheck "$<TARGET_FILE:${target}>" "${ZM_VERSION_TEXT}"
    VERBATIM)
  add_dependencies(${target} zm_versioncheck)
endfunction()
