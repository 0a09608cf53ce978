# CMake's own precompiled headers embed the checkout's path, so ccache could never share what is built on them.
# These hold only system headers and are compiled from the root folder: the same bytes in every checkout.

# add_precompiled_header(name HEADERS ... [OPTIONS ...])
function(add_precompiled_header name)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "" "HEADERS;OPTIONS")
  string(TOUPPER "${CMAKE_BUILD_TYPE}" config)
  separate_arguments(flags UNIX_COMMAND "${CMAKE_CXX_FLAGS} ${CMAKE_CXX_FLAGS_${config}}")
  get_directory_property(options COMPILE_OPTIONS)
  list(TRANSFORM arg_HEADERS PREPEND "--include=")
  set(output ${PROJECT_BINARY_DIR}/${name}.pch)
  add_custom_command(OUTPUT ${output} WORKING_DIRECTORY / VERBATIM DEPFILE ${output}.d
    COMMAND ${CMAKE_CXX_COMPILER} ${flags} ${options} ${arg_OPTIONS} -std=c++${CMAKE_CXX_STANDARD} ${arg_HEADERS}
            -fpch-instantiate-templates -Xclang -fno-pch-timestamp -MD -MF ${output}.d
            -x c++-header /usr/include/stdc-predef.h -o ${output})
  add_custom_target(${name}_pch DEPENDS ${output})
endfunction()

function(use_precompiled_header target name)
  if(CMAKE_CXX_COMPILER_ID STREQUAL "Clang")
    get_target_property(sources ${target} SOURCES)
    set_property(SOURCE ${sources} APPEND PROPERTY OBJECT_DEPENDS ${PROJECT_BINARY_DIR}/${name}.pch)
    target_compile_options(${target} PRIVATE "SHELL:-include-pch ${name}.pch")
    add_dependencies(${target} ${name}_pch)
  endif()
endfunction()
