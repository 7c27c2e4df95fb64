// Tile outlines drawn from one kept picture. Every plain tile of a page has the same outline
// (a rounded rectangle of one colour and size), and stroking its arcs is most of what a tile
// costs; so it is stroked once onto a clear picture, and each tile copies the picture's inked
// pixels over the target. Over a clear picture the stroke leaves exactly what it would blend
// over the target, so the copy blends the same pixels: only where nothing (scaling, a
// fractional position or an antialiased clip) could make the stroke fall differently. The
// picture lives where the target does: on X11 a pixmap of the server, which rasterizes the
// stroke itself (a little differently from cairo) and then only copies it for every tile.
#include <cmath>
#include <cstdint>
#include <vector>

#include "window/paint_parts.h"

namespace {

struct Box {
    int x, y, w, h;
};

struct KeptOutline {
    cairo_surface_t *picture = nullptr;
    cairo_surface_type_t type = CAIRO_SURFACE_TYPE_IMAGE; // of the targets it serves
    cairo_device_t *device = nullptr;                     // of the targets it serves; not owned
    int w = 0, h = 0;
    Rgb colour;
    double alpha = 0;
    std::vector<Box> boxes; // the inked pixels, as runs of rows with the same spans
} kept_outline;

// The picture's non-transparent pixels as boxes: the spans of each row, with a run of rows
// whose spans are equal joined into one box per span. An outline gives a handful of boxes.
std::vector<Box> inked_boxes(cairo_surface_t *picture, int w, int h) {
    cairo_surface_t *image = cairo_surface_map_to_image(picture, nullptr); // read back from a server
    const unsigned char *data = cairo_image_surface_get_data(image);
    const int stride = cairo_image_surface_get_stride(image);
    std::vector<Box> boxes;
    std::vector<Box> open, row;
    auto close = [&] {
        boxes.insert(boxes.end(), open.begin(), open.end());
        open.clear();
    };
    for (int y = 0; y < h; y++) {
        const auto *pixels = reinterpret_cast<const uint32_t *>(data + size_t(y) * stride);
        row.clear();
        for (int x = 0; x < w;) {
            if (!pixels[x]) {
                x++;
                continue;
            }
            int start = x;
            while (x < w && pixels[x])
                x++;
            row.push_back({start, y, x - start, 1});
        }
        bool same = row.size() == open.size();
        for (size_t i = 0; same && i < row.size(); i++)
            same = row[i].x == open[i].x && row[i].w == open[i].w;
        if (same) {
            for (Box &b : open)
                b.h++;
        } else {
            close();
            open = row;
        }
    }
    close();
    cairo_surface_unmap_image(picture, image);
    return boxes;
}

void drop_outline() {
    if (kept_outline.picture) cairo_surface_destroy(kept_outline.picture);
    kept_outline.picture = nullptr;
    kept_outline.boxes.clear();
}

bool whole(double v) {
    return v == std::floor(v);
}

} // namespace

void drop_kept_outline() {
    drop_outline();
}

bool places_whole_pixels(cairo_t *cr) {
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    if (m.xx != 1 || m.yy != 1 || m.xy != 0 || m.yx != 0 || !whole(m.x0) || !whole(m.y0)) return false;
    double sx = 1, sy = 1;
    cairo_surface_get_device_scale(cairo_get_target(cr), &sx, &sy);
    if (sx != 1 || sy != 1) return false;
    // A clip of whole-pixel boxes only; an antialiased clip edge is not representable.
    cairo_rectangle_list_t *clip = cairo_copy_clip_rectangle_list(cr);
    const bool boxes = clip->status == CAIRO_STATUS_SUCCESS;
    cairo_rectangle_list_destroy(clip);
    return boxes;
}

bool draw_kept_outline(cairo_t *cr, const Rect &r, const Rgb &colour, double alpha) {
    if (!whole(r.x) || !whole(r.y) || !whole(r.w) || !whole(r.h) || r.w < 1 || r.h < 1) return false;
    KeptOutline &k = kept_outline;
    const int w = int(r.w), h = int(r.h);
    cairo_surface_t *target = cairo_get_target(cr);
    const cairo_surface_type_t type = cairo_surface_get_type(target);
    cairo_device_t *device = cairo_surface_get_device(target);
    if (!k.picture || k.type != type || k.device != device || k.w != w || k.h != h || k.alpha != alpha ||
        k.colour.r != colour.r || k.colour.g != colour.g || k.colour.b != colour.b) {
        drop_outline();
        cairo_surface_t *picture =
            type == CAIRO_SURFACE_TYPE_IMAGE
                ? cairo_image_surface_create(CAIRO_FORMAT_ARGB32, w, h)
                : cairo_surface_create_similar(target, CAIRO_CONTENT_COLOR_ALPHA, w, h);
        if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
            cairo_surface_destroy(picture);
            return false;
        }
        cairo_t *pc = cairo_create(picture);
        cairo_set_line_width(pc, cairo_get_line_width(cr));
        rounded_rect(pc, 4, {0, 0, r.w, r.h});
        set_colour(pc, colour, alpha);
        cairo_stroke(pc);
        cairo_destroy(pc);
        k = {picture, type, device, w, h, colour, alpha, inked_boxes(picture, w, h)};
    }
    cairo_new_path(cr);
    cairo_set_source_surface(cr, k.picture, r.x, r.y);
    for (const Box &b : k.boxes)
        cairo_rectangle(cr, r.x + b.x, r.y + b.y, b.w, b.h);
    cairo_fill(cr);
    return true;
}
