#!/usr/bin/python3
"""Which paste tool the picker runs under headless sway, seen from outside: stand-ins on the
PATH log every call and then run the real tool.

- Under Wayland with wtype missing and DISPLAY naming Xwayland, xdotool is never run (it would
  "succeed" while nothing reaches a Wayland window): the footer says to install wtype.
- With neither WAYLAND_DISPLAY nor DISPLAY set (the toolkit still finds the compositor at its
  default socket name), a pick copies and nothing is run or printed.
- With paste after pick off, a pick copies and no tool is run."""
import os
import shutil
import sys
import time
import unittest

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "lib"))
from wayland_session import (CATALOGUE, Picker, WaylandCase, base_env, pick_face, program_path,  # noqa: E402
                             read_lines, recording_tools, wait_for)


def own_messages(picker):
    """The picker's own lines on standard error (toolkit warnings aside)."""
    return [l for l in picker.output().splitlines() if l.startswith("zelvorn-picker")]


class PasteToolChoice(WaylandCase):
    tools = ("wtype", "wl-paste")
    xwayland = all(shutil.which(t) for t in ("Xwayland", "xauth", "xdotool"))

    @classmethod
    def set_up_session(cls, s):
        cls.x_display = cls.sway.x_display() if cls.xwayland else None

    def run_picker(self, name, display_env, settings, tools):
        record = self.session.path(name + "-calls.txt")
        path = recording_tools(self.session, tools, record)
        picker = Picker(self.session, program_path(), display_env, settings=settings, path=path,
                        name=name).start()
        self.addCleanup(self.session.end, picker.proc)
        return picker, record

    def test_wtype_missing_under_wayland_is_named_and_xdotool_never_runs(self):
        if not self.xwayland:
            self.skipTest("Xwayland, xauth or xdotool is not installed")
        target = self.start_target("gtk3-entry", "xdo-target")
        picker, record = self.run_picker(
            "xwayland", {"WAYLAND_DISPLAY": self.sway.socket, "DISPLAY": self.x_display,
                         "XAUTHORITY": self.sway.xauthority},
            {"paste_after_pick": True}, ["xdotool"])
        face = CATALOGUE[1]["t"]
        pick_face(self.session, self.sway, picker, self.env, "zyxwflip", face)
        # xdotool "succeeds" against Xwayland while nothing reaches a Wayland window: under
        # Wayland it is never the route; the footer names the tool this compositor can use.
        said = ("zelvorn-picker: could not paste: wtype is not installed; install it (package wtype). The face "
                "is on the clipboard: paste it yourself, or turn off paste after pick in Settings.")
        wait_for(lambda: said in own_messages(picker), 5, "the missing wtype to be named")
        self.assertEqual(read_lines(record), [], "xdotool ran under Wayland")
        self.assertEqual([e for e in target.drain() if e["event"] == "key"], [])
        self.assertCleanOutput(picker)

    def test_nothing_runs_without_display_variables(self):
        target = self.start_target("gtk3-entry", "wl-target")
        picker = Picker(self.session, program_path(), {}, settings={"paste_after_pick": True}, name="bare")
        # Without WAYLAND_DISPLAY the toolkit connects to "wayland-0" in the runtime directory.
        os.symlink(self.sway.socket, os.path.join(picker.runtime, "wayland-0"))
        record = self.session.path("bare-calls.txt")
        picker.env["PATH"] = recording_tools(self.session, ["wtype", "xdotool"], record)
        for name in ("WAYLAND_DISPLAY", "DISPLAY"):
            self.assertNotIn(name, picker.env)
        picker.start()
        self.addCleanup(self.session.end, picker.proc)
        face = CATALOGUE[2]["t"]
        pick_face(self.session, self.sway, picker, self.env, "zyxwhug", face)
        time.sleep(1.0)  # the paste would run 250 ms after the pick
        self.assertEqual(read_lines(record), [], "a paste tool ran")
        self.assertEqual(own_messages(picker), [], "the picker printed a message")
        keys = [e for e in target.drain() if e["event"] == "key"]
        self.assertEqual(keys, [], "a key reached the focused window")
        self.assertCleanOutput(picker)

    def test_no_tool_runs_with_paste_after_pick_off(self):
        target = self.start_target("gtk3-entry", "off-target")
        picker, record = self.run_picker("off", {"WAYLAND_DISPLAY": self.sway.socket},
                                         {"paste_after_pick": False}, ["wtype", "xdotool"])
        face = CATALOGUE[0]["t"]
        pick_face(self.session, self.sway, picker, self.env, "quokkabird", face)
        time.sleep(1.0)  # as above: only a pause shows that no tool runs
        self.assertEqual(read_lines(record), [], "a paste tool ran")
        keys = [e for e in target.drain() if e["event"] == "key"]
        self.assertEqual(keys, [], "a key reached the focused window")
        self.assertEqual(own_messages(picker), [])
        self.assertCleanOutput(picker)


if __name__ == "__main__":
    unittest.main(verbosity=2)
