#include <moldo/CCrc32Static.h>

#include <win32/filereader.h>

#include <zlib.h>

#include <cstring>
#include <memory>

namespace {

// Large blocks: the step is zlib's, the cost is the reading.
const size_t kBlock = 256 * 1024;

DWORD update(DWORD crc, const unsigned char* bytes, size_t count) {
    uLong value = crc;
    while (count > 0) {
        const uInt chunk = count > 0x40000000u ? 0x40000000u : static_cast<uInt>(count);
        value = crc32(value, bytes, chunk);
        bytes += chunk;
        count -= chunk;
    }
    return static_cast<DWORD>(value);
}

}  // namespace

CCrc32Static::CCrc32Static() = default;

CCrc32Static::~CCrc32Static() = default;

DWORD CCrc32Static::StringCrc32(const char* text, DWORD& crc) {
    crc = 0;
    if (text == nullptr) return ERROR_SUCCESS;
    // The terminator is looked for a block at a time, so each block is summed while it is still
    // in the cache (memchr never reads past the byte it finds).
    const size_t block = 8 * 1024;
    for (const char* at = text;;) {
        const void* end = std::memchr(at, 0, block);
        const size_t length = end ? static_cast<size_t>(static_cast<const char*>(end) - at) : block;
        crc = update(crc, reinterpret_cast<const unsigned char*>(at), length);
        if (end) return ERROR_SUCCESS;
        at += block;
    }
}

void CCrc32Static::CalcCrc32(unsigned char byte, DWORD& crc) {
    // zlib works on the complemented register.
    crc = ~update(~crc, &byte, 1);
}

bool CCrc32Static::GetFileSizeQW(const rz::FileReader& file, int64_t& size) { return file.size(size); }

DWORD CCrc32Static::FileCrc32Streams(const char* fileName, DWORD& crc) {
    return fileCrc32(fileName, crc, Variant::Streams);
}

DWORD CCrc32Static::FileCrc32Win32(const char* fileName, DWORD& crc) { return fileCrc32(fileName, crc, Variant::Win32); }

DWORD CCrc32Static::FileCrc32Filemap(const char* fileName, DWORD& crc) {
    return fileCrc32(fileName, crc, Variant::Filemap);
}

DWORD CCrc32Static::FileCrc32Assembly(const char* fileName, DWORD& crc) {
    return fileCrc32(fileName, crc, Variant::Assembly);
}

DWORD CCrc32Static::fileCrc32(const char* fileName, DWORD& crc, Variant variant) {
    crc = 0;
    if (fileName == nullptr) return ERROR_INVALID_PARAMETER;
    rz::FileReader file;
    if (const DWORD code = file.open(fileName)) return code;
    if (variant == Variant::Filemap) {
        int64_t size = 0;
        // An empty file reads as nothing below, as it maps as nothing.
        if (!GetFileSizeQW(file, size)) return ERROR_BAD_LENGTH;
    }
    std::unique_ptr<unsigned char[]> buffer(new unsigned char[kBlock]);
    for (;;) {
        size_t got = 0;
        const DWORD code = file.read(buffer.get(), kBlock, got);
        if (code != ERROR_SUCCESS) return variant == Variant::Streams ? static_cast<DWORD>(ERROR_CRC) : code;
        if (got == 0) return ERROR_SUCCESS;
        crc = update(crc, buffer.get(), got);
    }
}
