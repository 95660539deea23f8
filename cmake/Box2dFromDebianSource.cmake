# Box2D built from Debian's source package of the version Debian ships (2.4.1-3), as a static
# library compiled with the game's own optimisation: -O3 and link-time optimisation in the
# optimised builds, no floating-point contraction (like the match code), so a simulated match
# gives the same results as against the shared libbox2d-dev.
#
# Two changes, neither of which changes a result:
# - src/common/b2_timer.cpp is left out. Box2D's profile timers read the clock about ten times
#   a step; the engine's no-op b2Timer (src/platform/physics/Box2dTimers.cpp) stands in for
#   it, as it does against the shared library.
# - b2_world.cpp and b2_island.cpp are compiled from edited copies (b2_world_swept.cpp,
#   b2_island_settled.cpp; kl_box2d_write_edited_copies below) that skip work whose answer is
#   already known: each b2TimeOfImpact call is first put to kl::SweptApart, which answers
#   "no impact" itself where the two shapes plainly stay apart over the step, as
#   b2TimeOfImpact would have; SolveTOI's island is made at the first impact rather than at
#   every step; and an island's velocity passes stop once a pass changes nothing, since every
#   pass after it would compute the same numbers. The shared library simply does all the work.
# Debian's patches (doctest.patch, reproducible.patch) touch only Box2D's unit tests and
# documentation, neither of which is built here, so the orig tarball is the library Debian
# builds.
#
# The source comes through apt ("apt-get source", the Debian mirrors this machine's apt already
# uses, with a deb-src list of its own in the build tree) and is used only when its SHA-256
# matches. The download is kept in the build tree; a configure with it in place is offline.
# Without it (no network, no apt, another distribution) the build falls back to the installed
# libbox2d-dev. Sets KL_BOX2D_STATIC to ON or OFF and provides the target box2d::box2d.

option(KL_BOX2D_FROM_SOURCE "Build Box2D statically from Debian's source package" ON)

set(KL_BOX2D_DEBIAN_VERSION 2.4.1-3)
set(KL_BOX2D_ORIG box2d_2.4.1.orig.tar.gz)
set(KL_BOX2D_ORIG_SHA256 d6b4650ff897ee1ead27cf77a5933ea197cbeef6705638dd181adc2e816b23c2)
# The profile-training build (cmake/ProfileGuided.cmake) shares its parent's download and
# sources: a profile names the source files it was made from.
set(KL_BOX2D_DEPS "${CMAKE_BINARY_DIR}/_deps/box2d-debian" CACHE PATH
    "Where Debian's Box2D source is downloaded and unpacked")

