// RorozSampleMedia <table> <master folder> <folder>: writes the sample media that the table
// describes into the folder (one medium, or DISK1, DISK2, … below it), from the master's files.
#include <samples/SampleMedia.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: RorozSampleMedia <table> <master folder> <folder>\n");
        return 2;
    }
    std::string table;
    if (!rz::readWholeFile(rz::programPath(argv[1]), table)) {
        std::fprintf(stderr, "%s: cannot read the table\n", argv[1]);
        return 1;
    }
    roroz_samples::SampleMedia media;
    if (!media.readTable(table) || !media.write(rz::programPath(argv[2]), rz::programPath(argv[3]))) {
        std::fprintf(stderr, "%s: %s\n", argv[1], media.error().c_str());
        return 1;
    }
    return 0;
}
