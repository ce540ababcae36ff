# Read by cpack as it makes a package. Each package is a later version than the last (1.0.0+20261229.143005, the UTC
# time it was made, or SOURCE_DATE_EPOCH's), so that a package rebuilt from a changed tree installs over the old one.
string(TIMESTAMP made "%Y%m%d.%H%M%S" UTC)
set(CPACK_DEBIAN_PACKAGE_VERSION "${CPACK_PACKAGE_VERSION}+${made}")
