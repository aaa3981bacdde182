// A file written from its start to its end through an owned handle. Creating never follows a
// symbolic link at the last component: such a path is refused, so writing into a folder of our
// own cannot be turned onto a file elsewhere.
#pragma once

#include <cstddef>
#include <string>

namespace rz {

class FileWriter {
public:
    FileWriter() = default;
    ~FileWriter();
    FileWriter(const FileWriter&) = delete;
    FileWriter& operator=(const FileWriter&) = delete;

    // Creates the file (program path), or empties an existing regular file. False (with the last
    // error set) when the path is a symbolic link or cannot be written.
    bool create(const std::string& path);
    // Appends the bytes; false once a write failed.
    bool write(const void* data, size_t size);
    // Closes the file; false when a write or the close failed. The destructor closes as well.
    bool close();
    bool isOpen() const { return fd_ >= 0; }

private:
    int fd_ = -1;
    bool failed_ = false;
};

}  // namespace rz
