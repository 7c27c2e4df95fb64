/* The anchor of the idle memory: a minimal GTK 3 window in C showing the faces given on its
 * command line, one label each, in the face font the picker uses. Its memory after the first
 * frame is what any GTK 3 program showing these faces holds; the picker's beyond it is its own.
 * Runs until it is ended. */
#include <gtk/gtk.h>

int main(int argc, char **argv) {
    gtk_init(NULL, NULL);
    GtkWidget *win = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    gtk_window_set_title(GTK_WINDOW(win), "Zelvorn Memory Anchor");
    gtk_window_set_default_size(GTK_WINDOW(win), 1100, 700);
    GtkWidget *grid = gtk_flow_box_new();
    for (int i = 1; i < argc; i++) {
        GtkWidget *label = gtk_label_new(NULL);
        char *markup = g_markup_printf_escaped("<span font='Noto Sans CJK JP 22'>%s</span>", argv[i]);
        gtk_label_set_markup(GTK_LABEL(label), markup);
        g_free(markup);
        gtk_container_add(GTK_CONTAINER(grid), label);
    }
    gtk_container_add(GTK_CONTAINER(win), grid);
    g_signal_connect(win, "destroy", G_CALLBACK(gtk_main_quit), NULL);
    gtk_widget_show_all(win);
    gtk_main();
    return 0;
}
