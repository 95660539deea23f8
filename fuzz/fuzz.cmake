# One libFuzzer program per fuzz/<Name>Fuzz.cpp, named fuzz_<Name>; its seed corpus is
# fuzz/corpus/<Name>/. scripts/test runs each briefly, scripts/fuzz for longer.
file(GLOB KL_FUZZ_SOURCES CONFIGURE_DEPENDS ${CMAKE_CURRENT_LIST_DIR}/*Fuzz.cpp)
foreach(source IN LISTS KL_FUZZ_SOURCES)
  get_filename_component(name ${source} NAME_WE)
  string(REGEX REPLACE "Fuzz$" "" name ${name})
  add_executable(fuzz_${name} ${source})
  target_link_libraries(fuzz_${name} PRIVATE kickline_app)
  target_link_options(fuzz_${name} PRIVATE -fsanitize=fuzzer)
  target_compile_definitions(fuzz_${name} PRIVATE KL_FUZZ_ASSETS_DIR="${CMAKE_SOURCE_DIR}/assets")
endforeach()
