# Compiler settings shared by every target of the project, carried by the interface target
# kg_options so that each library opts in by linking it.
add_library(kg_options INTERFACE)
target_compile_options(kg_options INTERFACE -Wall -Wextra -Wpedantic -Wshadow -Wconversion
  -Wno-sign-conversion -Wnon-virtual-dtor -Wold-style-cast -Woverloaded-virtual)
if(KG_WARNINGS_AS_ERRORS)
  target_compile_options(kg_options INTERFACE -Werror)
endif()
if(KG_SANITIZE)
  target_compile_options(kg_options INTERFACE -fsanitize=address,undefined -fno-omit-frame-pointer
    -fno-sanitize-recover=undefined)
  target_link_options(kg_options INTERFACE -fsanitize=address,undefined)
  # The leak checker's rules for system libraries, in each executable itself (a static library's
  # copy would never be linked: the sanitizer's runtime has a default of its own).
  target_sources(kg_options INTERFACE
    $<$<STREQUAL:$<TARGET_PROPERTY:TYPE>,EXECUTABLE>:${PROJECT_SOURCE_DIR}/cmake/sanitizer_suppressions.cpp>)
endif()
if(KG_FUZZ)
  # Coverage for libFuzzer in every library; the fuzz executables add the fuzzer's own main.
  target_compile_options(kg_options INTERFACE -fsanitize=fuzzer-no-link
    -fsanitize-coverage-ignorelist=${PROJECT_SOURCE_DIR}/tests/fuzz/coverage_ignore.txt)
endif()
target_include_directories(kg_options INTERFACE ${PROJECT_SOURCE_DIR})

# One static library per folder: every .cpp below DIR, public headers included by their path from
# the repository root ("engine/core/log.h").
function(kg_library name dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/${dir}/*.cpp)
  add_library(${name} STATIC ${srcs})
  target_link_libraries(${name} PUBLIC kg_options ${ARGN})
endfunction()
