# Profile-guided optimisation of the optimised GCC builds (KL_PGO, on in the release preset).
#
# The build first makes an instrumented copy of the game in build/<preset>/pgo/training (the
# same sources, compiler and flags, plus -fprofile-generate, without debug information), plays
# a short computer-against-computer run with it (`kickline --simulate`) and then compiles every
# target here with the counts it wrote (cmake/ProfileTrain.cmake does the steps). The profile
# only steers inlining, code layout and unrolling: the floating-point operations, and so the
# matches, are the same as without it.
#
# The profile flags reach the compiler through a response file (pgo/use.rsp) that the training
# step writes: empty when it failed (with a warning saying why), so the build goes on as a
# normal optimised one. Code the training never runs (menus, drawing) is optimised as without a
# profile (-fprofile-partial-training), not for size.
#
# An edit rebuilds the changed files in the instrumented copy and plays the training run again
# before the changed files are compiled here; unchanged objects keep the profile they were
# built with, which still describes them.

option(KL_PGO "Optimise with a profile of a simulated run (GCC optimised builds)" OFF)
# Set only in the instrumented copy: where it writes its counts.
set(KL_PGO_PROFILE_GENERATE "" CACHE PATH "Directory the instrumented build writes its profile to")
mark_as_advanced(KL_PGO_PROFILE_GENERATE)
set(KL_PGO_JOBS 3 CACHE STRING "Parallel jobs of the instrumented build")

if(KL_PGO_PROFILE_GENERATE)
  # Object names are kept relative to the build tree, so the profile fits the other tree.
  add_compile_options(-fprofile-generate=${KL_PGO_PROFILE_GENERATE}
                      -fprofile-prefix-path=${CMAKE_BINARY_DIR} -fprofile-update=single -g0)
  add_link_options(-fprofile-generate=${KL_PGO_PROFILE_GENERATE})
elseif(KL_PGO AND NOT CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  message(STATUS "Profile-guided optimisation: only with GCC; building without it")
elseif(KL_PGO)
  set(KL_PGO_DIR "${CMAKE_BINARY_DIR}/pgo")
  set(KL_PGO_RSP "${KL_PGO_DIR}/use.rsp")
  if(NOT EXISTS "${KL_PGO_RSP}")
    file(WRITE "${KL_PGO_RSP}" "")
  endif()
  add_compile_options("@${KL_PGO_RSP}")
  add_link_options("@${KL_PGO_RSP}")
  set(KL_PGO_TRAIN_SCRIPT "${CMAKE_CURRENT_LIST_DIR}/ProfileTrain.cmake")
  # At the end of the directory, when Box2D's settings are known and every target exists.
  function(kl_pgo_wait_for_profile)
    add_custom_target(kl_pgo_profile
      COMMAND "${CMAKE_COMMAND}"
              "-DSOURCE_DIR=${CMAKE_SOURCE_DIR}" "-DBINARY_DIR=${CMAKE_BINARY_DIR}"
              "-DPGO_DIR=${KL_PGO_DIR}" "-DGENERATOR=${CMAKE_GENERATOR}"
              "-DMAKE_PROGRAM=${CMAKE_MAKE_PROGRAM}" "-DCXX_COMPILER=${CMAKE_CXX_COMPILER}"
              "-DBUILD_TYPE=${CMAKE_BUILD_TYPE}" "-DCXX_FLAGS=${CMAKE_CXX_FLAGS}"
              "-DINSTALL_PREFIX=${CMAKE_INSTALL_PREFIX}" "-DJOBS=${KL_PGO_JOBS}"
              "-DBOX2D_FROM_SOURCE=${KL_BOX2D_STATIC}" "-DBOX2D_DEPS=${KL_BOX2D_DEPS}"
              -P "${KL_PGO_TRAIN_SCRIPT}"
      BYPRODUCTS "${KL_PGO_RSP}"
      USES_TERMINAL
      COMMENT "Profile-guided optimisation: instrumented build and training run")
    # Every compiled target waits for the profile. The response file is rewritten only when
    # its text changes (a failed training, or the first good one after it), and then every
    # object is compiled again; a new profile alone recompiles nothing.
    get_property(targets DIRECTORY "${CMAKE_SOURCE_DIR}" PROPERTY BUILDSYSTEM_TARGETS)
    foreach(t IN LISTS targets)
      get_target_property(type ${t} TYPE)
      if(type MATCHES "^(STATIC_LIBRARY|SHARED_LIBRARY|MODULE_LIBRARY|OBJECT_LIBRARY|EXECUTABLE)$")
        add_dependencies(${t} kl_pgo_profile)
        get_target_property(sources ${t} SOURCES)
        set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS "${KL_PGO_RSP}")
      endif()
    endforeach()
  endfunction()
  cmake_language(DEFER DIRECTORY "${CMAKE_SOURCE_DIR}" CALL kl_pgo_wait_for_profile)
  message(STATUS "Profile-guided optimisation: on (an instrumented build and a training run "
                 "come first)")
endif()
