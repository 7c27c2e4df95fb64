"""What the install, package and completion tests share: the expected file list and the
program's own option list."""

import os
import subprocess

NAME = "zelvorn-picker"
# The languages the program's words are translated into, as po/LINGUAS lists them.
LINGUAS = open(os.path.join(os.path.dirname(os.path.abspath(__file__)), "../../po/LINGUAS"),
               encoding="utf-8").read().split()
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def expected_files(prefix="usr"):
    """Every file an install under prefix must leave, relative to the root."""
    share = f"{prefix}/share"
    files = {
        f"{prefix}/bin/{NAME}",
        f"{prefix}/lib/{NAME}/{NAME}-engine.so",
        f"{share}/applications/{NAME}.desktop",
        f"{share}/metainfo/io.github.zelvorn.Picker.metainfo.xml",
        f"{share}/icons/hicolor/scalable/apps/{NAME}.svg",
        f"{share}/man/man1/{NAME}.1.gz",
        f"{share}/bash-completion/completions/{NAME}",
        f"{share}/zsh/vendor-completions/_{NAME}",
        f"{share}/fish/vendor_completions.d/{NAME}.fish",
        f"{share}/doc/{NAME}/copyright",
        f"{share}/doc/{NAME}/changelog.gz",
        f"{share}/{NAME}/autostart/{NAME}.desktop",
    }
    files |= {f"{share}/icons/hicolor/{s}x{s}/apps/{NAME}.png" for s in ICON_SIZES}
    files |= {f"{share}/locale/{lang}/LC_MESSAGES/{NAME}.mo" for lang in LINGUAS}
    return files


def files_under(root):
    out = set()
    for dirpath, _, names in os.walk(root):
        for n in names:
            out.add(os.path.relpath(os.path.join(dirpath, n), root))
    return out


def program_options(binary):
    """The long options the program lists for --help, as "--name", plus --help itself."""
    r = subprocess.run([binary, "--help"], capture_output=True, text=True, timeout=30)
    if r.returncode != 0:
        raise AssertionError(f"--help exited {r.returncode}: {r.stderr}")
    opts = {"--" + line.split()[0].lstrip("-") for line in r.stdout.splitlines()
            if line.startswith("  -")}
    if len(opts) < 5:
        raise AssertionError(f"cannot read the option list from:\n{r.stdout}")
    return opts | {"--help"}


def run(cmd, **kw):
    kw.setdefault("capture_output", True)
    kw.setdefault("text", True)
    kw.setdefault("timeout", 300)
    return subprocess.run(cmd, **kw)
