# Run by cpack once the package is made. A package whose Depends do not name the SDL2 libraries that the game links
# would install and then fail to start on a machine without them, so it is removed: cpack goes on after an error here,
# and fails only when it finds no package to hand over.
foreach(package IN LISTS CPACK_PACKAGE_FILES)
    execute_process(COMMAND dpkg-deb --field ${package} Depends OUTPUT_VARIABLE depends OUTPUT_STRIP_TRAILING_WHITESPACE)
    foreach(library libsdl2-2.0-0 libsdl2-image-2.0-0 libsdl2-mixer-2.0-0)
        if(NOT ", ${depends}," MATCHES ", ${library}[ ,]")
            file(REMOVE ${package})
            cmake_path(GET package FILENAME name)
            message(FATAL_ERROR "${name} does not depend on ${library} (its Depends: ${depends}): dpkg-shlibdeps did "
                                "not name the libraries that the game links, so the package is removed")
        endif()
    endforeach()
endforeach()
