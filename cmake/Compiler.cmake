set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

# Prices are cut to hundredths and must come out the same on every processor, hence no fused arithmetic.
add_compile_options(-Wall -Wextra -Wno-missing-field-initializers -ffp-contract=off)
# Our own builds stop on a warning; a player's or a packager's, with a newer compiler, must not.
if(TEFO_WERROR)
    add_compile_options(-Werror)
endif()
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU" AND CMAKE_CXX_COMPILER_VERSION VERSION_LESS 13)
    # GCC 12 sees overlapping copies in std::string's own operator+.
    add_compile_options(-Wno-restrict)
endif()
if(TEFO_SANITIZE)
    add_compile_options(-fsanitize=address,undefined,float-cast-overflow -fno-sanitize-recover=all -D_GLIBCXX_ASSERTIONS)
    add_link_options(-fsanitize=address,undefined)
endif()

find_program(MOLD mold)
if(MOLD)
    add_link_options(-fuse-ld=mold)
endif()

# tefo_room(<name> <folder> [USES <room>...] [EXCEPT <path>]): the library tefo_<name>, of all the folder's sources.
function(tefo_room name folder)
    cmake_parse_arguments(room "" "EXCEPT" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(room_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${room_EXCEPT}")
    endif()
    add_library(tefo_${name} STATIC ${sources})
    target_include_directories(tefo_${name} PUBLIC ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    list(TRANSFORM room_USES PREPEND tefo_)
    target_link_libraries(tefo_${name} PUBLIC fmt::fmt ${room_USES})
    if(TEFO_PRECOMPILE AND NOT name MATCHES "^(platform|playtest|app)$")
        target_precompile_headers(tefo_${name} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory>
                                  <optional> <string> <vector> <fmt/format.h>)
    endif()
endfunction()

# tefo_program(<name> <source> <library>...)
function(tefo_program name source)
    add_executable(${name} ${source})
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} translations)
endfunction()
