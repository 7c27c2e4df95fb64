// The floor of the hotkey path: a process that only connects to the instance's socket and
// writes "toggle\n", as small as a client can be. The socket path comes from ZV_SOCKET.
#include <stdlib.h>
#include <string.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

int main(void) {
    const char *path = getenv("ZV_SOCKET");
    if (!path) return 2;
    struct sockaddr_un addr = {.sun_family = AF_UNIX};
    if (strlen(path) >= sizeof addr.sun_path) return 2;
    strcpy(addr.sun_path, path);
    int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0 || connect(fd, (struct sockaddr *)&addr, sizeof addr) != 0) return 1;
    return write(fd, "toggle\n", 7) == 7 ? 0 : 1;
}
