"""Prints the accessible name of every status bar on the accessibility bus, one a line: what the
status bar of each program window shows."""
import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi, GLib  # noqa: E402


def status_lines(node):
    if node.get_role() == Atspi.Role.STATUS_BAR:
        yield node.get_name()
        return
    for index in range(node.get_child_count()):
        child = node.get_child_at_index(index)
        if child is not None:
            yield from status_lines(child)


desktop = Atspi.get_desktop(0)
for index in range(desktop.get_child_count()):
    try:
        lines = list(status_lines(desktop.get_child_at_index(index)))
    except GLib.Error:
        continue  # a program that went away while it was read
    for line in lines:
        print(line)
