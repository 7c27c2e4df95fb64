// The real program's dispatch: one action per run, with its messages and exit status.
#include "instance/server.h"
#include "support/fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <map>
#include <mutex>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

// Runs the built picker as a child process and checks its exit status, its two output streams and
// the files it leaves. The Dispatch fixture finds the binary and prepares a private directory and
// environment; run merges that environment over the inherited one, executes the program inside the
// directory and hands back an Outcome. Runs within one test share the directory, so settings,
// catalogues and images written earlier are seen by later runs. One test also serves the instance
// socket from a thread of this process and collects the codes it receives in globals guarded by a
// mutex.
extern char **environ;

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// What one run left behind. The status is the exit code, or 128 plus the signal number when a
// signal ended the program; -1 stands until run fills it in.
struct Outcome {
    int status = -1;
    std::string out, err;
};

// Takes a path, so calls with fs::path pick this overload over the one in fixtures.h, which
// reports a test failure when the read fails. Here a missing file simply reads as empty text.
std::string slurp(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Width and height from a PNG's header, {0, 0} when the file is not a PNG.
std::pair<int, int> pngSize(const fs::path &p) {
    const std::string b = slurp(p);
    // The 24 bytes are the 8-byte signature, the first chunk's 4-byte length and 4-byte type, then
    // width and height at offsets 16 and 20. A missing file reads as empty and so also gives {0,
    // 0}.
    if (b.size() < 24 || b.compare(0, 8, "\x89PNG\r\n\x1a\n") != 0) return {0, 0};
    // PNG stores numbers with the high byte first: 00 00 04 4C gives 4 * 256 + 76 = 1100. The
    // casts to unsigned char keep bytes from 0x80 up from being sign-extended and spilling into
    // the higher bits.
    auto be32 = [&](size_t at) {
        return (static_cast<unsigned char>(b[at]) << 24) | (static_cast<unsigned char>(b[at + 1]) << 16) |
               (static_cast<unsigned char>(b[at + 2]) << 8) | static_cast<unsigned char>(b[at + 3]);
    };
    return {static_cast<int>(be32(16)), static_cast<int>(be32(20))};
}

// ZV_BINARY, else the program beside the tests' own directory in the build tree.
std::string programPath() {
    // A ZV_BINARY that names no existing file gives the empty string rather than falling back to
    // the build tree, so a mistyped path skips the tests instead of testing another binary.
    if (const char *bin = std::getenv("ZV_BINARY"); bin && *bin) return fs::exists(bin) ? bin : "";
    std::error_code ec;
    const fs::path self = fs::read_symlink("/proc/self/exe", ec);
    if (ec) return "";
    // Two steps up from the test executable: build/tests/runner leads to build/zelvorn-picker.
    const fs::path beside = self.parent_path().parent_path() / "zelvorn-picker";
    return fs::exists(beside) ? beside.string() : "";
}

// Each test gets a new fixture object and with it a new temporary directory. A test may change
// env_ or add files before it calls run, and both take effect from the next run on.
class Dispatch : public ::testing::Test {
  protected:
    void SetUp() override {
        binary_ = programPath();
        // A skip in SetUp also keeps the test body from running, so no test reaches run with an
        // empty binary_.
        if (binary_.empty()) GTEST_SKIP() << "the built program was not found (set ZV_BINARY)";
        dir_ = tmp_.fsPath();
        ASSERT_FALSE(dir_.empty());
        fs::create_directories(dir_ / "run");
        fs::create_directories(dir_ / "config");
        // A private world: no display, no instance, no user files.
        env_["XDG_RUNTIME_DIR"] = (dir_ / "run").string();
        env_["XDG_CONFIG_HOME"] = (dir_ / "config").string();
        // Unlike run and config, this directory is not created here; a test that needs state files
        // creates it through writeText.
        env_["XDG_STATE_HOME"] = (dir_ / "state").string();
        env_["HOME"] = dir_.string();
        env_["DISPLAY"] = "";
        env_["WAYLAND_DISPLAY"] = "";
    }
    // Executes the program with args and waits for it to end. All strings and pointer arrays are
    // built before the fork, because the child of a process with several threads, as in the
    // running instance test, must not depend on locks such as the allocator's that another thread
    // may have held.
    Outcome run(const std::vector<std::string> &args) {
        std::vector<std::string> envText;
        std::map<std::string, std::string> env = env_;
        // Inherited variables are kept unless env_ names them too; otherwise the child would get
        // two entries for one name, and which of them counts would be uncertain.
        for (char **e = environ; *e; ++e) {
            std::string kv = *e;
            std::string key = kv.substr(0, kv.find('='));
            if (!env.contains(key)) envText.push_back(kv);
        }
        for (auto &[k, v] : env)
            envText.push_back(k + "=" + v);
        // These arrays point into the strings of envText and all, so each is filled after its
        // vector has stopped growing; a later push_back could move the strings and leave the
        // pointers dangling.
        std::vector<char *> envp, argv;
        for (auto &kv : envText)
            envp.push_back(kv.data());
        envp.push_back(nullptr);
        std::vector<std::string> all = {binary_};
        all.insert(all.end(), args.begin(), args.end());
        for (auto &a : all)
            argv.push_back(a.data());
        argv.push_back(nullptr);

        // Output goes to files rather than pipes, so a long listing cannot block the child while
        // the parent sits in waitpid. Each run truncates them and so reports its own output alone.
        const fs::path out = dir_ / "stdout", err = dir_ / "stderr";
        pid_t pid = ::fork();
        if (pid == 0) {
            ::chdir(dir_.c_str());
            int o = ::open(out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int e = ::open(err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
            int n = ::open("/dev/null", O_RDONLY);
            ::dup2(n, 0);
            ::dup2(o, 1);
            ::dup2(e, 2);
            ::alarm(30); // a hung program fails the test instead of hanging it
            ::execve(argv[0], argv.data(), envp.data());
            ::_exit(127);
        }
        Outcome r;
        int status = 0;
        ::waitpid(pid, &status, 0);
        // A run stopped by the alarm shows as 128 + 14 = 142, and one whose execve failed as 127,
        // so neither can pass for the statuses 0, 1 and 2 the tests expect.
        r.status = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
        r.out = slurp(out);
        r.err = slurp(err);
        return r;
    }

    std::string binary_;
    TempDir tmp_;
    fs::path dir_;
    // Overrides for the child's environment; this process's own variables stay as they are.
    std::map<std::string, std::string> env_;
};

// ZV_VERSION has to be a string literal, since it is joined to its neighbours at compile time.
const char *const kBanner = "Zelvorn Picker (Linux) " ZV_VERSION "\n";
const char *const kScreenMessage = "zelvorn-picker: --render-screen wants WxH, e.g. 1920x1080\n";

} // namespace

// The version wins over toggling and rendering wherever it stands among the arguments. The screen
// sizes here are well formed, with or without the px suffix; a malformed one would end the run
// with status 2 even beside --version.
TEST_F(Dispatch, VersionPrintsTheBannerOnly) {
    for (const auto &args :
         std::vector<std::vector<std::string>>{{"--version"},
                                               {"-version"},
                                               {"--version", "--toggle"},
                                               {"--version", "--render", "x.png"},
                                               {"--render-screen", "1920x1080px", "--version"},
                                               {"--render-screen=1920x1080", "--version"}}) {
        Outcome r = run(args);
        EXPECT_EQ(r.status, 0) << args.back();
        EXPECT_EQ(r.out, kBanner) << args.back();
        EXPECT_EQ(r.err, "") << args.back();
    }
    EXPECT_TRUE(fs::is_empty(dir_ / "run")); // --toggle started nothing
    EXPECT_FALSE(fs::exists(dir_ / "x.png"));
}

TEST_F(Dispatch, BadScreenSizeFailsBeforeEveryAction) {
    for (const char *size : {"0x1080", "1920", "wide", "1920x0", "-5x10", "x1080"}) {
        // The empty list is a plain start. The empty runtime directory checked at the end shows
        // that it stopped before creating a socket.
        for (const auto &action :
             std::vector<std::vector<std::string>>{{"--version"}, {"--render", "a.png"}, {}}) {
            std::vector<std::string> args = {std::string("--render-screen=") + size};
            args.insert(args.end(), action.begin(), action.end());
            Outcome r = run(args);
            EXPECT_EQ(r.status, 2) << size;
            EXPECT_EQ(r.err, kScreenMessage) << size;
            EXPECT_EQ(r.out, "") << size;
        }
    }
    EXPECT_FALSE(fs::exists(dir_ / "a.png"));
    EXPECT_TRUE(fs::is_empty(dir_ / "run"));
}

TEST_F(Dispatch, RejectedCommandLineListsTheOptions) {
    Outcome bad = run({"--no-such-option"});
    EXPECT_EQ(bad.status, 2);
    EXPECT_EQ(bad.out, "");
    EXPECT_NE(bad.err.find("render-settings-hex"), std::string::npos) << bad.err;

    Outcome missing = run({"--render"}); // a string option without its value
    EXPECT_EQ(missing.status, 2);

    // A stray word once started the instance without a word; nothing starts now.
    for (std::vector<std::string> stray :
         {std::vector<std::string>{"foo"}, {"toggle"}, {"--toggle", "now"}}) {
        Outcome r = run(stray);
        EXPECT_EQ(r.status, 2) << stray[0];
        // rfind with position 0 matches at the very start or not at all, so this is a prefix test.
        // The word complained of is the last one: for --toggle now it is "now", not the valid
        // option before it.
        EXPECT_EQ(r.err.rfind("unexpected argument \"" + stray.back() + "\"", 0), 0u) << r.err;
        EXPECT_NE(r.err.find("Usage of zelvorn-picker:"), std::string::npos) << r.err;
        EXPECT_FALSE(fs::exists(dir_ / "run" / "zelvorn-picker.sock"));
    }

    for (const char *help : {"-h", "--help"}) {
        Outcome r = run({help});
        EXPECT_EQ(r.status, 0) << help;
        // Both streams are joined because the test leaves open which of them carries the help.
        EXPECT_NE((r.out + r.err).find("render-settings-hex"), std::string::npos) << help;
    }
}

TEST_F(Dispatch, RenderPaintsOnlyTheFirstRenderTarget) {
    Outcome r = run({"--render", "a.png", "--render-settings", "b.png"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(pngSize(dir_ / "a.png"), std::make_pair(1100, 700));
    EXPECT_FALSE(fs::exists(dir_ / "b.png"));
}

TEST_F(Dispatch, RenderScreenPaintsTheWholeScreen) {
    // Without --render-screen the image measures 1100x700, and with it exactly the size asked for.
    // The third case also shows that a settings hex that does not parse does not fail the run.
    struct Case {
        std::vector<std::string> args;
        std::pair<int, int> size;
    } cases[] = {
        {{"--render", "s.png", "--render-screen", "1920x1080"}, {1920, 1080}},
        {{"--render-screen=1000x700px", "--render-settings", "s.png"}, {1000, 700}},
        {{"--render-settings", "s.png", "--render-settings-hex", "nothex"}, {1100, 700}},
        {{"--render", "s.png", "--render-query", "cat"}, {1100, 700}},
    };
    for (const Case &c : cases) {
        // The cases share one file name, so a leftover image from the case before could otherwise
        // satisfy the size check.
        fs::remove(dir_ / "s.png");
        Outcome r = run(c.args);
        EXPECT_EQ(r.status, 0) << c.args[1] << r.err;
        EXPECT_EQ(pngSize(dir_ / "s.png"), c.size) << c.args[1];
    }
}

TEST_F(Dispatch, RenderFailuresEndWithStatusOne) {
    Outcome r = run({"--render", "missing/dir/a.png"});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err, "zelvorn-picker: cannot write missing/dir/a.png: no such file or directory\n");
    // A width of 100000 is well formed, so it passes the argument check that ends with status 2
    // and fails with status 1 at rendering instead.
    Outcome big = run({"--render", "a.png", "--render-screen", "100000x700"});
    EXPECT_EQ(big.status, 1);
    EXPECT_EQ(big.err.rfind("zelvorn-picker: cannot render a.png: invalid value (typically too big) for the "
                            "size of the input",
                            0),
              0u)
        << big.err;

    // This comes last because the file stays in the config directory and would make the earlier
    // runs fail for another reason. An empty array is valid JSON but holds no faces, which is an
    // error for --render.
    const std::string catalogue = writeCatalogueFile((dir_ / "config").string(), "[]");
    Outcome empty = run({"--render", "a.png"});
    EXPECT_EQ(empty.status, 1);
    EXPECT_EQ(empty.err, "zelvorn-picker: " + catalogue + ": zelvorn data is empty\n");
    EXPECT_FALSE(fs::exists(dir_ / "a.png"));
}

TEST_F(Dispatch, WithoutADisplayTheRunAndTheReportFail) {
    Outcome d = run({"--diag"});
    EXPECT_EQ(d.status, 1);
    EXPECT_EQ(d.out, "");
    EXPECT_EQ(d.err, "zelvorn-picker: cannot open a display\n");

    Outcome app = run({});
    EXPECT_EQ(app.status, 1);
    EXPECT_EQ(app.err, "zelvorn-picker: cannot open a display\n");
    // The socket was bound before the toolkit failed; the failed instance removes it itself.
    EXPECT_FALSE(fs::exists(dir_ / "run" / "zelvorn-picker.sock"));
    // A second start has to end just like the first, so the failed run left nothing that makes the
    // next one believe an instance is there.
    Outcome again = run({});
    EXPECT_EQ(again.status, 1);
    EXPECT_EQ(again.err, "zelvorn-picker: cannot open a display\n");
}

TEST_F(Dispatch, SocketThatCannotBeBoundIsReported) {
    // The parent directories do not exist either, so the bind fails; run picks up the changed
    // value from env_.
    env_["XDG_RUNTIME_DIR"] = (dir_ / "no" / "such" / "dir").string();
    Outcome r = run({});
    EXPECT_EQ(r.status, 1);
    EXPECT_EQ(r.err.rfind("zelvorn-picker: socket: ", 0), 0u) << r.err;
    // A single newline means the socket error is the whole report, with no complaint about the
    // display after it.
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
}

namespace {

// Written by the serving thread through recordPost and read by the test thread, so postedCodes is
// touched only with postedMu held.
std::mutex postedMu;
std::condition_variable postedCv;
std::vector<int> postedCodes;

void recordPost(int code) {
    {
        std::lock_guard lock(postedMu);
        postedCodes.push_back(code);
    }
    // Notified after the lock is released, so the woken test thread does not run straight into a
    // mutex still held here.
    postedCv.notify_all();
}

} // namespace

TEST_F(Dispatch, RunningInstanceIsShownOrToggledByLaterStarts) {
    // This test process plays the running instance in the same runtime directory.
    auto listener = [&] {
        // The variable is changed in this process just while listen runs; the guard restores it
        // when the lambda returns. The children get the same directory through env_.
        EnvGuard runtime("XDG_RUNTIME_DIR", env_["XDG_RUNTIME_DIR"]);
        return instance::listen();
    }();
    // This has to stand before the thread is created: a fatal assertion returns from the test, and
    // destroying a thread that is still joinable terminates the process.
    ASSERT_FALSE(listener.err) << listener.err.text();
    {
        // The globals outlive a test, so codes from an earlier repetition in the same process
        // would otherwise be counted.
        std::lock_guard lock(postedMu);
        postedCodes.clear();
    }
    std::thread server([&] { instance::serve(listener.value, recordPost); });

    Outcome plain = run({});
    EXPECT_EQ(plain.status, 0);
    EXPECT_EQ(plain.out + plain.err, "");
    Outcome toggle = run({"--toggle"});
    EXPECT_EQ(toggle.status, 0);
    EXPECT_EQ(toggle.out + toggle.err, "");
    Outcome toggleAgain = run({"-toggle"});
    EXPECT_EQ(toggleAgain.status, 0);

    std::vector<int> got;
    {
        std::unique_lock lock(postedMu);
        // The predicate is checked before waiting, so posts that came in already are not missed.
        // After five seconds the wait gives up and the comparison below fails with whatever
        // arrived.
        postedCv.wait_for(lock, 5s, [] { return postedCodes.size() >= 3; });
        got = postedCodes;
    }
    // Sorting makes the check independent of the order of arrival. The three starts leave two 1s,
    // matching the two toggles, and one 2 for the plain start.
    std::sort(got.begin(), got.end());
    EXPECT_EQ(got, (std::vector<int>{1, 1, 2}));

    // Closing the listener is what lets serve return, so it must come before the join, which would
    // otherwise wait on.
    listener.value.close();
    server.join();
}

namespace {

// Creates missing folders and replaces an existing file. The temporary stream closes at the end of
// the statement, so the text is on disk before the next run starts.
void writeText(const fs::path &path, const std::string &text) {
    fs::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << text;
}

} // namespace

// --search prints what the panel lists with no chip: the user's catalogue and favourites,
// favourites first, then the tiers; no display is needed (DISPLAY is empty here).
TEST_F(Dispatch, SearchPrintsTheListedFacesOneALine) {
    const fs::path dir = dir_ / "config" / "zelvorn-picker";
    writeText(dir / "zelvorn.json", R"J([
        {"t": "(=^.^=)", "c": "cat", "g": ["cat"]},
        {"t": "(^._.^)", "c": "animal", "g": ["catnap", "sleepy"]},
        {"t": "(-_-)zzz", "c": "sleep", "g": ["sleeping"]},
        {"t": "(o.o)", "c": "cat", "g": ["cat", "kitty"]},
        {"t": "U^.^U", "c": "dog", "g": ["dog"]}
    ])J");
    writeText(dir / "favorites.json", R"J(["(o.o)"])J");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string out;
    };
    // For "sleep" the face whose category is that word comes before (^._.^), whose tag sleepy
    // merely begins with it. A limit of 2 cuts the three faces for "cat" to the first two. A
    // search that finds nothing ends with status 1 and stays silent on both streams.
    const Case cases[] = {
        {{"--search", "cat"}, 0, "(o.o)\n(=^.^=)\n(^._.^)\n"}, // the favourite, the tag, a word start
        // Through the thesaurus, to the words a kitten is (cat, kitty), whole: not to catnap.
        {{"--search=kitten"}, 0, "(o.o)\n(=^.^=)\n"},
        {{"--search", "sleep"}, 0, "(-_-)zzz\n(^._.^)\n"},
        {{"--search", "cat", "--limit", "2"}, 0, "(o.o)\n(=^.^=)\n"},
        {{"--search", "xyzzyq"}, 1, ""},
        // No face has both words: the faces of each, the favourite first, then dog's (the
        // earlier word, as kitty's are as many).
        {{"--search", "dog kitty"}, 0, "(o.o)\nU^.^U\n(^._.^)\n(=^.^=)\n"},
        {{"--search", "dog xyzzyq"}, 1, ""}, // a word that finds nothing is not left out
        {{"--search", ""}, 0, "(o.o)\n(=^.^=)\n(^._.^)\n(-_-)zzz\nU^.^U\n"},
    };
    for (const Case &c : cases) {
        Outcome r = run(c.args);
        EXPECT_EQ(r.status, c.status) << c.args.back() << ": " << r.err;
        EXPECT_EQ(r.out, c.out) << c.args.back();
        EXPECT_EQ(r.err, "") << c.args.back();
    }
}

// The user's memory of faces orders --search as it orders the panel: own faces come first in
// the catalogue, a face used lately leads its tier, and the empty query opens with the recent
// row; with remembering off the history is not read.
TEST_F(Dispatch, SearchOrdersRecentAndOwnFacesAsThePanelDoes) {
    const fs::path dir = dir_ / "config" / "zelvorn-picker";
    writeText(dir / "zelvorn.json", R"J([
        {"t": "(=^.^=)", "c": "cat", "g": ["cat"]},
        {"t": "(^._.^)", "c": "animal", "g": ["catnap"]},
        {"t": "U^.^U", "c": "dog", "g": ["dog"]}
    ])J");
    writeText(dir / "my-faces.json", R"J([{"t": "(=ↀωↀ=)", "c": "cat", "g": ["cat"]}])J");
    // The current time makes both faces count as used lately. Their counts and times are equal,
    // and the expected recent row keeps the order they have in the file.
    const std::string now = std::to_string(std::time(nullptr));
    writeText(dir_ / "state" / "zelvorn-picker" / "recent.json",
              R"J([{"face": "U^.^U", "count": 1, "last": )J" + now +
                  R"J(}, {"face": "(=^.^=)", "count": 1, "last": )J" + now + "}]");
    struct Case {
        std::string settings, query, out;
    };
    // For "cat" the recently used (=^.^=) passes the own face, as both carry the tag, while
    // (^._.^) stays behind because catnap only starts with the word. U^.^U is recent too but does
    // not match. With remembering off, the own face leads again.
    const Case cases[] = {
        {"{}", "cat", "(=^.^=)\n(=ↀωↀ=)\n(^._.^)\n"},
        {"{}", "", "U^.^U\n(=^.^=)\n(=ↀωↀ=)\n(^._.^)\n"},
        {R"({"remember_recent": false})", "cat", "(=ↀωↀ=)\n(=^.^=)\n(^._.^)\n"},
        {R"({"remember_recent": false})", "", "(=ↀωↀ=)\n(=^.^=)\n(^._.^)\nU^.^U\n"},
    };
    for (const Case &c : cases) {
        // Only the settings file changes between cases; the history stays on disk, so the
        // differing order comes from the setting alone.
        writeText(dir / "settings.json", c.settings);
        Outcome r = run({"--search", c.query});
        EXPECT_EQ(r.out, c.out) << c.settings << " " << c.query;
        EXPECT_EQ(r.err, "") << c.settings << " " << c.query;
    }
}

