# SPDX-License-Identifier: GPL-3.0-or-later
# Windows: `cmake --install` makes a folder that runs from anywhere (the program with every DLL and
# plugin it needs beside it); `cpack` packs that folder as a portable ZIP and as an installer
# (NSIS) that installs per user, without administrator rights.

install(TARGETS Quorvel RUNTIME DESTINATION .)

# The DLLs the program loads: Qt, libxml2, the MinGW runtime and (recipe 2 of the tool chain)
# QtKeychain, from the cross-built prefix. (CMake's own dependency search matches DLL names in
# lower case, which a Linux file system does not find: the list is given here instead.)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::Core Qt6::Gui Qt6::Widgets Qt6::Network DESTINATION .)
if(TARGET Qt6Keychain::Qt6Keychain)
    install(IMPORTED_RUNTIME_ARTIFACTS qt6keychain DESTINATION .)
endif()
# The keychain module, which the program loads from beside itself when a password is asked for.
if(TARGET velumar-keychain)
    install(TARGETS velumar-keychain LIBRARY DESTINATION .)
endif()
get_target_property(VELUMAR_QT_CORE_DLL Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(VELUMAR_QT_BIN "${VELUMAR_QT_CORE_DLL}" DIRECTORY)
get_filename_component(VELUMAR_MINGW_PREFIX "${VELUMAR_QT_BIN}" DIRECTORY)
install(FILES "${VELUMAR_QT_BIN}/libxml2.dll" DESTINATION .)
install(DIRECTORY "${VELUMAR_MINGW_PREFIX}/runtime/" DESTINATION . FILES_MATCHING PATTERN "*.dll")

# Plugins Qt loads by name at run time: the windows platform, the native style, which draws the
# controls as Windows' own themed ones, and the TLS back-end. No image-format plugin: every picture
# the program shows is a PNG, which Qt Gui reads itself.
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsVistaStylePlugin DESTINATION styles)
# HTTPS: Qt Network loads its TLS back-end as a plugin, Windows' own Schannel (no OpenSSL). Only
# recipe 2 of the tool chain has it; recipe 1's Qt has no TLS.
if(TARGET Qt6::QSchannelBackendPlugin)
    install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QSchannelBackendPlugin DESTINATION tls)
endif()
install(FILES README.md DESTINATION .)
# The reference pages README links to, at the same relative place.
install(DIRECTORY docs/ DESTINATION docs FILES_MATCHING PATTERN "*.md" PATTERN "images" EXCLUDE)

# The bundled DLLs come from the tool chain with their debugging symbols, more than half of
# their size. Where the program is stripped (the packages, `cmake --install --strip`), so are they:
# the installed copies only, the tool chain's own stay as they are.
set(VELUMAR_STRIP_DLLS [[
    if(CMAKE_INSTALL_DO_STRIP)
        foreach(installed IN LISTS CMAKE_INSTALL_MANIFEST_FILES)
            if(installed MATCHES "\\.dll$")
                execute_process(COMMAND "@CMAKE_STRIP@" "$ENV{DESTDIR}${installed}"
                                COMMAND_ERROR_IS_FATAL ANY)
            endif()
        endforeach()
    endif()
]])
string(CONFIGURE "${VELUMAR_STRIP_DLLS}" VELUMAR_STRIP_DLLS @ONLY)
install(CODE "${VELUMAR_STRIP_DLLS}")

# What the DLLs beside the program are and under which licences they come, with the texts.
install(FILES packaging/windows/THIRD-PARTY-NOTICES.txt DESTINATION .)
install(DIRECTORY packaging/windows/licenses DESTINATION .)

set(CPACK_PACKAGE_NAME Velumar)
set(CPACK_PACKAGE_VENDOR "Velumar")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "sends the song on the air to an event receiver")
set(CPACK_PACKAGE_FILE_NAME "Velumar-${PROJECT_VERSION}-windows-x64")
set(CPACK_PACKAGE_INSTALL_DIRECTORY "Velumar")
set(CPACK_GENERATOR ZIP NSIS)
set(CPACK_STRIP_FILES ON)
# The installer is made from our own small script (cmake/NSIS.template.in): per user, into the
# user's own programs folder, a Start-menu entry and an uninstaller.
list(PREPEND CPACK_MODULE_PATH "${CMAKE_CURRENT_LIST_DIR}")
set(CPACK_NSIS_PACKAGE_NAME "Velumar ${PROJECT_VERSION}")
set(CPACK_NSIS_MUI_ICON "${CMAKE_CURRENT_SOURCE_DIR}/resources/icons/quorvel.ico")
# Its own texts in each language it speaks, beside the template.
set(CPACK_VELUMAR_NSIS_STRINGS "${CMAKE_CURRENT_LIST_DIR}/NSIS.strings.nsh")
# The installer's own version information takes four numbers.
set(VELUMAR_VERSION_PARTS ${PROJECT_VERSION_MAJOR} ${PROJECT_VERSION_MINOR}
    ${PROJECT_VERSION_PATCH} ${PROJECT_VERSION_TWEAK} 0 0 0)
list(SUBLIST VELUMAR_VERSION_PARTS 0 4 VELUMAR_VERSION_PARTS)
list(JOIN VELUMAR_VERSION_PARTS "." CPACK_VELUMAR_VERSION_QUAD)
set(CPACK_VELUMAR_COPYRIGHT "Copyright 2026 Velumar developers")
# The smallest installer; the suite's check packs with zlib, in a quarter of the time.
set(CPACK_VELUMAR_NSIS_COMPRESSOR "/SOLID lzma")
include(CPack)

# The suite packs the cross build and tries both packages under Wine (tests/packaging/): a
# stand-in holds the mutex a running program holds, to see the installer and the uninstaller
# refuse to touch its files.
if(BUILD_TESTING AND CMAKE_CROSSCOMPILING_EMULATOR)
    find_program(VELUMAR_MAKENSIS makensis)
    find_program(VELUMAR_WINE wine)
    add_executable(velumar_running_stand_in tests/helpers/RunningStandIn_windows.cpp)
    target_link_libraries(velumar_running_stand_in PRIVATE shell32 user32)
    # It runs beside the unpacked packages, where no MinGW runtime DLLs are on the path.
    target_link_options(velumar_running_stand_in PRIVATE -static)
    if(VELUMAR_MAKENSIS AND VELUMAR_WINE)
        add_test(NAME windows_packages
                 COMMAND ${CMAKE_CURRENT_SOURCE_DIR}/tests/packaging/check-windows-packages
                         ${CMAKE_CPACK_COMMAND} ${CMAKE_BINARY_DIR}/CPackConfig.cmake
                         ${CMAKE_BINARY_DIR}/windows-packages
                         $<TARGET_FILE:velumar_running_stand_in> ${PROJECT_VERSION}
                         ${CMAKE_OBJDUMP} ${VELUMAR_MINGW_PREFIX})
        # Alone: the unpacked program shows its window on the display the window tests use.
        set_tests_properties(windows_packages PROPERTIES LABELS packaging TIMEOUT 600
                             RUN_SERIAL TRUE)
    endif()
endif()