# Writes a deb-src list for the Debian archive entries of the system's apt sources (deb822
# .sources files and one-line .list files) into DIR/parts; names no mirror of its own.
function(kl_box2d_write_source_lists dir)
  file(MAKE_DIRECTORY "${dir}/parts" "${dir}/lists/partial" "${dir}/cache/archives/partial")
  set(deb822 "")
  file(GLOB sources_files /etc/apt/sources.list.d/*.sources)
  foreach(f IN LISTS sources_files)
    file(READ "${f}" text)
    string(REGEX REPLACE "\n[ \t]*\n" "\n@@@\n" text "${text}")
    string(REPLACE ";" "\\;" text "${text}")
    string(REPLACE "\n@@@\n" ";" stanzas "${text}")
    foreach(stanza IN LISTS stanzas)
      if(stanza MATCHES "(^|\n)Types:[^\n]*deb" AND stanza MATCHES "(^|\n)URIs:[^\n]*/debian/?(\n|$| )"
         AND NOT stanza MATCHES "(^|\n)Enabled: *no")
        string(REGEX REPLACE "(^|\n)Types:[^\n]*" "\\1Types: deb-src" stanza "${stanza}")
        string(APPEND deb822 "${stanza}\n\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE "${dir}/parts/debian-src.sources" "${deb822}")
  set(one_line "")
  file(GLOB list_files /etc/apt/sources.list /etc/apt/sources.list.d/*.list)
  foreach(f IN LISTS list_files)
    file(STRINGS "${f}" lines REGEX "^deb[ \t]")
    foreach(line IN LISTS lines)
      if(line MATCHES "^deb[ \t]+(\\[[^]]*\\][ \t]+)?[^ \t]+/debian/?[ \t]")
        string(REGEX REPLACE "^deb" "deb-src" line "${line}")
        string(APPEND one_line "${line}\n")
      endif()
    endforeach()
  endforeach()
  file(WRITE "${dir}/parts/debian-src.list" "${one_line}")
endfunction()

# Sets OUT to the path of the checked orig tarball, or to "" with WHY saying what failed.
function(kl_box2d_fetch out why)
  set(tarball "${KL_BOX2D_DEPS}/download/${KL_BOX2D_ORIG}")
  if(EXISTS "${tarball}")
    file(SHA256 "${tarball}" sum)
    if(sum STREQUAL KL_BOX2D_ORIG_SHA256)
      set(${out} "${tarball}" PARENT_SCOPE)
      return()
    endif()
    file(REMOVE "${tarball}")
  endif()
  set(${out} "" PARENT_SCOPE)
  find_program(KL_APT_GET apt-get)
  if(NOT KL_APT_GET)
    set(${why} "no apt-get" PARENT_SCOPE)
    return()
  endif()
  message(STATUS "Box2D: fetching Debian's source of box2d ${KL_BOX2D_DEBIAN_VERSION}")
  set(apt "${KL_BOX2D_DEPS}/apt")
  kl_box2d_write_source_lists("${apt}")
  set(options -q -o Dir::Etc::SourceList=${apt}/parts/debian-src.list
      -o Dir::Etc::SourceParts=${apt}/parts -o Dir::State::Lists=${apt}/lists
      -o Dir::Cache=${apt}/cache -o APT::Sandbox::User=root -o Acquire::Retries=0)
  execute_process(COMMAND "${KL_APT_GET}" ${options} update
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE update_err TIMEOUT 60)
  file(MAKE_DIRECTORY "${KL_BOX2D_DEPS}/download")
  execute_process(COMMAND "${KL_APT_GET}" ${options} source --download-only
                          box2d=${KL_BOX2D_DEBIAN_VERSION}
                  WORKING_DIRECTORY "${KL_BOX2D_DEPS}/download"
                  RESULT_VARIABLE rc OUTPUT_QUIET ERROR_VARIABLE err TIMEOUT 60)
  if(NOT rc EQUAL 0 OR NOT EXISTS "${tarball}")
    # The first complaint says most (an unreachable mirror shows in the update).
    string(REGEX MATCH "[EW]: [^\n]*" first "${update_err}\n${err}")
    set(${why} "apt-get: ${first}" PARENT_SCOPE)
    return()
  endif()
  file(SHA256 "${tarball}" sum)
  if(NOT sum STREQUAL KL_BOX2D_ORIG_SHA256)
    file(REMOVE "${tarball}")
    set(${why} "${KL_BOX2D_ORIG} has SHA-256 ${sum}, not the pinned ${KL_BOX2D_ORIG_SHA256}"
        PARENT_SCOPE)
    return()
  endif()
  file(REMOVE_RECURSE "${apt}")  # the archive's source index (20 MB) is not needed again
  set(${out} "${tarball}" PARENT_SCOPE)
endfunction()

# In TEXT_VAR (the text of FILE), replaces the one place where ANCHOR stands with REPLACEMENT;
# stops the configure when ANCHOR is not there exactly once.
function(kl_box2d_replace_once text_var file anchor replacement)
  string(FIND "${${text_var}}" "${anchor}" first)
  string(FIND "${${text_var}}" "${anchor}" last REVERSE)
  if(first EQUAL -1 OR NOT first EQUAL last)
    message(FATAL_ERROR "Box2D: ${file} does not hold this line once, so the game's edits "
                        "cannot be applied to this source:\n${anchor}")
  endif()
  string(REPLACE "${anchor}" "${replacement}" text "${${text_var}}")
  set(${text_var} "${text}" PARENT_SCOPE)
endfunction()

# Writes TEXT to DIR/NAME only when it differs, so a configure alone recompiles nothing.
function(kl_box2d_write_copy dir name text)
  file(WRITE "${dir}/${name}.new" "${text}")
  configure_file("${dir}/${name}.new" "${dir}/${name}" COPYONLY)
  file(REMOVE "${dir}/${name}.new")
endfunction()

# Writes the edited copies of two of Box2D's files into DIR (src/dynamics), compiled in place of
# the originals:
# - b2_world_swept.cpp: b2World::SolveTOI puts each b2TimeOfImpact call first to kl::SweptApart
#   (src/platform/physics/SweptApart.h), and its island is a kl::LazyTOIIsland
#   (src/platform/physics/LazyTOIIsland.h), made at the first impact instead of at every step.
# - b2_island_settled.cpp: b2Island::Solve stops its velocity passes once one changes nothing
#   (kl::VelocityPassWatch, src/platform/physics/VelocityPassWatch.h).
function(kl_box2d_write_edited_copies dir)
  set(file "${dir}/b2_world.cpp")
  file(READ "${file}" text)
  set(include "#include \"box2d/b2_world.h\"\n")
  kl_box2d_replace_once(text "${file}" "${include}" "${include}\
#include \"platform/physics/LazyTOIIsland.h\"\n#include \"platform/physics/SweptApart.h\"\n")
  set(call "\t\t\t\tb2TimeOfImpact(&output, &input);\n")
  kl_box2d_replace_once(text "${file}" "${call}" "\t\t\t\tif (kl::SweptApart(input, *c))\n\
\t\t\t\t{\n\t\t\t\t\toutput.state = b2TOIOutput::e_separated;\n\
\t\t\t\t\toutput.t = input.tMax;\n\t\t\t\t}\n\t\t\t\telse\n\t\t\t\t{\n\t${call}\t\t\t\t}\n")
  # The island's uses run from its declaration to the end of SolveTOI.
  set(island "\tb2Island island(2 * b2_maxTOIContacts, b2_maxTOIContacts, 0, &m_stackAllocator, \
m_contactManager.m_contactListener);\n")
  kl_box2d_replace_once(text "${file}" "${island}" "${island}")
  string(FIND "${text}" "${island}" from)
  string(SUBSTRING "${text}" 0 ${from} before)
  string(SUBSTRING "${text}" ${from} -1 rest)
  string(FIND "${rest}" "\n}\n" length)
  string(SUBSTRING "${rest}" 0 ${length} body)
  string(SUBSTRING "${rest}" ${length} -1 after)
  string(REPLACE "${island}" "" body "${body}")
  string(REGEX REPLACE "([^A-Za-z0-9_])island\\.([A-Za-z_])" "\\1island->\\2" body
                       "${body}")
  kl_box2d_write_copy("${dir}" b2_world_swept.cpp "${before}\tkl::LazyTOIIsland island(\
&m_stackAllocator, m_contactManager.m_contactListener);\n${body}${after}")

  set(file "${dir}/b2_island.cpp")
  file(READ "${file}" text)
  set(include "#include \"dynamics/b2_contact_solver.h\"\n")
  kl_box2d_replace_once(text "${file}" "${include}"
                        "${include}#include \"platform/physics/VelocityPassWatch.h\"\n")
  set(loop "\tfor (int32 i = 0; i < step.velocityIterations; ++i)\n")
  kl_box2d_replace_once(text "${file}" "${loop}" "\tkl::VelocityPassWatch watch(contactSolver, \
m_bodyCount, m_jointCount);\n${loop}")
  set(pass "\t\tcontactSolver.SolveVelocityConstraints();\n\t}\n\n\t// Store impulses")
  kl_box2d_replace_once(text "${file}" "${pass}" "\t\twatch.Before();\n\
\t\tcontactSolver.SolveVelocityConstraints();\n\t\tif (watch.Settled())\n\t\t{\n\
\t\t\tbreak;\n\t\t}\n\t}\n\n\t// Store impulses")
  kl_box2d_write_copy("${dir}" b2_island_settled.cpp "${text}")
endfunction()

set(KL_BOX2D_STATIC OFF)
if(KL_BOX2D_FROM_SOURCE AND KL_BOX2D_FETCH_FAILED)
  message(STATUS "Box2D: the shared libbox2d-dev (fetching Debian's source failed in this build "
                 "tree; -UKL_BOX2D_FETCH_FAILED tries again)")
elseif(KL_BOX2D_FROM_SOURCE)
  kl_box2d_fetch(kl_box2d_tarball kl_box2d_why)
  if(kl_box2d_tarball)
    set(kl_box2d_root "${KL_BOX2D_DEPS}/src/box2d-2.4.1")
    set(kl_box2d_stamp "${KL_BOX2D_DEPS}/src/extracted-${KL_BOX2D_ORIG_SHA256}")
    if(NOT EXISTS "${kl_box2d_stamp}")
      file(REMOVE_RECURSE "${KL_BOX2D_DEPS}/src")
      file(ARCHIVE_EXTRACT INPUT "${kl_box2d_tarball}" DESTINATION "${KL_BOX2D_DEPS}/src")
      file(TOUCH "${kl_box2d_stamp}")
    endif()
    kl_box2d_write_edited_copies("${kl_box2d_root}/src/dynamics")
    file(GLOB_RECURSE kl_box2d_sources "${kl_box2d_root}/src/*.cpp")
    list(FILTER kl_box2d_sources EXCLUDE REGEX "/common/b2_timer\\.cpp$")
    list(FILTER kl_box2d_sources EXCLUDE REGEX "/dynamics/b2_(world|island)\\.cpp$")
    add_library(kl_box2d STATIC ${kl_box2d_sources})
    target_include_directories(kl_box2d SYSTEM PUBLIC "${kl_box2d_root}/include")
    target_include_directories(kl_box2d PRIVATE "${kl_box2d_root}/src" "${PROJECT_SOURCE_DIR}/src")
    set_target_properties(kl_box2d PROPERTIES CXX_STANDARD 11)
    # Debug builds keep Box2D optimised as Debian's library is (it is not ours to step through).
    # Its two-float vector code runs faster unvectorised (2-3 % of a simulated match; the
    # results are the same either way); target options come after the profile's flags, which
    # would turn vectorisation back on.
    target_compile_options(kl_box2d PRIVATE -ffp-contract=off $<$<CONFIG:Debug>:-O2>
                                            -fno-tree-vectorize)
    add_library(box2d::box2d ALIAS kl_box2d)
    set(KL_BOX2D_STATIC ON)
    message(STATUS "Box2D: static, built from Debian's source of box2d ${KL_BOX2D_DEBIAN_VERSION}")
  else()
    # Not tried again at every configure of an offline machine.
    set(KL_BOX2D_FETCH_FAILED ON CACHE INTERNAL "Fetching Debian's Box2D source failed")
    message(STATUS "Box2D: Debian's source is not available (${kl_box2d_why}); "
                   "using the installed shared libbox2d-dev instead (same results, slower steps)")
  endif()
endif()
if(NOT KL_BOX2D_STATIC)
  find_package(box2d REQUIRED)
endif()
