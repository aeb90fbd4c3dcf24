# Runs the program headless in its demo mode for 6000 frames of 20 ms and checks that it quits
# cleanly after passing through at least two changes of level (each logs "Reclama") and a visit
# to the settings.
execute_process(
  COMMAND "${PROGRAM}" --headless --autoplay --dt 0.02 --frames 6000 --size 320x180 --seed 1
          --data-dir "${OUT}/autoplay-data"
  RESULT_VARIABLE status ERROR_VARIABLE log OUTPUT_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kindergarten --autoplay exited with ${status}:\n${log}")
endif()
string(REGEX MATCHALL "Reclama" changes "${log}${out}")
list(LENGTH changes count)
if(count LESS 2)
  message(FATAL_ERROR "only ${count} level changes in 6000 frames:\n${log}")
endif()
# The settings are visited through the parental gate and left again: the gate's answer, then the
# button back to the game.
string(REGEX MATCHALL "autoplay: [A-Za-z_]+ on the screen [A-Za-z_]*" presses "${log}${out}")
list(LENGTH presses pressed)
if(pressed LESS 2)
  message(FATAL_ERROR "the autoplay pressed ${pressed} buttons of the SDK's screens:\n${log}")
endif()
message(STATUS "${count} level changes, ${pressed} presses on the SDK's screens")
