#include <win32/filereader.h>
#include <win32/metafile.h>
#include <win32/wingdi.h>

#include "gdi/metafile.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

namespace {

const uint32_t kSignature = 0x464D4520;  // " EMF"
const size_t kHeaderMinimum = 88;
// Larger files are not page metafiles of a delivery.
const int64_t kLargest = int64_t(1) << 30;

uint32_t word(const std::vector<unsigned char>& bytes, size_t at) {
    uint32_t value = 0;
    std::memcpy(&value, bytes.data() + at, sizeof value);
    return value;
}

bool validHeader(const std::vector<unsigned char>& bytes) {
    return bytes.size() >= kHeaderMinimum && word(bytes, 0) == EMR_HEADER && word(bytes, 40) == kSignature &&
           word(bytes, 4) >= kHeaderMinimum && word(bytes, 4) <= bytes.size();
}

}  // namespace

HENHMETAFILE GetEnhMetaFileA(const char* path) {
    if (path == nullptr) return nullptr;
    rz::FileReader reader;
    int64_t size = 0;
    if (reader.open(path) != 0 || !reader.size(size) || size < int64_t(kHeaderMinimum) || size > kLargest) {
        return nullptr;
    }
    auto* metafile = new (std::nothrow) HENHMETAFILE__;
    if (metafile == nullptr) return nullptr;
    try {
        metafile->bytes.resize(static_cast<size_t>(size));
    } catch (const std::bad_alloc&) {
        delete metafile;
        return nullptr;
    }
    size_t filled = 0;
    while (filled < metafile->bytes.size()) {
        size_t got = 0;
        if (reader.read(metafile->bytes.data() + filled, metafile->bytes.size() - filled, got) != 0 || got == 0) break;
        filled += got;
    }
    if (filled != metafile->bytes.size() || !validHeader(metafile->bytes)) {
        delete metafile;
        return nullptr;
    }
    return metafile;
}

HENHMETAFILE SetEnhMetaFileBits(UINT size, const BYTE* data) {
    if (data == nullptr || size < kHeaderMinimum || int64_t(size) > kLargest) return nullptr;
    auto* metafile = new (std::nothrow) HENHMETAFILE__;
    if (metafile == nullptr) return nullptr;
    try {
        metafile->bytes.assign(data, data + size);
    } catch (const std::bad_alloc&) {
        delete metafile;
        return nullptr;
    }
    if (!validHeader(metafile->bytes)) {
        delete metafile;
        return nullptr;
    }
    return metafile;
}

namespace {
// Closes the record play of an enumeration however it ends.
struct PlayScope {
    rz::gdi::RecordPlay* play = nullptr;
    ~PlayScope() {
        if (play) rz::gdi::closeRecordPlay(play);
    }
};
}  // namespace

BOOL EnumEnhMetaFile(HDC hdc, HENHMETAFILE metafile, ENHMFENUMPROC callback, void* data, const RECT* bounds) {
    if (metafile == nullptr || callback == nullptr) return FALSE;
    const std::vector<unsigned char>& bytes = metafile->bytes;
    // The header's own count of bytes may be smaller than the file; records beyond it are not read.
    const size_t end = std::min<size_t>(bytes.size(), word(bytes, 48));
    HANDLETABLE table{};
    PlayScope scope;
    // the player's own enumeration plays by itself; a caller's with a DC plays record by record
    if (hdc != nullptr && bounds != nullptr && !rz::gdi::playingWhole())
        scope.play = rz::gdi::openRecordPlay(hdc, metafile, *bounds, &table);
    size_t at = 0;
    while (at < end) {
        if (end - at < 8) return FALSE;
        const uint32_t size = word(bytes, at + 4);
        if (size < 8 || size % 4 != 0 || size > end - at) return FALSE;
        // a record is read through a copy aligned for its words
        std::vector<DWORD> record((size + 3) / 4);
        std::memcpy(record.data(), bytes.data() + at, size);
        const auto* header = reinterpret_cast<const ENHMETARECORD*>(record.data());
        if (scope.play) rz::gdi::handingOn(scope.play, size);
        if (callback(hdc, &table, header, 1, reinterpret_cast<LPARAM>(data)) == 0) return FALSE;
        if (header->iType == EMR_EOF) break;
        at += size;
    }
    return TRUE;
}

BOOL DeleteEnhMetaFile(HENHMETAFILE metafile) {
    if (metafile == nullptr) return FALSE;
    delete metafile;
    return TRUE;
}

UINT GetEnhMetaFileHeader(HENHMETAFILE metafile, UINT size, ENHMETAHEADER* header) {
    if (metafile == nullptr) return 0;
    const std::vector<unsigned char>& bytes = metafile->bytes;
    const size_t recorded = std::min<size_t>(word(bytes, 4), sizeof(ENHMETAHEADER));
    if (header == nullptr) return sizeof(ENHMETAHEADER);
    const size_t copied = std::min<size_t>(size, sizeof(ENHMETAHEADER));
    ENHMETAHEADER whole{};
    std::memcpy(&whole, bytes.data(), recorded);
    std::memcpy(header, &whole, copied);
    return static_cast<UINT>(copied);
}

UINT GetEnhMetaFileDescriptionW(HENHMETAFILE metafile, UINT size, WCHAR* description) {
    if (metafile == nullptr) return GDI_ERROR;
    const std::vector<unsigned char>& bytes = metafile->bytes;
    const uint32_t chars = word(bytes, 60);
    const uint32_t offset = word(bytes, 64);
    if (chars == 0) return 0;
    const uint64_t end = uint64_t(offset) + uint64_t(chars) * 2;
    if (offset < kHeaderMinimum || end > word(bytes, 4)) return GDI_ERROR;
    if (description == nullptr) return chars;
    const UINT copied = std::min<UINT>(size, chars);
    std::memcpy(description, bytes.data() + offset, size_t(copied) * 2);
    return copied;
}
