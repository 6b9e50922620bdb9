# zm_add_test(<name> SOURCES <files...> LIBS <targets...>)
# One test executable per unit, registered with CTest under its own name.
function(zm_add_test name)
  cmake_parse_arguments(ZT "" "" "SOURCES;LIBS;ENV" ${ARGN})
  add_executable(${name} ${ZT_SOURCES})
  target_link_libraries(${name} PRIVATE ${ZT_LIBS} GTest::gtest GTest::gtest_main GTest::gmock)
  # The test's own code is built without optimisation and with line tables
  # only: it builds in half the time, and the code under test is built as
  # the program and the library are.
  target_compile_options(${name} PRIVATE -O0 -g1)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES TIMEOUT 300)
  if(ZT_ENV)
    set_tests_properties(${name} PROPERTIES ENVIRONMENT "${ZT_ENV}")
  endif()
endfunction()

# zm_widget_test_env(<var>): the environment of a test that starts a Qt
# application — offscreen, with its own settings, runtime and home folders
# under the current build folder (never the user's, nor a runtime folder that
# Qt would make in the shared temporary folder).
function(zm_widget_test_env out)
  set(${out}
    QT_QPA_PLATFORM=offscreen
    XDG_CONFIG_HOME=${CMAKE_CURRENT_BINARY_DIR}/home/.config
    XDG_CONFIG_DIRS=${CMAKE_CURRENT_BINARY_DIR}/etc-xdg
    XDG_RUNTIME_DIR=${CMAKE_CURRENT_BINARY_DIR}/run
    HOME=${CMAKE_CURRENT_BINARY_DIR}/home
    PARENT_SCOPE)
endfunction()
