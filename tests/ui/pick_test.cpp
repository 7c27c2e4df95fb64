// The paste command choice, and paste itself with stand-in tools on PATH. Which program has
// the focus: tests/paste/focused_window_test.cpp.
#include "controller_fixture.h"

#include "ui/notice.h"
#include "ui/pick.h"
#include "ui/results.h"
#include "window/bridge_test.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using namespace zvtest;
namespace fs = std::filesystem;

TEST(PasteCommand, ChoosesTheToolByDisplayAndPath) {
    const std::vector<std::string> wtype = {"/usr/bin/wtype", "-M", "ctrl",      "-k", "v", "-m",
                                            "ctrl",           "-p", "VoidSymbol"};
    const std::vector<std::string> xdotool = {"/usr/bin/xdotool", "key", "--clearmodifiers", "ctrl+v"};
    const std::vector<std::string> none;
    struct Case {
        const char *name;
        PasteEnv env;
        const std::vector<std::string> &want;
    } cases[] = {
        {"wayland with wtype", {"wayland-1", "", "/usr/bin/wtype", "/usr/bin/xdotool", ""}, wtype},
        {"wayland and x11, both tools", {"wayland-1", ":0", "/usr/bin/wtype", "/usr/bin/xdotool", ""}, wtype},
        {"wayland without wtype, x11 compatibility",
         {"wayland-1", ":0", "", "/usr/bin/xdotool", ""},
         xdotool},
        {"wayland without wtype, no x11", {"wayland-1", "", "", "/usr/bin/xdotool", ""}, none},
        {"x11 with xdotool", {"", ":0", "/usr/bin/wtype", "/usr/bin/xdotool", ""}, xdotool},
        {"x11 without xdotool", {"", ":0", "/usr/bin/wtype", "", ""}, none},
        {"no display at all", {"", "", "/usr/bin/wtype", "/usr/bin/xdotool", ""}, none},
        {"no tools", {"wayland-1", ":0", "", "", ""}, none},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pasteCommand(c.env), c.want) << c.name;
}

// A terminal's Ctrl+V reaches the program inside as a control byte; its paste chord is
// Ctrl+Shift+V. Every other window keeps Ctrl+V.
TEST(PasteCommand, TerminalsGetTheirPasteChord) {
    const std::vector<std::string> wtypeTerm = {"/w", "-M",    "ctrl", "-M",   "shift", "-k",        "v",
                                                "-m", "shift", "-m",   "ctrl", "-p",    "VoidSymbol"};
    const std::vector<std::string> xdoTerm = {"/x", "key", "--clearmodifiers", "ctrl+shift+v"};
    const std::vector<std::string> wtype = {"/w", "-M", "ctrl", "-k", "v", "-m", "ctrl", "-p", "VoidSymbol"};
    const std::vector<std::string> xdo = {"/x", "key", "--clearmodifiers", "ctrl+v"};
    struct Case {
        const char *target;
        bool wayland;
        const std::vector<std::string> &want;
    } cases[] = {
        {"foot", true, wtypeTerm},
        {"org.gnome.Console", true, wtypeTerm},
        {"org.kde.konsole", true, wtypeTerm},
        {"Alacritty", true, wtypeTerm},
        {"firefox", true, wtype},
        {"org.gnome.TextEditor", true, wtype},
        {"", true, wtype},
        {"st-256color st-256color", false, xdoTerm},
        {"gnome-terminal-server Gnome-terminal", false, xdoTerm},
        {"kitty kitty", false, xdoTerm},
        {"Navigator firefox-esr", false, xdo},
        {"gedit Gedit", false, xdo},
        {"footnote Footnote", false, xdo}, // a word that only begins like a terminal's
        {"", false, xdo},
    };
    for (const Case &c : cases) {
        PasteEnv env{c.wayland ? "wayland-1" : "", c.wayland ? "" : ":0", "/w", "/x", c.target};
        EXPECT_EQ(pasteCommand(env), c.want) << c.target;
    }
}

