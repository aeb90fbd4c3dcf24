# The shipped default on a fresh data folder, offline: the start screen shows the game-top widget
# in its bottom-right corner (its blue frame there, none in the bottom-left), and a tap on it opens
# the list of games (white cards on the pale list backdrop).
find_program(python NAMES python3 REQUIRED)
set(checker "${SOURCE}/tools/png_has_content.py")
set(data "${OUT}/game-top-data")
file(REMOVE_RECURSE "${data}")
file(WRITE "${OUT}/game-top-tap.txt" "300 down 0 0.92 0.9\n303 up 0 0.92 0.9\n")
foreach(run widget list)
  set(shot "${OUT}/game-top-${run}.png")
  file(REMOVE "${shot}")
  set(frames 300)
  set(input "")
  if(run STREQUAL "list")
    set(frames 460)
    set(input --input "${OUT}/game-top-tap.txt")
  endif()
  file(REMOVE_RECURSE "${data}")
  execute_process(
    COMMAND "${PROGRAM}" --headless --frames ${frames} --dt 0.033 --size 1280x720 --seed 1
            --data-dir "${data}" --screenshot "${shot}" ${input}
    RESULT_VARIABLE status ERROR_VARIABLE log)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "kindergarten exited with ${status}:\n${log}")
  endif()
  if(log MATCHES "error")
    message(FATAL_ERROR "kindergarten logged errors:\n${log}")
  endif()
endforeach()
macro(expect shot args result)
  execute_process(COMMAND "${python}" "${checker}" "${OUT}/${shot}" --region ${args}
                  RESULT_VARIABLE got OUTPUT_VARIABLE said)
  if(NOT got EQUAL ${result})
    message(FATAL_ERROR "${shot}: ${said}")
  endif()
endmacro()
expect(game-top-widget.png "0.8;0.75;1;1;3A86FF;300" 0)
expect(game-top-widget.png "0;0.75;0.2;1;3A86FF;1" 1)
expect(game-top-list.png "0;0;1;1;D6F0FF;100000" 0)
