# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a systemd user unit with systemd-analyze, as a user manager would load it.
#   cmake -D SYSTEMD_ANALYZE=... -D UNIT=<unit file> -D MAN_PAGE=<page it names>
#         -D WORK_DIR=<scratch folder> -P VerifyUnit.cmake
# systemd-analyze reports unknown keys and values it cannot parse, yet exits with 0: any output
# fails the check. A user manager needs a runtime folder, and the check of Documentation= runs
# man on the page, which is not installed yet: both come from WORK_DIR.
file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}/runtime" "${WORK_DIR}/man/man1")
file(CHMOD "${WORK_DIR}/runtime" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE)
file(COPY "${MAN_PAGE}" DESTINATION "${WORK_DIR}/man/man1")
execute_process(
    COMMAND "${CMAKE_COMMAND}" -E env "XDG_RUNTIME_DIR=${WORK_DIR}/runtime"
            "MANPATH=${WORK_DIR}/man" "${SYSTEMD_ANALYZE}" --user verify "${UNIT}"
    RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(NOT result EQUAL 0 OR NOT output STREQUAL "")
    message(FATAL_ERROR "systemd-analyze verify ${UNIT} (exit ${result}):\n${output}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
