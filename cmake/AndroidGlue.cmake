# Included at the end of the top-level CMakeLists.txt (deferred there), once the targets it
# joins exist.
# Match code is built without floating-point contraction, so a fused multiply-add on one
# architecture cannot change a simulated match on another (arm64 phones, x86-64 desktops).
target_compile_options(kl_engine PUBLIC -ffp-contract=off)
# The JNI files depend on <jni.h> only; off the phone they are built against the JDK's headers
# with their tests (fake JNIEnv), so they cannot rot. They never go into the desktop game.
option(KL_ANDROID_GLUE "Build src/platform/android and its tests against the JDK's jni.h" OFF)
get_target_property(kl_engine_sources kl_engine SOURCES)
list(FILTER kl_engine_sources EXCLUDE REGEX "/src/platform/android/")
set_target_properties(kl_engine PROPERTIES SOURCES "${kl_engine_sources}")
if(KL_ANDROID_GLUE)
  file(GLOB KL_JDK_INCLUDE_HINTS /usr/lib/jvm/*/include)
  find_path(KL_JNI_INCLUDE_DIR jni.h HINTS ENV JAVA_HOME PATH_SUFFIXES include
            PATHS /usr/lib/jvm/default-java/include ${KL_JDK_INCLUDE_HINTS})
  find_path(KL_JNI_MD_INCLUDE_DIR jni_md.h HINTS "${KL_JNI_INCLUDE_DIR}/linux")
  if(NOT KL_JNI_INCLUDE_DIR OR NOT KL_JNI_MD_INCLUDE_DIR)
    message(FATAL_ERROR "KL_ANDROID_GLUE needs a JDK's jni.h (scripts/bootstrap installs "
                        "openjdk-17-jdk-headless)")
  endif()
  file(GLOB KL_ANDROID_SOURCES CONFIGURE_DEPENDS src/platform/android/*.cpp)
  list(FILTER KL_ANDROID_SOURCES EXCLUDE REGEX "/Sdl[^/]*\\.cpp$")  # the phone's SDL adapter
  add_library(kl_android STATIC ${KL_ANDROID_SOURCES})
  target_include_directories(kl_android SYSTEM PUBLIC ${KL_JNI_INCLUDE_DIR} ${KL_JNI_MD_INCLUDE_DIR})
  target_link_libraries(kl_android PUBLIC kl_engine)
endif()
if(KL_TESTS)
  if(KL_ANDROID_GLUE)
    target_link_libraries(kickline_tests PRIVATE kl_android)
  else()
    get_target_property(kl_test_sources kickline_tests SOURCES)
    list(FILTER kl_test_sources EXCLUDE REGEX "/tests/platform/android/")
    set_target_properties(kickline_tests PROPERTIES SOURCES "${kl_test_sources}")
  endif()
  # The Java/native cross-check's own cases, and the repository itself.
  find_package(Python3 REQUIRED COMPONENTS Interpreter)
  add_test(NAME android.check_natives
           COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/tools/android/test_check_natives.py)
  # The phone's link options, tried on a desktop library: its LOAD segments must come out 16 KB
  # aligned (a flag dropped or overridden shows here, not in the store's review).
  include(${CMAKE_CURRENT_LIST_DIR}/AndroidPageSize.cmake)
  add_library(kl_page_probe SHARED tools/android/page_probe.cpp)
  kl_android_page_align(kl_page_probe)
  add_dependencies(kickline_tests kl_page_probe)
  add_test(NAME android.page_align
           COMMAND Python3::Interpreter ${CMAKE_CURRENT_SOURCE_DIR}/tools/android/check_page_align.py
                   $<TARGET_FILE:kl_page_probe>)
endif()
