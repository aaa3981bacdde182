#include <tarrow/PathSplitter.h>

#include <win32/path.h>

PathSplitter::PathSplitter() : path{0}, drive{0}, dir{0}, fname{0}, ext{0} {}

void PathSplitter::split(const char* given) {
    path[0] = drive[0] = dir[0] = fname[0] = ext[0] = '\0';
    if (given == nullptr) return;
    size_t length = 0;
    for (const char* c = given; *c != '\0' && length < sizeof path - 1; ++c) {
        if (*c == '"') continue;
        path[length++] = *c;
    }
    path[length] = '\0';
    _splitpath(path, drive, dir, fname, ext);
}
