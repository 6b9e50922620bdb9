# Run with cmake -P: a version whose major or release number does not fit the
# signed version words is refused before anything is stamped.
include(${CMAKE_CURRENT_LIST_DIR}/../ZmStampVersion.cmake)
zm_stamp_version(zm_no_target VERSION ${ZM_TEST_VERSION})
