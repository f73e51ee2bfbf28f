# =================================================================================================
# Installing and packaging
# -------------------------------------------------------------------------------------------------
# `cmake --install` puts the program into bin/, its icon into the hicolor theme and a desktop
# entry into share/applications; `cpack -G DEB` packs the same files for Debian. The program keeps
# its settings beside its executable, so an installed copy reads its settings from bin/ and cannot
# save there unless the user may write that folder (README, "Installing").
# =================================================================================================
include(GNUInstallDirs)

install(TARGETS Quorvel RUNTIME DESTINATION ${CMAKE_INSTALL_BINDIR})
foreach(size IN ITEMS 16 32 48)
    install(FILES resources/icons/quorvel-${size}.png
            DESTINATION ${CMAKE_INSTALL_DATADIR}/icons/hicolor/${size}x${size}/apps
            RENAME quorvel.png)
endforeach()
install(FILES packaging/quorvel.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
install(FILES README.md DESTINATION ${CMAKE_INSTALL_DATADIR}/doc/velumar)

# Desktops ignore an entry they cannot parse, silently: check it with the suite.
find_program(VELUMAR_DESKTOP_FILE_VALIDATE desktop-file-validate)
if(BUILD_TESTING AND VELUMAR_DESKTOP_FILE_VALIDATE)
    add_test(NAME desktop_entry COMMAND ${VELUMAR_DESKTOP_FILE_VALIDATE}
             ${CMAKE_CURRENT_SOURCE_DIR}/packaging/quorvel.desktop)
    set_tests_properties(desktop_entry PROPERTIES LABELS packaging)
endif()

set(CPACK_PACKAGE_NAME velumar)
set(CPACK_PACKAGE_VENDOR "Velumar")
set(CPACK_PACKAGE_CONTACT "Velumar maintainers <velumar@localhost>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sends the song on the air to an event receiver")
string(CONCAT CPACK_PACKAGE_DESCRIPTION
    "Velumar watches the current song file that a radio playout program keeps up to date and "
    "sends each new title to an event receiver as an HTTP GET request. One small window holds "
    "the receiver's address and the file's path; a tray icon keeps it at hand.")
set(CPACK_STRIP_FILES ON)
if(UNIX AND NOT APPLE)
    set(CPACK_GENERATOR DEB)
else()
    set(CPACK_GENERATOR ZIP)
endif()

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION sound)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# dpkg-shlibdeps finds the libraries the program links (Qt Widgets, Network, Gui, Core, libxml2)
# with their versions; without it they are named by hand. The X11 platform plugin and the JPEG
# plugin come with libqt6gui6. The window is laid out for Tahoma's width: Liberation Sans is the
# nearest free font.
find_program(VELUMAR_DPKG_SHLIBDEPS dpkg-shlibdeps)
if(VELUMAR_DPKG_SHLIBDEPS)
    set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
    set(VELUMAR_LIBRARY_DEPENDS "")
else()
    set(VELUMAR_LIBRARY_DEPENDS "libqt6widgets6 (>= 6.4), libqt6network6 (>= 6.4), \
libqt6gui6 (>= 6.4), libqt6core6 (>= 6.4), libxml2 (>= 2.9), ")
endif()
set(CPACK_DEBIAN_PACKAGE_DEPENDS "${VELUMAR_LIBRARY_DEPENDS}fonts-liberation2 | fonts-liberation")
include(CPack)
