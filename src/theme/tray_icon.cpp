#include "theme/tray_icon.h"

#include "base/files.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

// The generated header is plain C without a linkage block of its own.
extern "C" {
#include "zv_resources.h"
}

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char *heartResource = "/org/zelvorn/picker/heart.png";

// The compiled-in resources are registered on first use. Asking first keeps a second
// registration (which would corrupt GLib's pending list) from ever happening here.
GResource *resources() {
    GResource *r = zv_get_resource();
    if (!r) {
        zv_register_resource();
        r = zv_get_resource();
    }
    return r;
}

Error gError(GError *e) {
    Error out(e ? e->message : "unknown error");
    if (e) g_error_free(e);
    return out;
}

Error writeAll(int fd, const std::string &path, const gchar *data, gsize size) {
    while (size > 0) {
        ssize_t n = ::write(fd, data, size);
        if (n < 0) {
            if (errno == EINTR) continue;
            return pathError("write", path, errno);
        }
        data += n;
        size -= static_cast<gsize>(n);
    }
    return {};
}

struct Fd {
    int fd = -1;
    ~Fd() {
        if (fd >= 0) ::close(fd);
    }
};

} // namespace

Result<Image> tintHeart(Colour accent) {
    GResource *res = resources();
    if (!res) return {{}, Error("no compiled-in resources")};
    GError *gerr = nullptr;
    GBytes *bytes = g_resource_lookup_data(res, heartResource, G_RESOURCE_LOOKUP_FLAGS_NONE, &gerr);
    if (!bytes) return {{}, gError(gerr)};
    GInputStream *stream = g_memory_input_stream_new_from_bytes(bytes);
    GdkPixbuf *src = gdk_pixbuf_new_from_stream(stream, nullptr, &gerr);
    g_object_unref(stream);
    g_bytes_unref(bytes);
    if (!src) return {{}, gError(gerr)};

    // gdk-pixbuf keeps colour and alpha separate (not premultiplied), which is what the
    // tinted image wants: only the alpha of the source survives.
    Image img;
    img.width = gdk_pixbuf_get_width(src);
    img.height = gdk_pixbuf_get_height(src);
    const int channels = gdk_pixbuf_get_n_channels(src);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(src);
    const int stride = gdk_pixbuf_get_rowstride(src);
    const guint8 *pixels = gdk_pixbuf_read_pixels(src);
    const uint8_t r = (accent >> 16) & 0xff, g = (accent >> 8) & 0xff, b = accent & 0xff;
    img.rgba.resize(static_cast<size_t>(img.width) * img.height * 4);
    uint8_t *dst = img.rgba.data();
    for (int y = 0; y < img.height; y++) {
        const guint8 *row = pixels + static_cast<size_t>(y) * stride;
        for (int x = 0; x < img.width; x++) {
            *dst++ = r;
            *dst++ = g;
            *dst++ = b;
            *dst++ = hasAlpha ? row[x * channels + 3] : 0xff;
        }
    }
    g_object_unref(src);
    return {std::move(img), {}};
}

Result<std::string> writeTrayIcon(Colour accent) {
    Result<Image> tinted = tintHeart(accent);
    if (tinted.err) return {{}, tinted.err};
    const Image &img = tinted.value;

    const std::string dir = runtimeDir() + "/zelvorn-picker";
    if (Error e = makeDirs(dir, 0700)) return {{}, e};

    // The runtime directory may be a shared /tmp. Refuse a directory that someone else
    // could have planted or can write into, and check the very directory we then write in.
    Fd dirFd;
    dirFd.fd = ::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
    if (dirFd.fd < 0) return {{}, pathError("open", dir, errno)};
    struct stat st {};
    if (::fstat(dirFd.fd, &st) != 0) return {{}, pathError("stat", dir, errno)};
    if (st.st_uid != ::geteuid()) return {{}, Error(dir + ": owned by another user")};
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return {{}, Error(dir + ": writable by group or others")};

    const std::string name = "heart-" + hex(accent).substr(1) + ".png";
    const std::string path = dir + "/" + name;

    GdkPixbuf *pixbuf = gdk_pixbuf_new_from_data(img.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, img.width,
                                                 img.height, img.width * 4, nullptr, nullptr);
    gchar *png = nullptr;
    gsize size = 0;
    GError *gerr = nullptr;
    gboolean encoded = gdk_pixbuf_save_to_buffer(pixbuf, &png, &size, "png", &gerr, nullptr);
    g_object_unref(pixbuf);
    if (!encoded) return {{}, gError(gerr)};

    Error err;
    Fd file;
    file.fd = ::openat(dirFd.fd, name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (file.fd < 0)
        err = pathError("open", path, errno);
    else
        err = writeAll(file.fd, path, png, size);
    g_free(png);
    if (!err) {
        int fd = std::exchange(file.fd, -1);
        if (::close(fd) != 0) err = pathError("close", path, errno);
    }
    return {path, err};
}
