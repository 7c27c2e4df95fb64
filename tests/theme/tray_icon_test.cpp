/*
 * Checks how the built-in heart picture is tinted with an accent colour and written as a PNG for
 * the tray. Pictures are decoded into plain RGBA buffers, so the resource, the tinted image and
 * the written file can be compared byte by byte. The resource's shape is tested first, then the
 * tint against that resource, then the choice of runtime directory, and last the written file with
 * its modes, name and refusals. The directory tests steer the code through environment variables
 * set by guards, so a guard must be alive when the function under test is called.
 */
#include "theme/tray_icon.h"

#include "base/resources.h"
#include "support/fixtures.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

struct Pixels {
    int width = 0, height = 0;
    std::vector<uint8_t> rgba;
    // Rows are stored top to bottom with four bytes per pixel: in a picture 64 wide, (32, 32)
    // starts at byte (32 * 64 + 32) * 4 = 8320. The caller must keep x and y inside the picture.
    const uint8_t *at(int x, int y) const { return &rgba[(static_cast<size_t>(y) * width + x) * 4]; }
};

// Takes over the caller's reference and drops it at the end, so the pixbuf must not be used after
// the call.
Pixels fromPixbuf(GdkPixbuf *pb) {
    Pixels p;
    p.width = gdk_pixbuf_get_width(pb);
    p.height = gdk_pixbuf_get_height(pb);
    int n = gdk_pixbuf_get_n_channels(pb), stride = gdk_pixbuf_get_rowstride(pb);
    const guint8 *px = gdk_pixbuf_read_pixels(pb);
    for (int y = 0; y < p.height; y++)
        for (int x = 0; x < p.width; x++) {
            // Rows may be padded, so the row offset comes from the stride and not from width times
            // channels.
            const guint8 *s = px + y * stride + x * n;
            // A picture without an alpha channel gets 255, which keeps the buffer at four bytes
            // per pixel.
            p.rgba.insert(p.rgba.end(), {s[0], s[1], s[2], n == 4 ? s[3] : uint8_t(255)});
        }
    g_object_unref(pb);
    return p;
}

// Reports failures with EXPECT because ASSERT needs a function returning void. A picture that
// cannot be decoded comes back as 0 by 0, so callers must check the size before they index pixels.
Pixels resourceHeart() {
    GBytes *bytes = builtinResource("/org/zelvorn/picker/heart.png", nullptr);
    EXPECT_NE(bytes, nullptr);
    GInputStream *in = g_memory_input_stream_new_from_bytes(bytes);
    GdkPixbuf *pb = gdk_pixbuf_new_from_stream(in, nullptr, nullptr);
    g_object_unref(in);
    g_bytes_unref(bytes);
    EXPECT_NE(pb, nullptr);
    return pb ? fromPixbuf(pb) : Pixels{};
}

std::optional<Pixels> decodeFile(const std::string &path) {
    GdkPixbuf *pb = gdk_pixbuf_new_from_file(path.c_str(), nullptr);
    if (!pb) return std::nullopt;
    return fromPixbuf(pb);
}

// Uses lstat, so a symbolic link would report its own mode and not its target's. The mask removes
// the file type and keeps the permission, set-id and sticky bits.
mode_t modeOf(const std::string &path) {
    struct stat st {};
    EXPECT_EQ(::lstat(path.c_str(), &st), 0) << path;
    return st.st_mode & 07777;
}

