# Writes the version banner's header: the checkout's commit and date, or
# "unknown" without git or outside a checkout. Run by the build every time;
# the file is rewritten only when its text changes, so that an unchanged
# commit rebuilds nothing.
#   cmake -DSOURCE_DIR=<repository> -DGIT=<git or empty> -DOUTPUT=<header> -P version.cmake
set(commit "unknown")
set(date "unknown")
if(GIT AND EXISTS "${SOURCE_DIR}/.git")
  execute_process(COMMAND ${GIT} rev-parse --short HEAD
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE _commit
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc1)
  execute_process(COMMAND ${GIT} log -1 --format=%ci
    WORKING_DIRECTORY ${SOURCE_DIR} OUTPUT_VARIABLE _date
    OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE _rc2)
  if(_rc1 EQUAL 0 AND _commit)
    set(commit "${_commit}")
  endif()
  if(_rc2 EQUAL 0 AND _date)
    set(date "${_date}")
  endif()
endif()

set(text "// Written by scripts/version.cmake at every build.
#ifndef ZELMARN_VERSION_HPP
#define ZELMARN_VERSION_HPP
#define ZELMARN_COMMIT \"${commit}\"
#define ZELMARN_DATE \"${date}\"
#endif
")
set(old "")
if(EXISTS "${OUTPUT}")
  file(READ "${OUTPUT}" old)
endif()
if(NOT old STREQUAL text)
  file(WRITE "${OUTPUT}" "${text}")
endif()
