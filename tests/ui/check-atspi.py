# SPDX-License-Identifier: GPL-3.0-or-later
"""The program's window as Orca gets it over AT-SPI: the names of the fields and buttons, the
status line's text with the lamp in words, and the announcement of a new report.

Runs inside a session bus of its own (check-atspi); starts the accessibility bus and the program
given, and ends both. Every wait is bounded. Exit status 0 when everything was as expected.
"""

import os
import subprocess
import sys

from a11ysession import end_processes, start_accessibility_bus, wait_for


def descendants(node):
    for i in range(node.childCount):
        child = node.getChildAtIndex(i)
        if child is not None:
            yield child
            yield from descendants(child)


def check(failures, what, actual, expected):
    if actual != expected:
        failures.append(f"{what}: heard {actual!r}, expected {expected!r}")


def read_window(pyatspi, pid):
    def window():
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.get_process_id() == pid:
                for frame in app:
                    if frame is not None and frame.name == "Velumar 1.0":
                        return frame
        return None

    return wait_for("the program's window on the accessibility bus", window, 30)


def main():
    program = sys.argv[1]
    launcher = start_accessibility_bus()
    app = None
    try:
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        app = subprocess.Popen([program], env=env, cwd=os.path.dirname(program))
        # Imported only now: it looks for the accessibility bus when it is loaded.
        import pyatspi
        from gi.repository import GLib

        frame = read_window(pyatspi, app.pid)
        failures = []
        nodes = list(descendants(frame))

        def named(role, name):
            return [n for n in nodes if n.getRoleName() == role and n.name == name]

        for name in ["Host", "Port", "Path", "DJ message", "Current song text"]:
            check(failures, f"text field {name!r}", len(named("text", name)), 1)
        for name in ["Browse", "Send", "Start Auto Update", "Test Adaptor"]:
            check(failures, f"button {name!r}", len(named("push button", name)), 1)
        for name in ["Velumar", "DJ Send Message", "'CurrentSong.txt' File", "Current Song Text"]:
            check(failures, f"group {name!r}", len(named("panel", name)), 1)
        for field, label in [("Host", "Host:"), ("Port", "Port:"), ("Path", "Path:")]:
            for node in named("text", field):
                labels = [target.name
                          for relation in node.getRelationSet()
                          if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY
                          for target in (relation.getTarget(i)
                                         for i in range(relation.getNTargets()))]
                # Qt names the enclosing group too, after the label.
                check(failures, f"label of {field!r}", labels[:1], [label])

        bars = [n for n in nodes if n.getRoleName() == "status bar"]
        check(failures, "status bars", len(bars), 1)
        if bars:
            # Nothing reported yet: the grey lamp and no text.
            check(failures, "status line at start", bars[0].name, "neutral")

            # Test with every field empty: the status line reports the missing host, and a
            # screen reader that follows the status bar is told so.
            heard = []

            def on_name(event):
                if event.source.getRoleName() == "status bar":
                    heard.append(event.source.name)
                    pyatspi.Registry.stop()

            def give_up():
                pyatspi.Registry.stop()
                return False

            pyatspi.Registry.registerEventListener(
                on_name, "object:property-change:accessible-name")
            test = named("push button", "Test Adaptor")[0]
            test.queryAction().doAction(0)
            GLib.timeout_add_seconds(15, give_up)
            pyatspi.Registry.start()
            pyatspi.Registry.deregisterEventListener(
                on_name, "object:property-change:accessible-name")
            expected = "error, ERROR: Invalid Host Name!"
            check(failures, "announced report", heard[:1], [expected])
            check(failures, "status line after the report", bars[0].name, expected)

        for failure in failures:
            print("FAIL:", failure)
        if failures:
            print("What was read:")
            for node in nodes:
                print(f"  {node.getRoleName()}: {node.name!r}")
        if not failures:
            print(f"The window read over AT-SPI as expected ({len(nodes)} objects).")
        return 1 if failures else 0
    finally:
        end_processes(app, launcher)


if __name__ == "__main__":
    sys.exit(main())
