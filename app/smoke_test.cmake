# Runs the program headless for two seconds of frames and checks that it quits cleanly and that
# its screenshot is a PNG of the right size.
set(shot "${OUT}/smoke.png")
file(REMOVE "${shot}")
execute_process(
  COMMAND "${PROGRAM}" --headless --frames 120 --dt 0.016 --size 640x360 --seed 1
          --data-dir "${OUT}/smoke-data" --screenshot "${shot}"
  RESULT_VARIABLE status ERROR_VARIABLE log)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "kindergarten exited with ${status}:\n${log}")
endif()
if(log MATCHES "error")
  message(FATAL_ERROR "kindergarten logged errors:\n${log}")
endif()
if(NOT EXISTS "${shot}")
  message(FATAL_ERROR "no screenshot written")
endif()
file(READ "${shot}" header LIMIT 24 HEX)
# PNG signature, then the IHDR width and height (640 x 360).
if(NOT header MATCHES "^89504e470d0a1a0a0000000d49484452000002800000016" )
  message(FATAL_ERROR "screenshot is not a 640x360 PNG: ${header}")
endif()
