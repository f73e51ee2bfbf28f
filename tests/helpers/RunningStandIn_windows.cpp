// SPDX-License-Identifier: GPL-3.0-or-later
// Stands in for a running Velumar in the installer's checks: holds the mutex that a running
// program holds for its settings file, for the given number of seconds or until it is ended.
//   velumar_running_stand_in SETTINGS_FILE SECONDS
// SETTINGS_FILE may name environment variables (%LOCALAPPDATA%\Velumar\Quorvel.xml). The name is
// "Local\Velumar-" and the file's full path, lower case, every "\" turned into "/". Prints
// "holding <name>" once the mutex is held.
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

std::wstring mutexName(const wchar_t* settingsFile) {
    wchar_t expanded[MAX_PATH * 2];
    if (ExpandEnvironmentStringsW(settingsFile, expanded, MAX_PATH * 2) == 0) {
        return {};
    }
    wchar_t full[MAX_PATH * 2];
    if (GetFullPathNameW(expanded, MAX_PATH * 2, full, nullptr) == 0) {
        return {};
    }
    CharLowerW(full);
    std::wstring name = L"Local\\Velumar-";
    for (const wchar_t* c = full; *c != L'\0'; ++c) {
        name += *c == L'\\' ? L'/' : *c;
    }
    return name;
}

} // namespace

int main() {
    int argc = 0;
    wchar_t** argv = CommandLineToArgvW(GetCommandLineW(), &argc);
    if (argv == nullptr || argc != 3) {
        std::fprintf(stderr, "usage: velumar_running_stand_in SETTINGS_FILE SECONDS\n");
        return 2;
    }
    const std::wstring name = mutexName(argv[1]);
    const DWORD seconds = static_cast<DWORD>(_wtoi(argv[2]));
    HANDLE mutex = name.empty() ? nullptr : CreateMutexW(nullptr, FALSE, name.c_str());
    if (mutex == nullptr) {
        std::fprintf(stderr, "cannot hold the mutex for %ls: error %lu\n", argv[1], GetLastError());
        return 1;
    }
    std::printf("holding %ls\n", name.c_str());
    std::fflush(stdout);
    Sleep(seconds * 1000);
    CloseHandle(mutex);
    LocalFree(argv);
    return 0;
}
