"""The picker as a screen reader sees it: the accessibility bus (at-spi-bus-launcher, which
brings up its own bus and the registry) beside the private session bus, and the tree read
through AT-SPI by a fresh Python process per look (atspi_tree.py)."""

import json
import os
import subprocess

from harness import DesktopTest, wait_for

HERE = os.path.dirname(os.path.abspath(__file__))
READER = os.path.join(HERE, "atspi_tree.py")
LAUNCHER = "/usr/libexec/at-spi-bus-launcher"


def find(node, pred):
    """Every node of the tree, depth first, for which pred holds."""
    found = [node] if pred(node) else []
    for child in node["children"]:
        found += find(child, pred)
    return found


def one(node, role, name=None):
    hits = find(node, lambda n: n["role"] == role and (name is None or n["name"] == name))
    if len(hits) != 1:
        raise AssertionError(f"expected one {role} {name!r}, found {len(hits)}")
    return hits[0]


class A11yDesktopTest(DesktopTest):
    """A desktop whose toolkit bridges to a running accessibility bus."""

    def setUp(self):
        super().setUp()
        d = self.d
        # The toolkit bridges to AT-SPI only when these are unset.
        d.env.pop("NO_AT_BRIDGE", None)
        d.env.pop("GTK_A11Y", None)
        d.spawn("at-spi-bus-launcher", [LAUNCHER, "--launch-immediately"], limit=600)

        def bus_up():
            r = subprocess.run(["gdbus", "call", "--session", "--dest", "org.a11y.Bus", "--object-path",
                                "/org/a11y/bus", "--method", "org.a11y.Bus.GetAddress"], env=d.env,
                               capture_output=True, text=True, timeout=5)
            return r.returncode == 0 and "unix:" in r.stdout

        wait_for(bus_up, 10, "the accessibility bus")

    def tree(self):
        # A read that met a cell replaced under it is simply taken again.
        for _ in range(5):
            r = subprocess.run(["/usr/bin/python3", READER, "tree"], env=self.d.env, capture_output=True,
                               text=True, timeout=30)
            if r.returncode != 3:
                break
        self.assertEqual(r.returncode, 0, r.stderr)
        return json.loads(r.stdout)

    def wait_tree(self, check, what):
        """Reads the tree until check(tree) returns a true value and returns that."""
        def look():
            t = self.tree()
            try:
                return check(t) if t else None
            except AssertionError:  # a part not there yet: look again
                return None

        return wait_for(look, 10, what, interval=0.2)

    def faces(self, t):
        return one(t, "list", "Faces")["children"]

    def chips(self, t):
        return one(t, "list", "Categories")["children"]

    def act(self, role, name):
        r = subprocess.run(["/usr/bin/python3", READER, "act", role, name], env=self.d.env, capture_output=True,
                           text=True, timeout=30)
        self.assertEqual(r.returncode, 0, r.stderr)
        return r.stdout.strip()
