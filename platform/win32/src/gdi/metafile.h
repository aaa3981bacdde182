// Private to the platform: an enhanced metafile held in memory, shared by the reader (wingdi.cpp)
// and the player (gdi/play.cpp), and the JPEG decoder of the player's bitmap records.
#pragma once

#include <win32/metafile.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

struct HENHMETAFILE__ {
    std::vector<unsigned char> bytes;
    std::atomic<bool> skipsLogged{false};  // the records it skips are logged once
};

namespace rz::gdi {

// 32-bit pixels (0x00RRGGBB), rows top to bottom.
struct Pixels {
    int width = 0;
    int height = 0;
    std::vector<uint32_t> data;
};

// Decodes JPEG bytes reduced to at most `width` x `height` (each at least 1, never more than the
// image): the decoder's own scaling first, then the mean of the pixels that fall into each output
// pixel, so memory follows the output. False with `error` set for data it cannot decode, data cut
// short, or an image declaring more than `maxPixels` pixels.
bool decodeJpeg(const unsigned char* data, size_t size, int width, int height, uint64_t maxPixels, Pixels& out,
                std::string& error);

// The size a JPEG declares; false when its header cannot be read.
bool jpegSize(const unsigned char* data, size_t size, int& width, int& height);

// A play record by record: EnumEnhMetaFile with a DC and a rectangle opens one around its
// enumeration (the DC saved, the metafile's mapping set up), tells it the size of each record it
// hands to the callback, and closes it (the DC restored, the play's objects deleted). The
// callback's PlayEnhMetaFileRecord plays through the open play of its handle table.
struct RecordPlay;
// True while PlayEnhMetaFile enumerates on this thread.
bool playingWhole();
RecordPlay* openRecordPlay(HDC dc, HENHMETAFILE metafile, const RECT& bounds, HANDLETABLE* table);
void handingOn(RecordPlay* play, uint32_t size);
void closeRecordPlay(RecordPlay* play);

}  // namespace rz::gdi
