# The include check on a small tree of bad includes (tests/data/layers) under the real layer
# order: it must fail and name exactly these files and lines, no more and no fewer.
# cmake -DROOT=<source root> -P this.
set(expected
  "app/main.cpp:5:"                # a header of no layer
  "engine/core/fetch.cpp:3:"       # curl outside engine/net
  "engine/runtime/runtime.cpp:2:"  # the runtime reaching into the SDL back end
  "game/core/c_fader.h:3:"         # a game service including a level above it
  "game/levels/garden/c_garden.h:3:"  # a level including the game's top
  "game/players/player.h:4:"       # the game past the seam
  "game/players/player.h:5:"       # a child including a level above it
  "sdk/ads/facade.h:3:"            # the SDK including the game
  "sdk/base/gravity.cpp:2:"        # SDL in the SDK
  "sdk/net/db.cpp:3:"              # the request layer including start-up
  "sdk/net/db.cpp:4:"              # ... and the views
  "sdk/views/view.cpp:2:"          # views including the ads above them
  "tests/sdk/net/reach.cpp:1:"     # a test reaching the plug-in by its header
  "tests/sdk/net/reach.cpp:2:")    # SDL in a test outside the back end's

execute_process(
  COMMAND ${CMAKE_COMMAND} -DROOT=${ROOT}/tests/data/layers -DLAYERS=${ROOT}/cmake/layers.txt
    -P ${ROOT}/cmake/check_layers.cmake
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE err)
if(status EQUAL 0)
  message(FATAL_ERROR "the check passed a tree of bad includes:\n${out}${err}")
endif()
string(REGEX MATCHALL "[^\n]+:[0-9]+:" found "${err}")
list(SORT found)
if(NOT found STREQUAL expected)
  list(JOIN found " " found)
  list(JOIN expected " " expected)
  message(FATAL_ERROR "offences named:\n${found}\nexpected:\n${expected}\nfull output:\n${err}")
endif()
