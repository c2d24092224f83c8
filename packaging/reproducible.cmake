# SPDX-License-Identifier: GPL-3.0-or-later
# Two builds of one commit give the same bytes wherever they were checked out and whenever.
# The folders of the sources and of the build are mapped out of the debug info and of __FILE__,
# and every time stamp a tool writes (the resource compiler's, the package's) is
# SOURCE_DATE_EPOCH: the one in the environment, else the time of the last commit, which a
# source tarball carries in packaging/source_date_epoch (git archive writes it there).
if(DEFINED ENV{SOURCE_DATE_EPOCH})
  set(TESSALUME_SOURCE_DATE_EPOCH "$ENV{SOURCE_DATE_EPOCH}")
else()
  execute_process(COMMAND git log -1 --format=%ct
                  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
                  OUTPUT_VARIABLE TESSALUME_SOURCE_DATE_EPOCH
                  OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET)
  if(NOT TESSALUME_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
    file(STRINGS ${PROJECT_SOURCE_DIR}/packaging/source_date_epoch TESSALUME_SOURCE_DATE_EPOCH
         LIMIT_COUNT 1)
  endif()
endif()
if(TESSALUME_SOURCE_DATE_EPOCH MATCHES "^[0-9]+$")
  # Every custom command (the resource compiler among them) runs with it.
  set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM
               "${CMAKE_COMMAND} -E env SOURCE_DATE_EPOCH=${TESSALUME_SOURCE_DATE_EPOCH}")
else()
  message(STATUS "No time of the sources (no SOURCE_DATE_EPOCH, no git, no tarball's time): "
                 "this build carries its own time stamps")
  unset(TESSALUME_SOURCE_DATE_EPOCH)
endif()
# The build folder's mapping comes last, so that it wins where the build lies inside the sources.
add_compile_options(-ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
                    -ffile-prefix-map=${PROJECT_BINARY_DIR}=build)
