# The phone's build, run by Gradle's externalNativeBuild with the NDK's toolchain (docs/android.md):
# libmain.so, which SDL's activity loads, with SDL2, SDL2_image, SDL2_ttf and SDL2_mixer as the
# shared libraries the activity loads before it, and Box2D and nlohmann-json built in. Their
# sources sit under android/deps/ (fetched by the commands in docs/android.md; nothing is
# downloaded by the build). The assets are packed by Gradle into the APK's assets and read
# through SDL's file access (kl::AssetFile). Tests, benchmarks and tools are desktop-only.

set(KL_ANDROID_DEPS "${CMAKE_CURRENT_SOURCE_DIR}/android/deps" CACHE PATH
    "Where the SDL2, SDL2_image, SDL2_ttf, SDL2_mixer, Box2D and nlohmann-json sources are")
foreach(dep SDL SDL_image SDL_ttf SDL_mixer box2d json)
  if(NOT EXISTS "${KL_ANDROID_DEPS}/${dep}/CMakeLists.txt")
    message(FATAL_ERROR "${KL_ANDROID_DEPS}/${dep} is missing: docs/android.md says how to fetch it")
  endif()
endforeach()

# SDL and its companions, as shared libraries, with their own copies of the image, font and
# sound decoders (no system libraries on a phone).
set(SDL_SHARED ON CACHE BOOL "" FORCE)
set(SDL_STATIC OFF CACHE BOOL "" FORCE)
set(SDL_TEST OFF CACHE BOOL "" FORCE)
add_subdirectory("${KL_ANDROID_DEPS}/SDL" deps/SDL)
set(SDL2IMAGE_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2IMAGE_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(format AVIF JXL TIF WEBP)
  set(SDL2IMAGE_${format} OFF CACHE BOOL "" FORCE)
endforeach()
add_subdirectory("${KL_ANDROID_DEPS}/SDL_image" deps/SDL_image)
set(SDL2TTF_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2TTF_SAMPLES OFF CACHE BOOL "" FORCE)
set(SDL2TTF_HARFBUZZ OFF CACHE BOOL "" FORCE)  # Persian texts are stored display-ready
add_subdirectory("${KL_ANDROID_DEPS}/SDL_ttf" deps/SDL_ttf)
set(SDL2MIXER_VENDORED ON CACHE BOOL "" FORCE)
set(SDL2MIXER_SAMPLES OFF CACHE BOOL "" FORCE)
foreach(format FLAC MOD MIDI MP3 OPUS WAVPACK)
  set(SDL2MIXER_${format} OFF CACHE BOOL "" FORCE)
endforeach()
set(SDL2MIXER_VORBIS STB CACHE STRING "" FORCE)  # the sounds are Ogg Vorbis
add_subdirectory("${KL_ANDROID_DEPS}/SDL_mixer" deps/SDL_mixer)

set(BOX2D_BUILD_UNIT_TESTS OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_TESTBED OFF CACHE BOOL "" FORCE)
set(BOX2D_BUILD_DOCS OFF CACHE BOOL "" FORCE)
add_subdirectory("${KL_ANDROID_DEPS}/box2d" deps/box2d EXCLUDE_FROM_ALL)
# The physics is part of the match: no contraction there either (see below).
target_compile_options(box2d PRIVATE -ffp-contract=off)
set(JSON_BuildTests OFF CACHE BOOL "" FORCE)
add_subdirectory("${KL_ANDROID_DEPS}/json" deps/json EXCLUDE_FROM_ALL)

add_library(kl_warnings INTERFACE)
# Warnings show here; the desktop builds make them errors.
target_compile_options(kl_warnings INTERFACE -Wall -Wextra -Wpedantic
                       # One simulated match gives the same result on every architecture: no
                       # fused multiply-add where the desktop has none.
                       -ffp-contract=off)

# The same libraries as the desktop build, the Android glue included.
file(GLOB_RECURSE KL_ENGINE_SOURCES CONFIGURE_DEPENDS src/platform/*.cpp)
# The bridge's native methods go straight into libmain (below): nothing calls them from C++,
# so from a static library the linker would leave them out.
list(FILTER KL_ENGINE_SOURCES EXCLUDE REGEX "/AdBridgeNatives\\.cpp$")
add_library(kl_engine STATIC ${KL_ENGINE_SOURCES})
target_include_directories(kl_engine PUBLIC src)
find_package(ZLIB REQUIRED)  # the NDK's own libz
target_link_libraries(kl_engine PUBLIC kl_warnings box2d nlohmann_json::nlohmann_json
                      SDL2::SDL2 SDL2_image::SDL2_image SDL2_ttf::SDL2_ttf SDL2_mixer::SDL2_mixer
                      ZLIB::ZLIB android log)

file(GLOB_RECURSE KL_GAME_SOURCES CONFIGURE_DEPENDS
     src/catalog/*.cpp src/gameplay/*.cpp src/tournament/*.cpp src/economy/*.cpp
     src/ui/*.cpp src/presentation/*.cpp src/scenes/*.cpp)
add_library(kickline_game STATIC ${KL_GAME_SOURCES})
target_link_libraries(kickline_game PUBLIC kl_engine)

file(GLOB KL_APP_SOURCES CONFIGURE_DEPENDS src/app/*.cpp)
list(FILTER KL_APP_SOURCES EXCLUDE REGEX ".*/main\\.cpp$")
add_library(kickline_app STATIC ${KL_APP_SOURCES})
target_link_libraries(kickline_app PUBLIC kickline_game)
target_compile_definitions(kickline_app PUBLIC KL_DEFAULT_ASSETS_DIR="" KL_SOURCE_ASSETS_DIR="")
target_compile_definitions(kickline_app PRIVATE KL_VERSION="${PROJECT_VERSION}")

# SDL's activity loads libmain.so and calls its SDL_main.
add_library(main SHARED src/app/main.cpp src/platform/android/AdBridgeNatives.cpp)
target_link_libraries(main PRIVATE kickline_app)

# Every shared library the package carries is 16 KB aligned (cmake/AndroidPageSize.cmake).
include(${CMAKE_CURRENT_LIST_DIR}/AndroidPageSize.cmake)
kl_android_page_align(main SDL2 SDL2_image SDL2_ttf SDL2_mixer)
