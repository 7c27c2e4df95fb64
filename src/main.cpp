#include <cstdio>
int main() {
    std::fputs("zelvorn-picker: not built yet\n", stderr);
    return 1;
}
