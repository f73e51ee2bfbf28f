# SPDX-License-Identifier: GPL-3.0-or-later
# Shared by scripts/run and scripts/test: configure and build, and a virtual display with a tray host.
# Sourced, not run.

VELUMAR_ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"

# velumar_build DIR [CMAKE ARGS...]: configure DIR once, then build everything in it.
velumar_build() {
    local dir="$1"
    shift
    if [ ! -f "$dir/build.ninja" ]; then
        cmake -S "$VELUMAR_ROOT" -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}

VELUMAR_XVFB_PID=""
VELUMAR_TRAYER_PID=""

# velumar_start_display: starts Xvfb on a free display and trayer as its tray host; exports DISPLAY.
velumar_start_display() {
    # Xvfb picks a free display number itself and writes it once it takes connections: two runs
    # started at the same moment never share a display (and its tray host).
    local numbers
    numbers=$(mktemp)
    Xvfb -displayfd 1 -screen 0 1280x800x24 -nolisten tcp >"$numbers" 2>/dev/null &
    VELUMAR_XVFB_PID=$!
    local i
    for i in $(seq 1 300); do
        if [ "$(wc -l <"$numbers")" -ge 1 ]; then break; fi
        if ! kill -0 "$VELUMAR_XVFB_PID" 2>/dev/null; then
            echo "Xvfb did not start" >&2
            rm -f "$numbers"
            return 1
        fi
        sleep 0.1
    done
    export DISPLAY=":$(head -n 1 "$numbers")"
    rm -f "$numbers"
    if [ "$DISPLAY" = ":" ] || ! xdpyinfo >/dev/null 2>&1; then
        echo "Xvfb did not start" >&2
        return 1
    fi
    trayer --edge top --align right --widthtype pixel --width 120 --height 24 \
        --SetDockType true --transparent false >/dev/null 2>&1 &
    VELUMAR_TRAYER_PID=$!
    # The tray is ready once trayer owns the system tray selection.
    for i in $(seq 1 100); do
        if xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null 2>&1 && \
           xdotool search --classname trayer >/dev/null 2>&1; then
            break
        fi
        sleep 0.1
    done
    sleep 0.3
}

# Ends what velumar_start_display started, by process id. Their exit status (killed) is not ours.
velumar_stop_display() {
    local pid
    for pid in $VELUMAR_TRAYER_PID $VELUMAR_XVFB_PID; do
        kill "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    VELUMAR_TRAYER_PID=""
    VELUMAR_XVFB_PID=""
}

# velumar_windows_build DIR [CMAKE ARGS...]: makes the Windows tool chain when missing, then
# cross-configures DIR once with the cross-built Qt and builds everything in it. The tool chain is
# the recipe VELUMAR_WINDOWS_RECIPE chooses (scripts/windows-toolchain reads it).
velumar_windows_build() {
    local dir="$1"
    shift
    "$VELUMAR_ROOT/scripts/windows-toolchain"
    local prefix
    prefix="$("$VELUMAR_ROOT/scripts/windows-toolchain" --prefix)"
    local toolchain="$prefix/lib/cmake/Qt6/qt.toolchain.cmake"
    # A folder configured with another recipe's tool chain is configured afresh with this one.
    local fresh=()
    if [ -f "$dir/CMakeCache.txt" ] &&
        ! grep -qxF "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain" "$dir/CMakeCache.txt"; then
        echo "$dir was configured with another Windows tool chain: configuring it for $prefix"
        fresh=(--fresh)
    fi
    if [ ! -f "$dir/build.ninja" ] || [ ${#fresh[@]} -gt 0 ]; then
        # The tests run with the DLLs of the tool chain they were built with, whatever the
        # environment of a later run says. Qt's tool-chain file names the MinGW one by the path Qt
        # was built at: the prefix's own copy, for a prefix unpacked elsewhere.
        cmake "${fresh[@]}" -S "$VELUMAR_ROOT" -B "$dir" -G Ninja \
            -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
            -DQT_CHAINLOAD_TOOLCHAIN_FILE="$prefix/mingw-w64-x86_64.cmake" \
            -DCMAKE_CROSSCOMPILING_EMULATOR="$VELUMAR_ROOT/scripts/wine-run;--tool-chain;$prefix" \
            "$@"
    fi
    cmake --build "$dir" --parallel "$(nproc)"
}

# velumar_wine_start DIR: the Wine prefix of the cross build in DIR (made on first use), set up
# for tests, and a Wine server kept running while they run. Needs DISPLAY.
velumar_wine_start() {
    export WINEPREFIX="$VELUMAR_ROOT/$1/wine"
    export WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
    if [ ! -f "$WINEPREFIX/.velumar-ready" ]; then
        echo "Making the Wine prefix $WINEPREFIX"
        wineboot -i >/dev/null 2>&1 || wine wineboot -i >/dev/null 2>&1
        # Without a window manager Wine waits for each closed top-level window to be
        # unmapped: let Wine manage its windows itself.
        wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /t REG_SZ /d N /f >/dev/null 2>&1
        wineserver -w
        touch "$WINEPREFIX/.velumar-ready"
    fi
    # One server for all the tests instead of one per test, and Wine's background programs
    # (services, the desktop with its tray) started now: started by the first test, they would
    # keep its output open and ctest would wait for them.
    wineserver -p >/dev/null 2>&1 || true
    wine wineboot >/dev/null 2>&1 </dev/null || true
}

velumar_wine_stop() {
    if [ -n "${WINEPREFIX:-}" ]; then
        wineserver -k >/dev/null 2>&1 || true
    fi
}
