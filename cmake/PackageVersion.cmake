# Read by cpack as it makes a package. Each package is a later version than the last (1.0.0+20261229.143005, the UTC
# time it was made, or SOURCE_DATE_EPOCH's), so that a package rebuilt from a changed tree installs over the old one.
string(TIMESTAMP made "%Y%m%d.%H%M%S" UTC)
set(CPACK_DEBIAN_PACKAGE_VERSION "${CPACK_PACKAGE_VERSION}+${made}")

# The libraries that the package depends on are found by dpkg-shlibdeps (of dpkg-dev), which needs file: without them
# CPack would make a package that names none.
cmake_policy(SET CMP0109 NEW)
foreach(tool dpkg-shlibdeps file)
    find_program(found_${tool} ${tool} NO_CACHE)
    if(NOT found_${tool})
        message(FATAL_ERROR "${tool} is missing, and without it the package would not name the libraries that it needs; "
                            "scripts/build package installs it (sudo apt-get install dpkg-dev file)")
    endif()
endforeach()