TEST(Heart, ResourceHasTheShapeTheProgramReliesOn) {
    Pixels h = resourceHeart();
    // These must be fatal: the loops below index a full 64 by 64 picture.
    ASSERT_EQ(h.width, 64);
    ASSERT_EQ(h.height, 64);
    EXPECT_EQ(h.at(32, 32)[3], 255);
    EXPECT_EQ(h.at(0, 0)[3], 0);
    int partial = 0, opaque = 0;
    for (int y = 0; y < 64; y++)
        for (int x = 0; x < 64; x++) {
            uint8_t a = h.at(x, y)[3];
            // The horizontal limits mirror each other, as the symmetry check below demands: 63 - 4
            // = 59 here, and 63 - 7 = 56 for the opaque core.
            if (a) {
                EXPECT_TRUE(x >= 4 && x <= 59 && y >= 6 && y <= 60) << x << "," << y;
            }
            if (a == 255) {
                EXPECT_TRUE(x >= 7 && x <= 56 && y >= 10 && y <= 56) << x << "," << y;
            }
            EXPECT_EQ(a, h.at(63 - x, y)[3]) << "not symmetric at " << x << "," << y;
            opaque += a == 255;
            partial += a > 0 && a < 255;
        }
    EXPECT_GT(partial, 50); // anti-aliased edge all round
    EXPECT_GT(opaque, 1200);
    // Point downward: the lowest covered row is narrow, the widest row is in the upper half.
    int widestRow = 0, widest = 0, lowest = 0;
    // A pixel counts as covered when its alpha is above 127, so faint edge pixels do not widen a
    // row.
    for (int y = 0; y < 64; y++) {
        int w = 0;
        for (int x = 0; x < 64; x++)
            w += h.at(x, y)[3] > 127;
        // The strict comparison keeps the topmost of equally wide rows, while lowest is
        // overwritten by each later covered row and ends at the bottom one.
        if (w > widest) widest = w, widestRow = y;
        if (w) lowest = y;
    }
    EXPECT_LT(widestRow, 32);
    int tip = 0;
    for (int x = 0; x < 64; x++)
        tip += h.at(x, lowest)[3] > 127;
    EXPECT_LE(tip, 4);
}

TEST(TintHeart, EveryPixelTakesTheAccentAndKeepsItsAlpha) {
    const Pixels src = resourceHeart();
    // Accents with three different channels, such as 0x010203, reveal swapped channels, which
    // black and white cannot.
    for (Colour accent : {0x3fa9f5u, 0x000000u, 0xffffffu, 0xff6faeu, 0x010203u}) {
        SCOPED_TRACE(hex(accent));
        Result<Image> r = tintHeart(accent);
        ASSERT_FALSE(r.err) << r.err.text();
        const Image &img = r.value;
        ASSERT_EQ(img.width, src.width);
        ASSERT_EQ(img.height, src.height);
        ASSERT_EQ(img.rgba.size(), static_cast<size_t>(img.width) * img.height * 4);
        const uint8_t red = accent >> 16, green = (accent >> 8) & 0xff, blue = accent & 0xff;
        // Colour is compared even where alpha is 0, so fully transparent pixels must carry the
        // accent too.
        for (size_t i = 0; i < img.rgba.size(); i += 4) {
            ASSERT_EQ(img.rgba[i], red) << "pixel " << i / 4;
            ASSERT_EQ(img.rgba[i + 1], green) << "pixel " << i / 4;
            ASSERT_EQ(img.rgba[i + 2], blue) << "pixel " << i / 4;
            ASSERT_EQ(img.rgba[i + 3], src.rgba[i + 3]) << "pixel " << i / 4;
        }
    }
    Image img = tintHeart(0x3fa9f5).value;
    const uint8_t *centre = &img.rgba[(32 * 64 + 32) * 4];
    EXPECT_EQ(centre[0], 0x3f);
    EXPECT_EQ(centre[1], 0xa9);
    EXPECT_EQ(centre[2], 0xf5);
    EXPECT_EQ(centre[3], 0xff);
    EXPECT_EQ(img.rgba[3], 0);
}

TEST(RuntimeDir, TheSessionsElseOneOfTheUsersOwn) {
    TempDir tmp;
    const std::string uid = std::to_string(::getuid());
    // An absent value stands for an unset variable. An empty or relative XDG_RUNTIME_DIR is passed
    // over for the state directory, and without that the result is a name in TMPDIR ending in the
    // user id.
    struct Case {
        std::optional<std::string> xdg, state, tmpdir;
        std::string want;
    } cases[] = {
        {"/run/user/1000", tmp.file("s"), "/var/tmp", "/run/user/1000"},
        {"/run/user/1000", std::nullopt, std::nullopt, "/run/user/1000"},
        {"", tmp.file("s"), "/var/tmp", tmp.file("s") + "/zelvorn-picker/run"},
        {"relative", tmp.file("s"), "/var/tmp", tmp.file("s") + "/zelvorn-picker/run"},
        {std::nullopt, std::nullopt, tmp.path(), tmp.file("zelvorn-picker-" + uid)},
    };
    for (const auto &c : cases) {
        // HOME is unset as well, otherwise the last case could find a state directory below it.
        EnvGuard x("XDG_RUNTIME_DIR", c.xdg), st("XDG_STATE_HOME", c.state), h("HOME", nullptr),
            t("TMPDIR", c.tmpdir);
        EXPECT_EQ(runtimeDir(), c.want) << c.xdg.value_or("(unset)") << " " << c.tmpdir.value_or("(unset)");
    }
}

