#include "theme/tray_icon.h"

#include "base/fd.h"
#include "base/files.h"
#include "base/resources.h"

#include <gdk-pixbuf/gdk-pixbuf.h>
#include <gio/gio.h>

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <utility>

namespace {

constexpr const char *heartResource = "/org/zelvorn/picker/heart.png";

Error gError(GError *e) {
    Error out(e ? e->message : "unknown error");
    if (e) g_error_free(e);
    return out;
}

} // namespace

Result<Image> tintHeart(Colour accent) {
    GError *gerr = nullptr;
    GBytes *bytes = builtinResource(heartResource, &gerr);
    if (!bytes) return fail(gError(gerr));
    GInputStream *stream = g_memory_input_stream_new_from_bytes(bytes);
    GdkPixbuf *src = gdk_pixbuf_new_from_stream(stream, nullptr, &gerr);
    g_object_unref(stream);
    g_bytes_unref(bytes);
    if (!src) return fail(gError(gerr));

    // gdk-pixbuf keeps colour and alpha separate (not premultiplied), which is what the
    // tinted image wants: only the alpha of the source survives.
    Image img;
    img.width = gdk_pixbuf_get_width(src);
    img.height = gdk_pixbuf_get_height(src);
    const int channels = gdk_pixbuf_get_n_channels(src);
    const bool hasAlpha = gdk_pixbuf_get_has_alpha(src);
    const int stride = gdk_pixbuf_get_rowstride(src);
    const guint8 *pixels = gdk_pixbuf_read_pixels(src);
    const uint8_t r = channelByte(accent, 16), g = channelByte(accent, 8), b = channelByte(accent, 0);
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
    if (tinted.err) return fail(tinted.err);
    const Image &img = tinted.value;

    // Inside the user's own runtime directory: a fixed name in a shared /tmp would be whoever
    // made it first's, and deny every other user the tinted icon.
    RuntimeDir runtime = findRuntimeDir();
    if (runtime.err) return fail(runtime.err);
    const std::string dir = runtime.path + "/zelvorn-picker";
    if (Error e = makeDirs(dir, 0700)) return fail(e);

    // The runtime directory may be a shared /tmp. Refuse a directory that someone else
    // could have planted or can write into, and check the very directory we then write in.
    const UniqueFd dirFd(::open(dir.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC));
    if (!dirFd) return fail(pathError("open", dir, errno));
    struct stat st {};
    if (::fstat(dirFd.get(), &st) != 0) return fail(pathError("stat", dir, errno));
    if (st.st_uid != ::geteuid()) return fail(Error(dir + ": owned by another user"));
    if (st.st_mode & (S_IWGRP | S_IWOTH)) return fail(Error(dir + ": writable by group or others"));

    const std::string name = "heart-" + hex(accent).substr(1) + ".png";
    const std::string path = dir + "/" + name;

    GdkPixbuf *pixbuf = gdk_pixbuf_new_from_data(img.rgba.data(), GDK_COLORSPACE_RGB, TRUE, 8, img.width,
                                                 img.height, img.width * 4, nullptr, nullptr);
    gchar *png = nullptr;
    gsize size = 0;
    GError *gerr = nullptr;
    gboolean encoded = gdk_pixbuf_save_to_buffer(pixbuf, &png, &size, "png", &gerr, nullptr);
    g_object_unref(pixbuf);
    if (!encoded) return fail(gError(gerr));

    // The path comes back with a failure too: the caller names the file it could not write.
    Error err;
    UniqueFd file(
        ::openat(dirFd.get(), name.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644));
    if (!file)
        err = pathError("open", path, errno);
    else if (int e = writeAll(file.get(), std::string_view(png, size)))
        err = pathError("write", path, e);
    else if (int e = file.close())
        err = pathError("close", path, e);
    g_free(png);
    return {path, err};
}
