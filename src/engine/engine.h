// The engine's entry points: one plain C function per action that needs the toolkit or the
// catalogue, found by name in the module the launcher loads. Each prints its own messages
// and returns the process's exit status.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

// The version the engine was built as; the launcher refuses an engine of another build.
const char *zv_engine_version(void);
// Runs the instance until the tray's Exit, "quit" or a terminating signal. It binds the
// instance socket itself, once the display is open (see runApp); 0 when another instance
// answered and was shown instead.
int zv_engine_instance(void);
// The self-test; out "" writes the report to standard output.
int zv_engine_selftest(const char *out);
// The picker (settings_pane 0) or its settings pane painted into the PNG at path.
int zv_engine_render(const char *path, const char *query, int settings_pane, const char *hex, int layer,
                     int width, int height);
// What the display offers.
int zv_engine_diag(void);
// The faces the panel lists for query, one a line, at most limit (<= 0: all): 0 when any
// matched, 1 when none did, 2 when no catalogue could be read. Needs no display.
int zv_engine_search(const char *query, int limit);
// Appends face, with count tags, to my-faces.json (see data/own_faces.h).
int zv_engine_add(const char *face, const char *const *tags, int count);
// Writes the faces in use (my-faces.json's and the catalogue's) as a catalogue file at path.
int zv_engine_export(const char *path);

#ifdef __cplusplus
}
#endif

// The module's file name, in the engine directory beside the program (see launcher/engine_loader.h).
#define ZV_ENGINE_FILE "zelvorn-picker-engine.so"
