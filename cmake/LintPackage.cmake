# SPDX-License-Identifier: GPL-3.0-or-later
# Packs a build folder's Debian package into a folder of its own and runs lintian on it.
#   cmake -D CPACK=... -D LINTIAN=... -D CONFIG=<build>/CPackConfig.cmake -D PACKAGE_DIR=...
#         -P LintPackage.cmake
# Fails when cpack fails or lintian reports an error; lintian's warnings are printed. The folder
# is removed after a pass and kept after a failure, to look at the package.
file(REMOVE_RECURSE "${PACKAGE_DIR}")
execute_process(COMMAND "${CPACK}" -G DEB --config "${CONFIG}" -B "${PACKAGE_DIR}"
                RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "cpack failed:\n${output}")
endif()

file(GLOB package "${PACKAGE_DIR}/*.deb")
list(LENGTH package count)
if(NOT count EQUAL 1)
    message(FATAL_ERROR "cpack made ${count} packages in ${PACKAGE_DIR}, expected one:\n${output}")
endif()

execute_process(COMMAND "${LINTIAN}" --fail-on error "${package}" RESULT_VARIABLE result)
if(NOT result EQUAL 0)
    message(FATAL_ERROR "lintian reports errors in ${package}")
endif()
file(REMOVE_RECURSE "${PACKAGE_DIR}")
