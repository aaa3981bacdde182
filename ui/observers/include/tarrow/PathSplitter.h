// A path taken apart: the path itself without double quotes (at most 259 characters), then its
// drive, folder, file name and extension as _splitpath gives them.
#pragma once

struct PathSplitter {
    PathSplitter();

    // A null path gives empty fields.
    void split(const char* path);

    char path[260];
    char drive[3];
    char dir[256];
    char fname[256];
    char ext[256];
};
