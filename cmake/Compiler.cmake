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
# A room sees the folder of each room it uses, directly or through another, and its own: it compiles against
# build/layers/<name>, which shows only those (as links), so an include that points up or across chapters is not found.
function(tefo_room name folder)
    cmake_parse_arguments(room "" "EXCEPT" "USES" ${ARGN})
    file(GLOB_RECURSE sources CONFIGURE_DEPENDS ${folder}/*.cpp)
    if(room_EXCEPT)
        list(FILTER sources EXCLUDE REGEX "/${room_EXCEPT}")
    endif()
    add_library(tefo_${name} STATIC ${sources})

    set(seen ${PROJECT_SOURCE_DIR}/${folder})
    foreach(used IN LISTS room_USES)
        get_property(theirs GLOBAL PROPERTY tefo_sees_${used})
        list(APPEND seen ${theirs})
    endforeach()
    list(REMOVE_DUPLICATES seen)
    set_property(GLOBAL PROPERTY tefo_sees_${name} ${seen})
    set_property(GLOBAL APPEND PROPERTY tefo_rooms ${name})
    set_property(GLOBAL APPEND PROPERTY tefo_room_folders ${PROJECT_SOURCE_DIR}/${folder})
    target_include_directories(tefo_${name} PRIVATE ${PROJECT_BINARY_DIR}/layers/${name})

    list(TRANSFORM room_USES PREPEND tefo_)
    target_link_libraries(tefo_${name} PUBLIC fmt::fmt ${room_USES})
    add_dependencies(tefo_${name} includes)
    if(TEFO_PRECOMPILE AND NOT name MATCHES "^(platform|playtest|app)$")
        target_precompile_headers(tefo_${name} PRIVATE <algorithm> <array> <cmath> <functional> <map> <memory>
                                  <optional> <string> <vector> <fmt/format.h>)
    endif()
endfunction()

# Shows the folder `real` at `view`: as one link, or, when it holds the folder of a room that is not to be seen, as a
# folder of links to the rest.
function(tefo_show view real hidden)
    foreach(folder IN LISTS hidden)
        cmake_path(IS_PREFIX real ${folder} NORMALIZE holds)
        if(holds)
            file(MAKE_DIRECTORY ${view})
            file(GLOB entries CONFIGURE_DEPENDS LIST_DIRECTORIES true ${real}/*)
            foreach(entry IN LISTS entries)
                cmake_path(GET entry FILENAME entry_name)
                if(NOT entry IN_LIST hidden)
                    tefo_show(${view}/${entry_name} ${entry} "${hidden}")
                endif()
            endforeach()
            return()
        endif()
    endforeach()
    file(CREATE_LINK ${real} ${view} SYMBOLIC)
endfunction()

# Makes build/layers/<room> for every room, once all are known. Includes name a folder below src/ or tools/.
function(tefo_make_layers)
    file(REMOVE_RECURSE ${PROJECT_BINARY_DIR}/layers)
    get_property(rooms GLOBAL PROPERTY tefo_rooms)
    get_property(all GLOBAL PROPERTY tefo_room_folders)
    foreach(name IN LISTS rooms)
        get_property(seen GLOBAL PROPERTY tefo_sees_${name})
        set(hidden ${all})
        list(REMOVE_ITEM hidden ${seen})
        foreach(folder IN LISTS seen)
            set(within_seen FALSE)
            foreach(other IN LISTS seen)
                cmake_path(IS_PREFIX other ${folder} NORMALIZE prefix)
                if(prefix AND NOT other STREQUAL folder)
                    set(within_seen TRUE)
                endif()
            endforeach()
            if(NOT within_seen)
                file(RELATIVE_PATH below ${PROJECT_SOURCE_DIR} ${folder})
                string(REGEX MATCH "^[^/]+/(.*)$" below ${below})
                set(below ${CMAKE_MATCH_1})
                cmake_path(GET below PARENT_PATH parent)
                file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/layers/${name}/${parent})
                tefo_show(${PROJECT_BINARY_DIR}/layers/${name}/${below} ${folder} "${hidden}")
            endif()
        endforeach()
    endforeach()
endfunction()
cmake_language(DEFER DIRECTORY ${PROJECT_SOURCE_DIR} CALL tefo_make_layers)

# An include with ".." reaches from its file's own folder past the layers, so every build refuses one, before it
# compiles anything, and names the file and the line.
file(GLOB_RECURSE included CONFIGURE_DEPENDS src/*.cpp src/*.h tools/*.cpp tools/*.h tests/*.cpp tests/*.h)
add_custom_command(
    OUTPUT layers-checked
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/check-includes ${PROJECT_BINARY_DIR}/layers-checked
    DEPENDS ${included} scripts/check-includes
    COMMENT "Checking that no include climbs out of its folder")
add_custom_target(includes DEPENDS layers-checked)

# tefo_program(<name> <source> <library>...): a program, which may include anything below src/ and tools/.
function(tefo_program name source)
    add_executable(${name} ${source})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/src ${PROJECT_SOURCE_DIR}/tools)
    target_link_libraries(${name} PRIVATE ${ARGN})
    add_dependencies(${name} translations includes)
endfunction()
