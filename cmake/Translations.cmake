# Checks the catalogs against the source and merges them into locale/<language>/LC_MESSAGES/tefo.mo. While a
# line warns, each build checks again.
file(GLOB_RECURSE worded CONFIGURE_DEPENDS src/*.cpp src/*.h po/*.po)
add_custom_command(
    OUTPUT locale/checked
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/compile-po ${PROJECT_BINARY_DIR}/locale ${PROJECT_BINARY_DIR}/locale/checked
    DEPENDS ${worded} scripts/compile-po scripts/po-common scripts/po-entries.awk
    COMMENT "Checking and merging the translations")
add_custom_target(translations DEPENDS locale/checked)
