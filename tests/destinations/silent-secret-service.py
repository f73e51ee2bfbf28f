#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
# A secret service that never answers: it owns org.freedesktop.secrets on the session bus, notes
# each call it gets in LOG (one line per call) and replies to none. Debian's python3-dbus and
# python3-gi, hence /usr/bin.
#   silent-secret-service.py READY_FILE LOG
import sys

import dbus
import dbus.mainloop.glib
from gi.repository import GLib

ready_file, log = sys.argv[1], sys.argv[2]
dbus.mainloop.glib.DBusGMainLoop(set_as_default=True)
bus = dbus.SessionBus()


def swallow(connection, message):
    if message.get_type() == 1:  # a method call: noted, never answered
        with open(log, "a") as out:
            out.write("%s.%s\n" % (message.get_interface(), message.get_member()))
        return dbus.lowlevel.HANDLER_RESULT_HANDLED
    return dbus.lowlevel.HANDLER_RESULT_NOT_YET_HANDLED


bus.add_message_filter(swallow)
bus.request_name("org.freedesktop.secrets", dbus.bus.NAME_FLAG_DO_NOT_QUEUE)
open(ready_file, "w").close()
GLib.MainLoop().run()