// A neighbour's directory at the shared name denies nobody the tinted icon: it goes to a
// directory of this user's own.
TEST(RuntimeDir, TrayIconsOfEachUserInTheirOwnDirectory) {
    TempDir tmp;
    EnvGuard x("XDG_RUNTIME_DIR", nullptr), st("XDG_STATE_HOME", nullptr), h("HOME", nullptr),
        t("TMPDIR", tmp.path());
    const std::string squatted = tmp.file("zelvorn-picker-" + std::to_string(::getuid()));
    // The umask can strip bits from mkdir's mode, so the chmod that follows is what really opens
    // the directory to everyone.
    ASSERT_EQ(::mkdir(squatted.c_str(), 0777), 0);
    ::chmod(squatted.c_str(), 0777);
    Result<std::string> icon = writeTrayIcon(0xff6fae);
    ASSERT_FALSE(icon.err) << icon.err.text();
    // The suffix "-2" marks the next candidate after the squatted name, and the icon directory is
    // then made inside it.
    EXPECT_EQ(icon.value, squatted + "-2/zelvorn-picker/heart-ff6fae.png");
    EXPECT_TRUE(listDir(squatted).empty());
}

class WriteTrayIcon : public ::testing::Test {
  protected:
    // A fixed umask makes the expected modes independent of the shell that runs the tests.
    UmaskGuard mask{022};
    TempDir tmp;
};

TEST_F(WriteTrayIcon, WritesTheTintedHeart) {
    EnvGuard x("XDG_RUNTIME_DIR", tmp.path());
    Result<std::string> r = writeTrayIcon(0xff6fae);
    ASSERT_FALSE(r.err) << r.err.text();
    const std::string dir = tmp.path() + "/zelvorn-picker";
    EXPECT_EQ(r.value, dir + "/heart-ff6fae.png");
    EXPECT_EQ(modeOf(dir), 0700u);
    EXPECT_EQ(modeOf(r.value), 0644u);

    std::optional<Pixels> got = decodeFile(r.value);
    ASSERT_TRUE(got);
    // PNG is lossless, so the decoded file must equal the tinted image exactly.
    Image want = tintHeart(0xff6fae).value;
    EXPECT_EQ(got->width, want.width);
    EXPECT_EQ(got->height, want.height);
    EXPECT_EQ(got->rgba, want.rgba);
}

TEST_F(WriteTrayIcon, RewritesTheSameAccentAndAddsNewOnes) {
    EnvGuard x("XDG_RUNTIME_DIR", tmp.path());
    const std::string dir = tmp.path() + "/zelvorn-picker";
    Result<std::string> first = writeTrayIcon(0xff6fae);
    ASSERT_FALSE(first.err) << first.err.text();
    const std::string bytes = slurp(first.value);

    // Damaging the file first proves that the second call really writes it again instead of
    // keeping what exists.
    putFile(first.value, "stale bytes that are longer than nothing");
    Result<std::string> again = writeTrayIcon(0xff6fae);
    ASSERT_FALSE(again.err) << again.err.text();
    EXPECT_EQ(again.value, first.value);
    EXPECT_EQ(slurp(again.value), bytes);
    EXPECT_EQ(listDir(dir), std::vector<std::string>{"heart-ff6fae.png"});

    Result<std::string> other = writeTrayIcon(0x0a0b0c);
    ASSERT_FALSE(other.err) << other.err.text();
    EXPECT_EQ(other.value, dir + "/heart-0a0b0c.png");
    // The extra parentheses keep the macro from splitting its arguments at the comma inside the
    // braces.
    EXPECT_EQ((listDir(dir)), (std::vector<std::string>{"heart-0a0b0c.png", "heart-ff6fae.png"}));
    EXPECT_EQ(slurp(first.value), bytes);
}

TEST_F(WriteTrayIcon, CreatesMissingParentsOwnerOnly) {
    EnvGuard x("XDG_RUNTIME_DIR", "");
    EnvGuard s("XDG_STATE_HOME", tmp.path() + "/a/b");
    Result<std::string> r = writeTrayIcon(0x3fa9f5);
    ASSERT_FALSE(r.err) << r.err.text();
    EXPECT_EQ(r.value, tmp.path() + "/a/b/zelvorn-picker/run/zelvorn-picker/heart-3fa9f5.png");
    // Under the fixture's umask of 022 a plain mkdir with 0777 would give 0755, so 0700 shows that
    // the parents are made private on purpose.
    EXPECT_EQ(modeOf(tmp.path() + "/a"), 0700u);
    EXPECT_EQ(modeOf(tmp.path() + "/a/b"), 0700u);
    EXPECT_TRUE(decodeFile(r.value));
}