// --export-catalogue writes the faces in use, own faces first, as a file that serves as
// zelvorn.json: on the exported file alone the picker lists what it listed before.
TEST_F(Dispatch, ExportedCatalogueLoadsBackAsTheUsersCatalogue) {
    const fs::path dir = dir_ / "config" / "zelvorn-picker", file = dir_ / "all.json";
    writeText(dir / "my-faces.json", R"J([{"t": "(=ↀωↀ=)", "c": "cat", "g": ["cat", "zzmine"]}])J");
    // No zelvorn.json exists yet, so this listing is the built-in faces with the own face in
    // front.
    const Outcome before = run({"--search", ""});
    ASSERT_EQ(before.status, 0) << before.err;
    ASSERT_TRUE(before.out.starts_with("(=ↀωↀ=)\n")) << before.out.substr(0, 80);
    Outcome r = run({"--export-catalogue", file.string()});
    ASSERT_EQ(r.status, 0) << r.err;
    // The own faces must go, or the reload would draw on them as well as on the exported file.
    // Renaming also clears all.json, which the last check of this test relies on.
    fs::remove(dir / "my-faces.json");
    fs::rename(file, dir / "zelvorn.json");
    r = run({"--search", ""});
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, before.out);
    // The tag zzmine came from the removed file, so finding it shows that tags survive the export
    // and not just the faces.
    EXPECT_EQ(run({"--search", "zzmine"}).out, "(=ↀωↀ=)\n");

    // A broken my-faces.json is refused, not exported as if it held nothing.
    writeText(dir / "my-faces.json", R"J([{"t": 5}])J");
    // The entry's t is a number where text is wanted. The message counts entries from 1, so the
    // first one is entry 1.
    r = run({"--export-catalogue", file.string()});
    EXPECT_EQ(r.status, 1);
    EXPECT_TRUE(r.err.starts_with("zelvorn-picker --export-catalogue: " + (dir / "my-faces.json").string() +
                                  ": entry 1:"))
        << r.err;
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(Dispatch, SearchRefusesABadLimitAndFallsBackFromABrokenCatalogue) {
    Outcome r = run({"--search", "cat", "--limit", "0"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zelvorn-picker: --limit wants a whole number above 0\n");
    r = run({"--limit", "3"});
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(r.err, "zelvorn-picker: --limit goes with --search\n");
    // A broken catalogue file: the built-in faces answer, as in the panel, and stderr says why.
    writeText(dir_ / "config" / "zelvorn-picker" / "zelvorn.json", "[{\"t\": ");
    // Unlike the empty array that makes --render fail, this text breaks off in the middle of an
    // entry; the search still ends with status 0, and the limit of 3 gives exactly three lines.
    r = run({"--search", "cat", "--limit", "3"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(std::count(r.out.begin(), r.out.end(), '\n'), 3);
    EXPECT_NE(r.err.find("could not load data: "), std::string::npos) << r.err;
}
