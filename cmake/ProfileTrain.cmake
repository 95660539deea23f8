# The training step of profile-guided optimisation (cmake/ProfileGuided.cmake), run by the
# build: brings the instrumented copy up to date, plays the training run when that copy
# changed, and writes the response file with the profile flags (empty when any step failed).
#
# Takes SOURCE_DIR, BINARY_DIR, PGO_DIR, GENERATOR, MAKE_PROGRAM, CXX_COMPILER, BUILD_TYPE,
# CXX_FLAGS, INSTALL_PREFIX, JOBS, BOX2D_FROM_SOURCE, BOX2D_DEPS.

set(training "${PGO_DIR}/training")
set(profile "${PGO_DIR}/profile")
set(rsp "${PGO_DIR}/use.rsp")
set(trained "${profile}/trained")

function(write_rsp text)
  set(old "")
  if(EXISTS "${rsp}")
    file(READ "${rsp}" old)
  endif()
  if(NOT EXISTS "${rsp}" OR NOT old STREQUAL text)
    file(WRITE "${rsp}" "${text}")
  endif()
endfunction()

# Leaves the build to go on without a profile.
function(give_up why)
  file(REMOVE_RECURSE "${profile}")
  write_rsp("")
  message(WARNING "Profile-guided optimisation is left out of this build, which goes on as a "
                  "plain optimised one (-DKL_PGO=OFF skips the step): ${why}")
endfunction()

# The instrumented copy is configured again only when what it is built from changed.
set(args -G "${GENERATOR}" "-DCMAKE_MAKE_PROGRAM=${MAKE_PROGRAM}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" "-DCMAKE_BUILD_TYPE=${BUILD_TYPE}"
    "-DCMAKE_CXX_FLAGS=${CXX_FLAGS}" "-DCMAKE_INSTALL_PREFIX=${INSTALL_PREFIX}"
    -DKL_TESTS=OFF -DKL_BENCH=OFF -DKL_FUZZ=OFF -DKL_SANITIZE=OFF -DKL_PGO=OFF
    "-DKL_PGO_PROFILE_GENERATE=${profile}" "-DKL_BOX2D_FROM_SOURCE=${BOX2D_FROM_SOURCE}"
    "-DKL_BOX2D_DEPS=${BOX2D_DEPS}")
string(REPLACE ";" "\n" args_text "${args}")
set(args_file "${training}/kl-pgo-arguments.txt")
set(old_args "")
if(EXISTS "${args_file}" AND EXISTS "${training}/CMakeCache.txt")
  file(READ "${args_file}" old_args)
endif()
if(NOT old_args STREQUAL args_text)
  file(REMOVE "${args_file}")
  execute_process(COMMAND "${CMAKE_COMMAND}" -S "${SOURCE_DIR}" -B "${training}" ${args}
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    give_up("configuring the instrumented build failed:\n${out}")
    return()
  endif()
  file(WRITE "${args_file}" "${args_text}")
endif()

execute_process(COMMAND "${CMAKE_COMMAND}" --build "${training}" --target kickline
                        --parallel "${JOBS}"
                RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  give_up("the instrumented build failed")
  return()
endif()

# Counts add up over runs: each training starts from none. A different seed from the one the
# tests pin, so nothing is tuned to that run alone.
set(game "${training}/kickline")
if(NOT EXISTS "${trained}" OR "${game}" IS_NEWER_THAN "${trained}")
  file(REMOVE_RECURSE "${profile}")
  file(MAKE_DIRECTORY "${profile}")
  message(STATUS "Profile-guided optimisation: training run (kickline --simulate 40)")
  execute_process(COMMAND "${CMAKE_COMMAND}" -E env SDL_VIDEODRIVER=dummy SDL_AUDIODRIVER=dummy
                          "${game}" --simulate 40 --seed 2 --data-dir "${PGO_DIR}/data"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 300)
  file(GLOB counts "${profile}/*.gcda")
  if(NOT rc EQUAL 0)
    give_up("the training run failed (${rc}): ${err}")
    return()
  elseif(NOT counts)
    give_up("the training run wrote no profile")
    return()
  endif()
  # Box2D's sources lie in this build tree, whose objects CMake names after the path below the
  # tree (CMakeFiles/kl_box2d.dir/_deps/...); the instrumented copy sees them below the source
  # tree and names them after that longer path. The counts take the names this tree looks for.
  foreach(count IN LISTS counts)
    get_filename_component(name "${count}" NAME)
    if(name MATCHES "^(CMakeFiles#kl_box2d\\.dir#).+#(_deps#box2d-debian#src#.*)$")
      file(RENAME "${count}" "${profile}/${CMAKE_MATCH_1}${CMAKE_MATCH_2}")
    endif()
  endforeach()
  file(TOUCH "${trained}")
endif()

# Missing counts (files the game does not run, the benchmarks' own) and counts of code that
# changed since are warnings, not errors: either way that code is built as without a profile.
write_rsp("-fprofile-use=${profile} -fprofile-prefix-path=${BINARY_DIR} -fprofile-partial-training \
-Wno-missing-profile -Wno-error=coverage-mismatch\n")
