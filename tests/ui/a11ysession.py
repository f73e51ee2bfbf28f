# SPDX-License-Identifier: GPL-3.0-or-later
"""What the checks over the accessibility bus share: the bus itself, bounded waits, and ending
what they started by process id."""

import subprocess
import time

LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def wait_for(what, probe, seconds):
    """Calls probe until it gives something true, for at most seconds; returns that."""
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        found = probe()
        if found:
            return found
        time.sleep(0.1)
    raise TimeoutError(f"gave up waiting for {what}")


def bus_has(name):
    reply = subprocess.run(
        ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus",
         "/org/freedesktop/DBus", "org.freedesktop.DBus.NameHasOwner", f"string:{name}"],
        capture_output=True, text=True, timeout=5, check=False)
    return "boolean true" in reply.stdout


def start_accessibility_bus():
    """The accessibility bus on the session bus of the moment, once it answers."""
    launcher = subprocess.Popen([LAUNCHER, "--launch-immediately", "--a11y=1"],
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    try:
        wait_for("the accessibility bus", lambda: bus_has("org.a11y.Bus"), 15)
    except TimeoutError:
        end_processes(launcher)
        raise
    return launcher


def end_processes(*processes):
    """Ends each process given (None is skipped), by its id: politely, then for good."""
    for process in processes:
        if process is not None:
            process.terminate()
            try:
                process.wait(timeout=10)
            except subprocess.TimeoutExpired:
                process.kill()
                process.wait()
