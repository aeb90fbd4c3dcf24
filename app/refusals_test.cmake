# Every refusal at start-up ends with status 2 and exactly one line on stderr; a screenshot that
# cannot be written ends with 1 and one error line; the data folder is made 0700.
set(dir "${OUT}/refusals")
file(REMOVE_RECURSE "${dir}")
file(MAKE_DIRECTORY "${dir}")
file(WRITE "${dir}/bad.txt" "1 down 0 0.5\n")
execute_process(COMMAND mkfifo "${dir}/fifo")

function(expect status)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE got ERROR_VARIABLE log OUTPUT_QUIET
                  TIMEOUT 30)
  string(STRIP "${log}" log)
  string(REGEX MATCHALL "\n" breaks "${log}")
  list(LENGTH breaks extra)
  if(NOT got EQUAL status OR NOT extra EQUAL 0 OR log STREQUAL "")
    message(FATAL_ERROR "${ARGN}\n  wanted status ${status} and one line, got ${got}:\n${log}")
  endif()
endfunction()

set(run "${PROGRAM}" --headless --frames 2 --data-dir "${dir}/data")
foreach(args "--config;/dev/zero" "--config;${dir}" "--input;${dir}" "--input;${dir}/fifo"
             "--input;/dev/zero" "--input;${dir}/bad.txt")
  expect(2 ${run} ${args})
endforeach()
# A data folder of another user (only root can make one here): refused, nothing read or written.
file(MAKE_DIRECTORY "${dir}/foreign")
execute_process(COMMAND chown 65534 "${dir}/foreign" RESULT_VARIABLE chowned OUTPUT_QUIET
                ERROR_QUIET)
if(chowned EQUAL 0)
  expect(2 "${PROGRAM}" --headless --frames 2 --data-dir "${dir}/foreign")
endif()
# No display and no --headless: said at once, not run invisibly.
expect(2 ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=SDL_VIDEODRIVER
       "${PROGRAM}" --frames 2 --data-dir "${dir}/data")
# The run itself goes through (its info lines are normal); one error line names the file.
execute_process(COMMAND ${run} --screenshot "${dir}/no-such-folder/shot.png" RESULT_VARIABLE got
                ERROR_VARIABLE log OUTPUT_QUIET TIMEOUT 30)
string(REGEX MATCHALL "error[^
]*" errors "${log}")
list(LENGTH errors count)
if(NOT got EQUAL 1 OR NOT count EQUAL 1)
  message(FATAL_ERROR "unwritable screenshot: wanted status 1 and one error line, got ${got}:
${log}")
endif()

execute_process(COMMAND stat -c %a "${dir}/data" OUTPUT_VARIABLE mode
                OUTPUT_STRIP_TRAILING_WHITESPACE)
if(NOT mode STREQUAL "700")
  message(FATAL_ERROR "data folder made with mode ${mode}, not 700")
endif()
