# SPDX-License-Identifier: GPL-3.0-or-later
# =================================================================================================
# Installing and packaging
# -------------------------------------------------------------------------------------------------
# `cmake --install` puts the program and the service into bin/, the service's systemd user unit
# into lib/systemd/user, the icon into the hicolor theme, a desktop entry into
# share/applications and the documentation into share/doc/velumar and share/man;
# `cpack -G DEB` packs the same files for Debian. An installed copy, whose users may not create
# files in bin/, keeps each user's settings in that user's own configuration folder (README,
# "Settings").
# =================================================================================================
include(GNUInstallDirs)

install(TARGETS Quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
# The keychain module in a private folder the programs find from bin/ (lib/velumar, not the
# multiarch folder, which an installed copy under another prefix does not have).
if(TARGET velumar-keychain)
    install(TARGETS velumar-keychain LIBRARY DESTINATION lib/velumar)
endif()
foreach(size IN ITEMS 16 32 48)
    install(FILES resources/icons/quorvel-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quorvel.png)
endforeach()
install(FILES packaging/quorvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velumar)
# The reference pages README links to, at the same relative place.
install(DIRECTORY docs/ DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velumar/docs
        FILES_MATCHING PATTERN "*.md" PATTERN "images" EXCLUDE)

# Debian's layout for the rest of the documentation: the copyright file as it is, the changelog
# and the manual page compressed with gzip -9n (no name, no time stamp), as lintian expects.
if(UNIX AND NOT APPLE)
    find_program(VELUMAR_GZIP gzip REQUIRED)
    set(VELUMAR_GZIPPED_DOCS "")
    foreach(document IN ITEMS changelog Quorvel.1 velumar-service.1)
        set(source ${CMAKE_CURRENT_SOURCE_DIR}/packaging/${document})
        set(plain ${CMAKE_CURRENT_BINARY_DIR}/packaging/${document})
        add_custom_command(OUTPUT ${plain}.gz
            COMMAND ${CMAKE_COMMAND} -E copy ${source} ${plain}
            COMMAND ${VELUMAR_GZIP} -9nf ${plain}
            DEPENDS ${source}
            VERBATIM)
        list(APPEND VELUMAR_GZIPPED_DOCS ${plain}.gz)
    endforeach()
    add_custom_target(velumar_gzipped_docs ALL DEPENDS ${VELUMAR_GZIPPED_DOCS})
    install(FILES packaging/copyright ${CMAKE_CURRENT_BINARY_DIR}/packaging/changelog.gz
            DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velumar)
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/Quorvel.1.gz
                  ${CMAKE_CURRENT_BINARY_DIR}/packaging/velumar-service.1.gz
            DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

    # The service and its systemd user unit, which the package does not enable (README says how).
    # The unit names the program by the path it is installed at, known only when installing: cpack
    # installs into /usr, whatever the build was configured with.
    install(TARGETS velumar-service RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
    install(CODE "
        set(VELUMAR_SERVICE_PROGRAM \"\${CMAKE_INSTALL_PREFIX}/${CMAKE_INSTALL_BINDIR}/velumar-service\")
        configure_file(\"${CMAKE_CURRENT_SOURCE_DIR}/packaging/velumar.service.in\"
                       \"${CMAKE_CURRENT_BINARY_DIR}/packaging/installed/velumar.service\" @ONLY)")
    install(FILES ${CMAKE_CURRENT_BINARY_DIR}/packaging/installed/velumar.service
            DESTINATION lib/systemd/user)

    # The package's version comes from project(); its changelog must have an entry for it.
    file(STRINGS packaging/changelog VELUMAR_CHANGELOG_TOP LIMIT_COUNT 1)
    string(REGEX REPLACE "^velumar \\(([^)]*)\\).*" "\\1" VELUMAR_CHANGELOG_VERSION
           "${VELUMAR_CHANGELOG_TOP}")
    if(NOT VELUMAR_CHANGELOG_VERSION STREQUAL PROJECT_VERSION)
        message(FATAL_ERROR "packaging/changelog: the latest entry is for "
                "\"${VELUMAR_CHANGELOG_VERSION}\", the project is version ${PROJECT_VERSION}: "
                "add an entry for ${PROJECT_VERSION} at the top.")
    endif()
endif()

# Desktops ignore an entry they cannot parse, silently: check it with the suite.
find_program(VELUMAR_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(BUILD_TESTING AND VELUMAR_DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry COMMAND ${VELUMAR_DESKTOP_FILE_VALIDATE}
             ${CMAKE_CURRENT_SOURCE_DIR}/packaging/quorvel.desktop)
    set_tests_properties(desktop_entry PROPERTIES LABELS packaging)
endif()

# The unit as a user manager loads it, here naming the service of this build folder.
find_program(VELUMAR_SYSTEMD_ANALYZE systemd-analyze)
if(BUILD_TESTING AND VELUMAR_SYSTEMD_ANALYZE AND UNIX AND NOT APPLE)
    set(VELUMAR_SERVICE_PROGRAM $<TARGET_FILE:velumar-service>)
    configure_file(packaging/velumar.service.in
                   ${CMAKE_CURRENT_BINARY_DIR}/packaging/velumar.service.unresolved @ONLY)
    file(GENERATE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/velumar.service
         INPUT ${CMAKE_CURRENT_BINARY_DIR}/packaging/velumar.service.unresolved)
    add_test(NAME systemd_unit COMMAND ${CMAKE_COMMAND}
             -D SYSTEMD_ANALYZE=${VELUMAR_SYSTEMD_ANALYZE}
             -D UNIT=${CMAKE_CURRENT_BINARY_DIR}/packaging/velumar.service
             -D MAN_PAGE=${CMAKE_CURRENT_SOURCE_DIR}/packaging/velumar-service.1
             -D WORK_DIR=${CMAKE_CURRENT_BINARY_DIR}/systemd-unit
             -P ${CMAKE_CURRENT_LIST_DIR}/VerifyUnit.cmake)
    set_tests_properties(systemd_unit PROPERTIES LABELS packaging)
    # The same unit run by a real systemd user manager, with the files where a station keeps them.
    # Skipped (77) where no user manager can run.
    add_test(NAME systemd_user_manager
             COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/service/check-systemd-unit
                     ${CMAKE_CURRENT_BINARY_DIR}/packaging/velumar.service
                     $<TARGET_FILE:velumar-receiver>)
    set_tests_properties(systemd_user_manager PROPERTIES LABELS "packaging;service" TIMEOUT 300
                         SKIP_RETURN_CODE 77)
endif()

# The package as this build folder packs it, checked by Debian's package checker. cpack writes
# into a folder of its own, so the build folder stays as the other tests expect it. A sanitizer
# build packs the same files, so it is checked once, in the normal build.
find_program(VELUMAR_LINTIAN lintian)
if(BUILD_TESTING AND VELUMAR_LINTIAN AND UNIX AND NOT APPLE AND NOT VELUMAR_SANITIZE)
    add_test(NAME lintian COMMAND ${CMAKE_COMMAND}
             -D CPACK=${CMAKE_CPACK_COMMAND}
             -D LINTIAN=${VELUMAR_LINTIAN}
             -D CONFIG=${CMAKE_CURRENT_BINARY_DIR}/CPackConfig.cmake
             -D PACKAGE_DIR=${CMAKE_CURRENT_BINARY_DIR}/lintian-package
             -P ${CMAKE_CURRENT_LIST_DIR}/LintPackage.cmake)
    set_tests_properties(lintian PROPERTIES LABELS packaging TIMEOUT 300)
endif()

# The Maintainer field of the Debian package. Whoever builds packages for others sets their own.
set(VELUMAR_PACKAGE_MAINTAINER "Velumar maintainers <maintainers@velumar.example>" CACHE STRING
    "Maintainer of the Debian package, as \"Name <address>\"")
if(NOT VELUMAR_PACKAGE_MAINTAINER MATCHES "^[^<>@]+ <[^<>@ ]+@[^<>@ ]+\\.[^<>@ ]+>$")
    message(FATAL_ERROR "VELUMAR_PACKAGE_MAINTAINER must read \"Name <user@host.domain>\", "
            "not \"${VELUMAR_PACKAGE_MAINTAINER}\"")
endif()

set(CPACK_PACKAGE_NAME velumar)
set(CPACK_PACKAGE_VENDOR "Velumar")
set(CPACK_PACKAGE_CONTACT "${VELUMAR_PACKAGE_MAINTAINER}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sends the song on the air to an event receiver")
# Wrapped by hand: the Debian control file keeps the lines as they are, and lintian wants them
# within 80 columns. An empty line starts a paragraph.
set(CPACK_PACKAGE_DESCRIPTION [=[
Velumar runs on the on-air computer of a radio station. The playout program
keeps a plain text file up to date with the song on the air; Velumar polls
that file once a second and, each time the song changes, sends its title to
an event receiver (any HTTP server) as a GET request with a query string.
The DJ can also send a short message by hand.

One small window holds the receiver's host and port, the song file's path and
a status line with a coloured lamp that shows the receiver's answer; a tray
icon keeps the program at hand while the window is hidden. The settings are
kept in an XML file.

velumar-service does the same without a window, for a server without a
desktop: a systemd user unit, velumar.service, not enabled by the package.]=])
set(CPACK_STRIP_FILES ON)
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
else()
    set(CPACK_GENERATOR ZIP)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links (Qt Widgets, Network, Gui, Core, libxml2,
# QtKeychain) with their versions; without it they are named by hand. The X11 platform plugin
# comes with libqt6gui6, Qt Network's OpenSSL TLS back-end with libqt6network6
# (which depends on the libssl3 the back-end loads). The window is laid out for Tahoma's width:
# Liberation Sans is the nearest free font.
find_program(VELUMAR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VELUMAR_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(VELUMAR_LIBRARY_DEPENDS "")
else()
    set(VELUMAR_LIBRARY_DEPENDS "libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4), \
libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libxml2 (>= 2.9), libqt6keychain1 (>= 0.13), ")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VELUMAR_LIBRARY_DEPENDS}fonts-liberation2 | fonts-liberation")
include(CPack)