// xterm binds no key to the clipboard; Shift+Insert pastes the primary selection, and is sent
// only when the pick put the face there.
TEST(PasteCommand, XtermGetsShiftInsertOnlyWithTheFaceInThePrimarySelection) {
    const std::vector<std::string> xdoInsert = {"/x", "key", "--clearmodifiers", "shift+Insert"};
    const std::vector<std::string> wtypeInsert = {"/w", "-M",    "shift", "-k",        "Insert",
                                                  "-m", "shift", "-p",    "VoidSymbol"};
    const std::vector<std::string> xdo = {"/x", "key", "--clearmodifiers", "ctrl+v"};
    const std::vector<std::string> wtype = {"/w", "-M", "ctrl", "-k", "v", "-m", "ctrl", "-p", "VoidSymbol"};
    struct Case {
        const char *target;
        bool wayland, primary;
        const std::vector<std::string> &want;
    } cases[] = {
        {"xterm XTerm", false, true, xdoInsert},
        {"uxterm UXTerm", false, true, xdoInsert},
        {"XTerm", true, true, wtypeInsert},
        {"xterm XTerm", false, false, xdo},
        {"XTerm", true, false, wtype},
        {"gedit Gedit", false, true, xdo},
        // A Wayland window nobody named may be a terminal: Shift+Insert pastes in both kinds,
        // provided the primary selection holds the face as well. (X11 always names it.)
        {"", true, true, wtypeInsert},
        {"", false, true, xdo},
        {"", true, false, wtype},
    };
    for (const Case &c : cases) {
        PasteEnv env{c.wayland ? "wayland-1" : "", c.wayland ? "" : ":0", "/w", "/x", c.target, c.primary};
        EXPECT_EQ(pasteCommand(env), c.want) << c.target << " primary=" << c.primary;
    }
}

TEST(PasteCommand, SaysWhichToolIsMissing) {
    EXPECT_EQ(
        pasteUnavailable({"wayland-1", ":0", "", "", ""}),
        "could not paste: wtype is not installed; install it (package wtype). The face is on the clipboard: "
        "paste it yourself, or turn off paste after pick in Settings.");
    EXPECT_EQ(pasteUnavailable({"", ":0", "", "", ""}).rfind("could not paste: xdotool is not installed", 0),
              0u);
    EXPECT_EQ(pasteUnavailable({"", "", "", "", ""}), "");
}

namespace {

// A directory first on PATH holding stand-ins for the paste tools that log their arguments;
// restores PATH and the display variables when it goes.
class ToolDir {
  public:
    ToolDir() : dir_(tmp_.fsPath()), path_("PATH", dir_.string() + ":/usr/bin:/bin") {}
    bool ok() const { return !dir_.empty(); }
    // A tool that appends its name and arguments to the log, then exits with status.
    void tool(const std::string &name, int status) {
        fs::path p = dir_ / name;
        std::ofstream(p) << "#!/bin/sh\necho \"" << name << " $*\" >> " << log().string() << "\nexit "
                         << status << "\n";
        ::chmod(p.c_str(), 0755);
    }
    fs::path log() const { return dir_ / "log"; }
    std::string logText() const {
        std::ifstream in(log());
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }

  private:
    TempDir tmp_;
    fs::path dir_;
    EnvGuard path_, wayland_{"WAYLAND_DISPLAY", std::getenv("WAYLAND_DISPLAY")},
        display_{"DISPLAY", std::getenv("DISPLAY")};
};

// A pick's paste on a compositor that offers a virtual keyboard (the only case where wtype
// may be run), with the X11 target as given.
std::string pasteFor(const char *x11Target) {
    return paste(PasteRequest{x11Target, false, true});
}

class FakeTools : public ::testing::Test {
  protected:
    void SetUp() override { ASSERT_TRUE(tools_.ok()); }
    void tool(const std::string &name, int status) { tools_.tool(name, status); }
    fs::path log() const { return tools_.log(); }
    std::string logText() const { return tools_.logText(); }
    ToolDir tools_;
};

} // namespace