TEST_F(WriteTrayIcon, FollowsALinkedRuntimeDirectory) {
    // Only the icon directory itself must be a real one; the runtime directory may be a link.
    ASSERT_EQ(::mkdir((tmp.path() + "/real").c_str(), 0700), 0);
    ASSERT_EQ(::symlink((tmp.path() + "/real").c_str(), (tmp.path() + "/run").c_str()), 0);
    EnvGuard x("XDG_RUNTIME_DIR", tmp.path() + "/run");
    Result<std::string> r = writeTrayIcon(0x3fa9f5);
    ASSERT_FALSE(r.err) << r.err.text();
    EXPECT_TRUE(decodeFile(tmp.path() + "/real/zelvorn-picker/heart-3fa9f5.png"));
}

TEST_F(WriteTrayIcon, RefusesAnIconDirectoryOthersControl) {
    // Each planter makes "zelvorn-picker" something the program must not write into; it
    // returns false when the case cannot be set up by this user.
    struct Case {
        const char *name;
        bool (*plant)(const std::string &dir, const std::string &elsewhere);
    } cases[] = {
        {"symlink to a directory",
         [](const std::string &dir, const std::string &elsewhere) {
             return ::symlink(elsewhere.c_str(), dir.c_str()) == 0;
         }},
        {"group-writable",
         [](const std::string &dir, const std::string &) {
             // The mode is set by chmod because the umask would turn 0770 into 0750 and the case
             // would test nothing.
             return ::mkdir(dir.c_str(), 0700) == 0 && ::chmod(dir.c_str(), 0770) == 0;
         }},
        {"writable by others",
         [](const std::string &dir, const std::string &) {
             return ::mkdir(dir.c_str(), 0700) == 0 && ::chmod(dir.c_str(), 0703) == 0;
         }},
        {"a regular file",
         [](const std::string &dir, const std::string &) {
             putFile(dir, "not a directory");
             return true;
         }},
        {"owned by another user",
         [](const std::string &dir, const std::string &) {
             // Giving a directory away needs root; as anyone else the case is left out.
             return ::geteuid() == 0 && ::mkdir(dir.c_str(), 0700) == 0 &&
                    ::chown(dir.c_str(), 4242, 4242) == 0;
         }},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        // Each case needs a fresh directory, since what an earlier one planted would block the
        // next mkdir or symlink.
        TempDir run;
        const std::string dir = run.path() + "/zelvorn-picker", elsewhere = run.path() + "/elsewhere";
        ASSERT_EQ(::mkdir(elsewhere.c_str(), 0700), 0);
        if (!c.plant(dir, elsewhere)) {
            // Only a user other than root may skip a case; as root each one must be plantable.
            EXPECT_NE(::geteuid(), 0u) << "could not plant";
            continue;
        }
        EnvGuard x("XDG_RUNTIME_DIR", run.path());
        Result<std::string> r = writeTrayIcon(0xff6fae);
        EXPECT_TRUE(r.err) << "wrote " << r.value;
        EXPECT_TRUE(listDir(elsewhere).empty());
        struct stat st {};
        EXPECT_NE(::stat((dir + "/heart-ff6fae.png").c_str(), &st), 0);
    }
}

TEST_F(WriteTrayIcon, DoesNotFollowALinkAtTheFilePath) {
    EnvGuard x("XDG_RUNTIME_DIR", tmp.path());
    const std::string dir = tmp.path() + "/zelvorn-picker", victim = tmp.path() + "/victim";
    // The directory is private and real, so the refusal can only come from the link at the file's
    // name.
    ASSERT_EQ(::mkdir(dir.c_str(), 0700), 0);
    putFile(victim, "keep me");
    ASSERT_EQ(::symlink(victim.c_str(), (dir + "/heart-ff6fae.png").c_str()), 0);

    Result<std::string> r = writeTrayIcon(0xff6fae);
    EXPECT_TRUE(r.err);
    EXPECT_EQ(slurp(victim), "keep me");
}

} // namespace
