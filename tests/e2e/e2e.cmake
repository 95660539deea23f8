# Whole-game scripts: every tests/e2e/scripts/<name>.txt, with its <name>.json next to it, is the
# CTest test game.<name>. A new script is a new test at the next build, with no edit here.
file(GLOB KL_SCRIPT_RUNNER_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/runner/*.cpp)
add_executable(kickline_script_runner ${KL_SCRIPT_RUNNER_SOURCES})
target_link_libraries(kickline_script_runner PRIVATE kl_warnings nlohmann_json::nlohmann_json
                      PkgConfig::SDL2 PkgConfig::SDL2_IMAGE)
target_compile_definitions(kickline_script_runner PRIVATE
  KL_KICKLINE_BIN="$<TARGET_FILE:kickline>"
  KL_E2E_RUN_ROOT="${CMAKE_BINARY_DIR}/e2e")
add_dependencies(kickline_script_runner kickline)

file(GLOB KL_GAME_SCRIPTS CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scripts/*.txt)
foreach(script IN LISTS KL_GAME_SCRIPTS)
  get_filename_component(name ${script} NAME_WLE)
  add_test(NAME game.${name}
           COMMAND kickline_script_runner ${script} ${CMAKE_BINARY_DIR}/e2e/${name})
  set_tests_properties(game.${name} PROPERTIES LABELS game TIMEOUT 600)
endforeach()

# A case file whose script is missing or misnamed would otherwise never run.
file(GLOB KL_GAME_CASES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/scripts/*.json)
foreach(case IN LISTS KL_GAME_CASES)
  string(REGEX REPLACE "\\.json$" ".txt" script ${case})
  if(NOT EXISTS ${script})
    message(FATAL_ERROR "${case} has no script next to it (expected ${script})")
  endif()
endforeach()
