# SPDX-License-Identifier: GPL-3.0-or-later
"""Drives the real program while Orca listens, and reads what Orca said from its debug file.

Runs inside a session bus of its own (check-orca); starts the accessibility bus, Orca, a receiver
and the program, and ends them all by process id. Every wait is bounded. Exit status 0 when Orca
said what a presenter must hear, in the language the program speaks (the first argument after the
program; English by default), and nothing for routine success.
"""

import datetime
import os
import re
import socket
import subprocess
import sys
import threading
import time

from a11ysession import end_processes, start_accessibility_bus, wait_for


class Receiver:
    """An event receiver on 127.0.0.1 that answers every request with the reply of the moment."""

    def __init__(self):
        self.reply = "OK"
        self.titles = []
        # Bound at once, so the port is known; a connection is refused until it listens.
        self.server = socket.socket()
        self.server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
        self.server.bind(("127.0.0.1", 0))
        self.port = self.server.getsockname()[1]

    def listen(self):
        self.server.listen()
        threading.Thread(target=self._serve, daemon=True).start()

    def _serve(self):
        while True:
            try:
                conn, _ = self.server.accept()
            except OSError:
                return  # closed
            with conn:
                conn.settimeout(5)
                request = b""
                try:
                    while b"\r\n\r\n" not in request:
                        chunk = conn.recv(4096)
                        if not chunk:
                            break
                        request += chunk
                    line = request.split(b"\r\n", 1)[0].decode("latin-1")
                    match = re.match(r"GET /\?title=(.*)&songtype=", line)
                    if match:
                        self.titles.append(match.group(1))
                    body = self.reply.encode()
                    conn.sendall(b"HTTP/1.1 200 OK\r\nContent-Length: %d\r\n\r\n%s"
                                 % (len(body), body))
                except OSError:
                    pass

    def close(self):
        self.server.shutdown(socket.SHUT_RDWR)
        self.server.close()


class Orca:
    """Orca on this display and bus, speaking into its debug file. Orca writes that file through
    a buffer, so it is read once Orca has ended; each phrase carries the time it was spoken."""

    def __init__(self, folder):
        self.debug = os.path.join(folder, "orca.debug")
        self.process = subprocess.Popen(
            ["orca", "--replace", "--user-prefs", os.path.join(folder, "orca-prefs"),
             "--debug-file", self.debug],
            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)

    def started(self):
        return os.path.exists(self.debug) and os.path.getsize(self.debug) > 0

    def spoken(self):
        """(time, phrase) for every phrase, the time as "HH:MM:SS.ffffff"."""
        with open(self.debug, encoding="utf-8", errors="replace") as log:
            return [(m.group(1), m.group(2)) for m in map(SPOKEN.search, log) if m]


# What must be heard at each step, in each language tried: the program's own words (the field's
# name, the lamp's word and the status line) in that language; the receiver's reply as it came.
HEARD = {
    "en": {
        "no receiver at the auto start, focus on Start": "error, ERROR: Connection failed!",
        "Tab": "Test Adaptor",
        "Tab again": "Host",
        "declined at the auto start's retry, focus in Host": "error, Busy",
        "started": "OK, Waiting for current song change",
        "declined, focus on Stop": "error, Busy",
        "no receiver, focus on Stop": "error, ERROR: Connection failed!",
        "Shift+Tab to the song's text": "Current song text",
    },
    "de": {
        "no receiver at the auto start, focus on Start": "Fehler, FEHLER: Verbindung fehlgeschlagen!",
        "Tab": "Adapter testen",
        "Tab again": "Host",
        "declined at the auto start's retry, focus in Host": "Fehler, Busy",
        "started": "OK, Warte auf den nächsten Titelwechsel",
        "declined, focus on Stop": "Fehler, Busy",
        "no receiver, focus on Stop": "Fehler, FEHLER: Verbindung fehlgeschlagen!",
        "Shift+Tab to the song's text": "Text des aktuellen Titels",
    },
}

# The phrase, then the voice it is spoken with ({...}), if any.
SPOKEN = re.compile(r"^(\d\d:\d\d:\d\d\.\d+) - SPEECH OUTPUT: '(.*)'\s*(\{.*\})?\s*$")


def now():
    return datetime.datetime.now().strftime("%H:%M:%S.%f")


def xdotool(*args):
    return subprocess.run(["xdotool", *args], capture_output=True, text=True, timeout=10,
                          check=False).stdout.strip()


