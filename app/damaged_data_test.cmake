# A damaged scene or a template it names ends the run within a few frames with status 2 and one
# error line that names the file; a damaged SDK template or single picture is said and the game
# plays on. Each case runs on a copy of the game data with one file replaced.
cmake_policy(SET CMP0007 NEW)  # empty contents are a case of their own
set(root "${OUT}/damaged")
file(REMOVE_RECURSE "${root}")
string(REPEAT "x" 40 garbage)
set(svg_huge "<svg xmlns=\"http://www.w3.org/2000/svg\" viewBox=\"0 0 60000 60000\"><rect width=\"60000\" height=\"60000\"/></svg>")
# file | contents ("<truncated>": its first 300 bytes) | status | text of the error line
set(cases
  "Scenes/game.json|<truncated>|2|Scenes/game.json is damaged"
  "Scenes/game.json||2|Scenes/game.json is damaged"
  "Scenes/game.json|${garbage}|2|Scenes/game.json is damaged"
  "scenes.json|{\"scenes\": [\"Scenes/preloader\"]}|2|scenes.json lists no scene with build index 1"
  "Vemu/vemuCenter.json|<truncated>|0|"
  "Vemu/vemuViews.json|${garbage}|0|"
  "Game/Players/Player0.json||2|Game/Players/Player0.json is damaged"
  "Vemu/Offline/black.svg|${svg_huge}|0|")
set(n 0)
foreach(case IN LISTS cases)
  math(EXPR n "${n} + 1")
  string(REPLACE "|" ";" fields "${case}")
  list(GET fields 0 name)
  list(GET fields 1 contents)
  list(GET fields 2 want)
  list(GET fields 3 line)
  set(dir "${root}/${n}")
  file(COPY "${RESOURCES}/" DESTINATION "${dir}/res")
  if(contents STREQUAL "<truncated>")
    file(READ "${RESOURCES}/${name}" contents LIMIT 300)
  endif()
  file(WRITE "${dir}/res/${name}" "${contents}")
  # The run may end on its first frame, while the font configuration is still being read on a
  # thread of its own: what that library holds then is no leak of the program's.
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env ASAN_OPTIONS=detect_leaks=0
            "${PROGRAM}" --headless --frames 600 --dt 0.016 --resources "${dir}/res"
            --data-dir "${dir}/data"
    RESULT_VARIABLE got ERROR_VARIABLE log OUTPUT_QUIET TIMEOUT 60)
  string(REGEX MATCHALL "error[^\n]*" errors "${log}")
  list(LENGTH errors count)
  if(want EQUAL 2)
    if(NOT got EQUAL 2 OR NOT count EQUAL 1 OR NOT errors MATCHES "${line}")
      message(FATAL_ERROR "${name} (${n}): wanted status 2 and one error line with '${line}', "
                          "got ${got}:\n${log}")
    endif()
  elseif(NOT got EQUAL 0)
    message(FATAL_ERROR "${name} (${n}): wanted the game to play on, got ${got}:\n${log}")
  endif()
  file(REMOVE_RECURSE "${dir}")
endforeach()
