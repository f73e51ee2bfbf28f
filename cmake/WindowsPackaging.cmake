# Windows: `cmake --install` makes a folder that runs from anywhere (the program with every DLL and
# plugin it needs beside it); `cpack` packs that folder as a portable ZIP and as an installer
# (NSIS) that installs per user, without administrator rights.

install(TARGETS Quorvel RUNTIME_DEPENDENCY_SET velumar_runtime RUNTIME DESTINATION .)

# The DLLs the program loads, found by reading the executables' imports with the cross objdump:
# Qt, libxml2 and the MinGW runtime. Windows' own DLLs stay out.
set(CMAKE_GET_RUNTIME_DEPENDENCIES_PLATFORM "windows+pe")
set(CMAKE_GET_RUNTIME_DEPENDENCIES_TOOL "objdump")
find_program(VELUMAR_OBJDUMP NAMES x86_64-w64-mingw32-objdump objdump REQUIRED)
set(CMAKE_GET_RUNTIME_DEPENDENCIES_COMMAND "${VELUMAR_OBJDUMP}")
get_target_property(VELUMAR_QT_CORE_DLL Qt6::Core IMPORTED_LOCATION_RELEASE)
get_filename_component(VELUMAR_QT_BIN "${VELUMAR_QT_CORE_DLL}" DIRECTORY)
get_filename_component(VELUMAR_MINGW_PREFIX "${VELUMAR_QT_BIN}" DIRECTORY)
install(RUNTIME_DEPENDENCY_SET velumar_runtime
    DESTINATION .
    PRE_INCLUDE_REGEXES "^[Qq]t6" "^libxml2" "^libstdc\\+\\+" "^libgcc" "^libwinpthread"
    PRE_EXCLUDE_REGEXES ".*"
    DIRECTORIES "${VELUMAR_QT_BIN}" "${VELUMAR_MINGW_PREFIX}/runtime")

# Plugins Qt loads by name at run time: the windows platform and the JPEG reader (About box).
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QWindowsIntegrationPlugin DESTINATION platforms)
install(IMPORTED_RUNTIME_ARTIFACTS Qt6::QJpegPlugin DESTINATION imageformats)
install(FILES README.md DESTINATION .)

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
include(CPack)
