// The paste command choice, and paste itself with stand-in tools on PATH.
#include "controller_fixture.h"

#include "ui/pick.h"
#include "ui/results.h"
#include "window/bridge.h"

#include <chrono>
#include <fstream>
#include <map>
#include <sstream>
#include <sys/stat.h>
#include <thread>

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
        {"wayland with wtype", {"wayland-1", "", "/usr/bin/wtype", "/usr/bin/xdotool"}, wtype},
        {"wayland and x11, both tools", {"wayland-1", ":0", "/usr/bin/wtype", "/usr/bin/xdotool"}, wtype},
        {"wayland without wtype, x11 compatibility", {"wayland-1", ":0", "", "/usr/bin/xdotool"}, xdotool},
        {"wayland without wtype, no x11", {"wayland-1", "", "", "/usr/bin/xdotool"}, none},
        {"x11 with xdotool", {"", ":0", "/usr/bin/wtype", "/usr/bin/xdotool"}, xdotool},
        {"x11 without xdotool", {"", ":0", "/usr/bin/wtype", ""}, none},
        {"no display at all", {"", "", "/usr/bin/wtype", "/usr/bin/xdotool"}, none},
        {"no tools", {"wayland-1", ":0", "", ""}, none},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pasteCommand(c.env), c.want) << c.name;
}

namespace {

// A directory first on PATH holding stand-ins for the paste tools that log their arguments;
// restores PATH and the display variables when it goes.
class ToolDir {
  public:
    ToolDir() {
        std::string tmpl = (fs::temp_directory_path() / "zv-paste-XXXXXX").string();
        if (::mkdtemp(tmpl.data())) dir_ = tmpl;
        for (const char *name : {"PATH", "WAYLAND_DISPLAY", "DISPLAY"}) {
            const char *v = std::getenv(name);
            saved_[name] = {v ? v : "", v != nullptr};
        }
        ::setenv("PATH", (dir_.string() + ":/usr/bin:/bin").c_str(), 1);
    }
    ~ToolDir() {
        for (auto &[name, value] : saved_) {
            if (value.second)
                ::setenv(name.c_str(), value.first.c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        fs::remove_all(dir_);
    }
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
    fs::path dir_;
    std::map<std::string, std::pair<std::string, bool>> saved_;
};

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
        paste();
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(logText(), c.want) << c.wayland << " / " << c.display;
    }
}

TEST_F(FakeTools, FailingToolIsReportedWithItsStatus) {
    tool("xdotool", 3);
    ::unsetenv("WAYLAND_DISPLAY");
    ::setenv("DISPLAY", ":0", 1);
    testing::internal::CaptureStderr();
    paste();
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "zelvorn-picker: paste: exit status 3\n");
}

TEST(RunQuiet, ReportsWhatStopsTheCommand) {
    struct Case {
        std::vector<std::string> argv;
        std::string want; // "" for success
    } cases[] = {
        {{"/bin/sh", "-c", "exit 0"}, ""},
        {{"/bin/sh", "-c", "exit 7"}, "exit status 7"},
        {{"/bin/sh", "-c", "kill -TERM $$"}, "signal: Terminated"},
        {{"/nonexistent/tool"}, "start /nonexistent/tool: No such file or directory"},
        // stdout and stderr go to /dev/null: a write there succeeds and nothing reaches us
        {{"/bin/sh", "-c", "echo noise; echo noise >&2; test \"$(readlink /proc/$$/fd/0)\" = /dev/null"}, ""},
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
    paste(); // the same wait and tool, run here: proves the stand-in is reachable
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    EXPECT_EQ(tools.logText(), "wtype -M ctrl -k v -m ctrl -p VoidSymbol\n");
    EXPECT_EQ(tile_count(), 7);
}