TEST_F(FakeTools, PasteRunsTheChosenToolQuietly) {
    tool("wtype", 0);
    tool("xdotool", 0);
    struct Case {
        const char *wayland, *display, *want;
    } cases[] = {
        {"wayland-1", ":0", "wtype -M ctrl -k v -m ctrl -p VoidSymbol\n"},
        {"", ":0", "xdotool key --clearmodifiers ctrl+v\n"},
        {"", "", ""},
    };
    for (const Case &c : cases) {
        fs::remove(log());
        ::setenv("WAYLAND_DISPLAY", c.wayland, 1);
        ::setenv("DISPLAY", c.display, 1);
        testing::internal::CaptureStderr();
        EXPECT_EQ(pasteFor(""), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(logText(), c.want) << c.wayland << " / " << c.display;
    }
}

TEST_F(FakeTools, TheTargetSeenOnX11ChoosesTheChord) {
    tool("xdotool", 0);
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("DISPLAY", ":0", 1);
    EXPECT_EQ(pasteFor("st-256color st-256color"), "");
    EXPECT_EQ(pasteFor("gedit Gedit"), "");
    EXPECT_EQ(logText(), "xdotool key --clearmodifiers ctrl+shift+v\nxdotool key --clearmodifiers ctrl+v\n");
}

TEST_F(FakeTools, FailingToolIsReportedWithItsStatus) {
    tool("xdotool", 3);
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("DISPLAY", ":0", 1);
    EXPECT_EQ(pasteFor(""), "could not paste: xdotool: exit status 3. The face is on the clipboard: paste it "
                            "yourself, or turn off paste after pick in Settings.");
}

TEST_F(FakeTools, ACompositorWithoutAVirtualKeyboardIsNamed) {
    // What wtype answers on GNOME and KDE under Wayland.
    fs::path p = fs::path(log()).parent_path() / "wtype";
    std::ofstream(p)
        << "#!/bin/sh\necho 'Compositor does not support the virtual keyboard protocol' >&2\nexit 1\n";
    ::chmod(p.c_str(), 0755);
    ::setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    ::unsetenv("DISPLAY");
    EXPECT_EQ(pasteFor(""),
              "could not paste: this desktop offers wtype no virtual keyboard. The face is on the "
              "clipboard: paste it yourself, or turn off paste after pick in Settings.");
}

// GNOME and KDE on Wayland offer no virtual keyboard: neither tool may run there (xdotool would
// "succeed" against Xwayland while nothing lands), and without a session bus to reach a portal
// the footer says what to install.
TEST_F(FakeTools, WithoutAVirtualKeyboardNoToolRuns) {
    tool("wtype", 0);
    tool("xdotool", 0);
    EnvGuard bus("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/zv-no-bus");
    EnvGuard desktop("XDG_CURRENT_DESKTOP", "KDE");
    ::setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    ::setenv("DISPLAY", ":0", 1);
    EXPECT_EQ(
        paste(PasteRequest{"", false, false}),
        "could not paste: this desktop offers no way to send the paste key; install xdg-desktop-portal "
        "and xdg-desktop-portal-kde. The face is on the clipboard: paste it yourself, or turn off paste "
        "after pick in Settings.");
    EXPECT_EQ(logText(), "");
}

TEST(RunQuiet, ReportsWhatStopsTheCommand) {
    struct Case {
        std::vector<std::string> argv;
        std::string want; // "" for success
    } cases[] = {
        {{"/bin/sh", "-c", "exit 0"}, ""},
        {{"/bin/sh", "-c", "exit 7"}, "exit status 7"},
        {{"/bin/sh", "-c", "kill -TERM $$"}, "signal: Terminated"},
        {{"/nonexistent/tool"}, "start /nonexistent/tool: no such file or directory"},
        // stdout goes to /dev/null and stderr is read: nothing reaches our own streams
        {{"/bin/sh", "-c", "echo noise; echo noise >&2; test \"$(readlink /proc/$$/fd/0)\" = /dev/null"}, ""},
        // a failing tool's last line of complaint says why
        {{"/bin/sh", "-c", "echo first >&2; echo 'no keyboard here' >&2; echo >&2; exit 1"},
         "exit status 1: no keyboard here"},
    };
    for (const Case &c : cases) {
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        Error err = runQuiet(c.argv);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(err ? err.text() : "", c.want) << c.argv.back();
    }
}

class Picking : public ControllerTest {};

TEST_F(Picking, PickBeyondTheShownTilesDoesNothing) {
    ToolDir tools;
    ASSERT_TRUE(tools.ok());
    tools.tool("wtype", 0);
    ::setenv("WAYLAND_DISPLAY", "wayland-1", 1);
    rebuildChips();
    goSearch("quokka");
    ASSERT_EQ(ctl.shown, 7);
    ctl.settings.PasteAfterPick = true;

    // There is no display here: a pick that went ahead would reach zv_copy, and its paste
    // thread would log a wtype call 250 ms later.
    for (int index : {7, 8, -1, 1000})
        goPick(index);
    pasteFor(""); // the same wait and tool, run here: proves the stand-in is reachable
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(tools.logText(), "wtype -M ctrl -k v -m ctrl -p VoidSymbol\n");
    EXPECT_EQ(zv_tile_count(), 7);
}

// A failure is told once, in the footer and the log, and goes when a paste succeeds or the
// switch is turned off; a notice about something else is left alone.
TEST_F(Picking, PasteFailureIsToldOnceAndClearedByASuccess) {
    const std::string failure = "could not paste: xdotool is not installed";
    testing::internal::CaptureStderr();
    pasteOutcome(failure);
    pasteOutcome(failure);
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelvorn-picker: " + failure + "\n");
    EXPECT_EQ(std::string(zv_notice_shown() ? zv_notice_shown() : ""), failure);
    pasteOutcome("");
    EXPECT_EQ(zv_notice_shown(), nullptr);

    testing::internal::CaptureStderr();
    pasteOutcome(failure); // failing again after a success is news again
    pasteSwitchedOff();
    EXPECT_EQ(zv_notice_shown(), nullptr);
    showNotice("could not load data: broken");
    pasteOutcome("");
    pasteSwitchedOff();
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(std::string(zv_notice_shown() ? zv_notice_shown() : ""), "could not load data: broken");
}