def main():
    program = sys.argv[1]
    expected = HEARD[sys.argv[2] if len(sys.argv) > 2 and sys.argv[2] else "en"]
    folder = os.path.dirname(program)
    song = os.path.join(folder, "CurrentSong.txt")
    with open(song, "w", encoding="utf-8") as f:
        f.write("Nina Vale - Harbour Lights\n")
    receiver = Receiver()
    name = os.path.splitext(os.path.basename(program))[0]
    with open(os.path.join(folder, name + ".xml"), "w", encoding="utf-8") as f:
        f.write('<Configuration><Adaptors AdaptorType="1" AutoStart="1"/>'
                f'<Adaptor1 Host="http://127.0.0.1" Port="{receiver.port}" Interval="1000"/>'
                f'<CurrentSong TextFile="{song}"/></Configuration>')

    def new_song(title):
        with open(song, "w", encoding="utf-8") as f:
            f.write(title + "\n")

    launcher = start_accessibility_bus()
    orca = None
    app = None
    steps = []  # (time, step) in order
    failures = []
    try:
        orca = Orca(folder)
        wait_for("Orca to start", orca.started, 30)
        time.sleep(4)

        # The auto start finds no receiver; the focus is on the Start button.
        steps.append((now(), "no receiver at the auto start, focus on Start"))
        env = dict(os.environ, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1")
        app = subprocess.Popen([program], env=env, cwd=folder)
        window = wait_for("the program's window", lambda: xdotool(
            "search", "--onlyvisible", "--name", "^Velumar 1.0$"), 30).split()[0]
        xdotool("windowfocus", "--sync", window)
        time.sleep(3)
        # Tab to the Host field: the names are spoken.
        for step in ("Tab", "Tab again"):
            steps.append((now(), step))
            xdotool("key", "Tab")
            time.sleep(1.5)
        # The auto start tries again 10 s after its first attempt and finds a receiver that
        # declines; the focus is in the Host field.
        steps.append((now(), "declined at the auto start's retry, focus in Host"))
        receiver.reply = "Busy"
        receiver.listen()
        wait_for("the retry at the receiver", lambda: receiver.titles, 30)
        time.sleep(3)

        # Started by hand with a new song; the receiver takes it.
        receiver.reply = "OK"
        new_song("Ada Reyes - Coracao")
        time.sleep(1.5)
        steps.append((now(), "started"))
        xdotool("key", "shift+Tab", "shift+Tab", "space")
        wait_for("the start's test at the receiver",
                 lambda: "Ada Reyes - Coracao" in receiver.titles, 10)
        time.sleep(3)

        def song_reaches_receiver(step, title, settle):
            steps.append((now(), step))
            new_song(title)
            wait_for(f"{title!r} at the receiver", lambda: title in receiver.titles, 10)
            time.sleep(settle)

        song_reaches_receiver("routine success", "The Low Tides - Northern Line", 3)
        # The playout program writes the same song again: nothing goes out, nothing fails.
        steps.append((now(), "same song again"))
        new_song("The Low Tides - Northern Line")
        time.sleep(3)
        receiver.reply = "Busy"
        song_reaches_receiver("declined, focus on Stop", "Kai Moreno - Lanterns", 3)
        steps.append((now(), "no receiver, focus on Stop"))
        receiver.close()
        new_song("Mira Holt - Paper Boats")
        time.sleep(4)
        # Stopped, the fields take the focus again: back from the first control to the last, the
        # song's text, a field the steps above did not name.
        steps.append((now(), "stopped"))
        xdotool("key", "space")
        time.sleep(2)
        steps.append((now(), "Shift+Tab to the song's text"))
        xdotool("key", "shift+Tab")
        time.sleep(1.5)
        steps.append((now(), "end"))
    except TimeoutError as e:
        failures.append(str(e))
    finally:
        end_processes(app, orca.process if orca else None, launcher)

    heard = {step: [] for _, step in steps}
    phrases = orca.spoken() if orca and orca.started() else []
    print("Orca said:")
    for when, phrase in phrases:
        step = next((s for t, s in reversed(steps) if t <= when), None)
        if step:
            heard[step].append(phrase)
        print(f"  {when} [{step or 'before the program'}] {phrase}")

    def expect(step, words):
        if not any(words in phrase for phrase in heard.get(step, [])):
            failures.append(f"{step}: expected {words!r}, heard {heard.get(step)}")

    if not failures:
        for step, words in expected.items():
            expect(step, words)
        for quiet in ("routine success", "same song again"):
            if heard[quiet]:
                failures.append(f"{quiet} was spoken: {heard[quiet]}")
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
