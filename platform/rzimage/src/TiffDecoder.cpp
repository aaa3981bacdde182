// TIFF through libtiff, every page (directory). Strips of grey, palette and RGB samples of 1 to 8
// bits are read a line at a time, whatever their strip size (a scanned drawing is often one
// strip); other layouts go through libtiff's RGBA reader a strip or a row of tiles at a time,
// within kBandLimit bytes.
#include "Decoders.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <memory>
#include <vector>

#include <tiffio.h>

namespace rz::image::detail {

namespace {

const tmsize_t kBandLimit = 256 * 1024 * 1024;

struct Messages {
    std::string first;
};

int onError(TIFF*, void* user, const char*, const char* format, va_list args) {
    auto* m = static_cast<Messages*>(user);
    if (m && m->first.empty()) {
        char text[256];
        std::vsnprintf(text, sizeof text, format, args);
        m->first = text;
    }
    return 1;
}

int onWarning(TIFF*, void*, const char*, const char*, va_list) { return 1; }

struct Opened {
    TIFF* tiff = nullptr;
    Messages messages;
    ~Opened() {
        if (tiff) TIFFClose(tiff);
    }
};

bool open(Opened& o, const std::string& osPath, std::string& message) {
    TIFFOpenOptions* options = TIFFOpenOptionsAlloc();
    TIFFOpenOptionsSetMaxSingleMemAlloc(options, kBandLimit);
    TIFFOpenOptionsSetErrorHandlerExtR(options, &onError, &o.messages);
    TIFFOpenOptionsSetWarningHandlerExtR(options, &onWarning, nullptr);
    o.tiff = TIFFOpenExt(osPath.c_str(), "r", options);
    TIFFOpenOptionsFree(options);
    if (!o.tiff) message = o.messages.first.empty() ? "the TIFF cannot be read" : o.messages.first;
    return o.tiff != nullptr;
}

Result select(Opened& o, int page, PageInfo& out, std::string& message) {
    if (page < 0 || !TIFFSetDirectory(o.tiff, static_cast<tdir_t>(page))) {
        message = o.messages.first.empty() ? "no such page" : o.messages.first;
        return Result::Broken;
    }
    uint32_t width = 0, height = 0;
    TIFFGetField(o.tiff, TIFFTAG_IMAGEWIDTH, &width);
    TIFFGetField(o.tiff, TIFFTAG_IMAGELENGTH, &height);
    out.width = static_cast<int32_t>(std::min<uint32_t>(width, INT32_MAX));
    out.height = static_cast<int32_t>(std::min<uint32_t>(height, INT32_MAX));
    float x = 0, y = 0;
    uint16_t unit = RESUNIT_INCH;
    TIFFGetFieldDefaulted(o.tiff, TIFFTAG_RESOLUTIONUNIT, &unit);
    const double factor = unit == RESUNIT_CENTIMETER ? 2.54 : unit == RESUNIT_INCH ? 1.0 : 0.0;
    if (TIFFGetField(o.tiff, TIFFTAG_XRESOLUTION, &x) && x > 0) out.dpiX = x * factor;
    if (TIFFGetField(o.tiff, TIFFTAG_YRESOLUTION, &y) && y > 0) out.dpiY = y * factor;
    return checkSize(width, height, message);
}

// Grey, palette or RGB in strips, samples of 1 to 8 bits, a line at a time.
bool lineReadable(TIFF* tiff) {
    uint16_t photometric = 0, bits = 1, samples = 1, planar = PLANARCONFIG_CONTIG, compression = COMPRESSION_NONE;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_PLANARCONFIG, &planar);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_COMPRESSION, &compression);
    if (!TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric)) return false;
    if (TIFFIsTiled(tiff) || planar != PLANARCONFIG_CONTIG) return false;
    if (compression == COMPRESSION_JPEG || compression == COMPRESSION_OJPEG) return false;
    switch (photometric) {
    case PHOTOMETRIC_MINISWHITE:
    case PHOTOMETRIC_MINISBLACK:
    case PHOTOMETRIC_PALETTE:
        return (bits == 1 || bits == 2 || bits == 4 || bits == 8) && samples >= 1 && samples <= 4;
    case PHOTOMETRIC_RGB:
        return bits == 8 && samples >= 3 && samples <= 4;
    default:
        return false;
    }
}

Result readLines(Opened& o, const PageInfo& page, RowScaler& scaler, std::string& message) {
    TIFF* tiff = o.tiff;
    uint16_t photometric = 0, bits = 1, samples = 1;
    TIFFGetField(tiff, TIFFTAG_PHOTOMETRIC, &photometric);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_BITSPERSAMPLE, &bits);
    TIFFGetFieldDefaulted(tiff, TIFFTAG_SAMPLESPERPIXEL, &samples);
    uint16_t *red = nullptr, *green = nullptr, *blue = nullptr;
    if (photometric == PHOTOMETRIC_PALETTE && !TIFFGetField(tiff, TIFFTAG_COLORMAP, &red, &green, &blue)) {
        message = "a palette image without its palette";
        return Result::Broken;
    }
    const tmsize_t lineBytes = TIFFScanlineSize(tiff);
    const uint64_t needed = (uint64_t(page.width) * bits * samples + 7) / 8;
    if (lineBytes <= 0 || uint64_t(lineBytes) < needed) {
        message = "the line size does not fit the image";
        return Result::Broken;
    }
    std::vector<uint8_t> line(static_cast<size_t>(lineBytes));
    std::vector<uint8_t> rgb(size_t(page.width) * 3);
    const unsigned levels = (1u << bits) - 1u;
    for (int32_t y = 0; y < page.height; ++y) {
        if (TIFFReadScanline(tiff, line.data(), static_cast<uint32_t>(y), 0) < 0) {
            message = o.messages.first.empty() ? "a line cannot be read" : o.messages.first;
            return Result::Broken;
        }
        uint8_t* q = rgb.data();
        for (int32_t x = 0; x < page.width; ++x, q += 3) {
            if (photometric == PHOTOMETRIC_RGB) {
                const uint8_t* p = line.data() + size_t(x) * samples;
                q[0] = p[0];
                q[1] = p[1];
                q[2] = p[2];
                continue;
            }
            const uint64_t bit = uint64_t(x) * samples * bits;
            const unsigned shift = 8u - bits - unsigned(bit % 8);
            const unsigned value = (line[size_t(bit / 8)] >> shift) & levels;
            if (photometric == PHOTOMETRIC_PALETTE) {
                q[0] = static_cast<uint8_t>(red[value] >> 8);
                q[1] = static_cast<uint8_t>(green[value] >> 8);
                q[2] = static_cast<uint8_t>(blue[value] >> 8);
                continue;
            }
            unsigned grey = value * 255u / levels;
            if (photometric == PHOTOMETRIC_MINISWHITE) grey = 255u - grey;
            q[0] = q[1] = q[2] = static_cast<uint8_t>(grey);
        }
        scaler.add(rgb.data());
    }
    return Result::Ok;
}

void fromRgba(const uint32_t* abgr, uint8_t* rgb, uint32_t width) {
    for (uint32_t x = 0; x < width; ++x, rgb += 3) {
        const uint32_t p = abgr[x];
        const unsigned a = TIFFGetA(p);
        // libtiff gives the colour multiplied by its alpha: lay it onto white.
        rgb[0] = static_cast<uint8_t>(std::min(255u, TIFFGetR(p) + (255u - a)));
        rgb[1] = static_cast<uint8_t>(std::min(255u, TIFFGetG(p) + (255u - a)));
        rgb[2] = static_cast<uint8_t>(std::min(255u, TIFFGetB(p) + (255u - a)));
    }
}

Result readRgba(Opened& o, const PageInfo& page, RowScaler& scaler, std::string& message) {
    TIFF* tiff = o.tiff;
    const uint32_t width = static_cast<uint32_t>(page.width);
    const uint32_t height = static_cast<uint32_t>(page.height);
    std::vector<uint8_t> rgb(size_t(width) * 3);
    auto failed = [&](const char* what) {
        message = o.messages.first.empty() ? what : o.messages.first;
        return Result::Broken;
    };
    if (TIFFIsTiled(tiff)) {
        uint32_t tileWidth = 0, tileHeight = 0;
        TIFFGetField(tiff, TIFFTAG_TILEWIDTH, &tileWidth);
        TIFFGetField(tiff, TIFFTAG_TILELENGTH, &tileHeight);
        if (tileWidth == 0 || tileHeight == 0) return failed("tiles without a size");
        const uint64_t across = (uint64_t(width) + tileWidth - 1) / tileWidth;
        if (uint64_t(tileWidth) * tileHeight * 4 * (across + 1) > uint64_t(kBandLimit)) {
            message = "tiles too large to be read";
            return Result::TooLarge;
        }
        std::vector<uint32_t> tile(size_t(tileWidth) * tileHeight);
        std::vector<uint32_t> band(size_t(width) * tileHeight);
        for (uint32_t top = 0; top < height; top += tileHeight) {
            const uint32_t rows = std::min(tileHeight, height - top);
            for (uint32_t left = 0; left < width; left += tileWidth) {
                if (!TIFFReadRGBATile(tiff, left, top, tile.data())) return failed("a tile cannot be read");
                const uint32_t columns = std::min(tileWidth, width - left);
                // The tile's rows come bottom first.
                for (uint32_t r = 0; r < rows; ++r)
                    std::copy_n(tile.data() + size_t(tileHeight - 1 - r) * tileWidth, columns,
                                band.data() + size_t(r) * width + left);
            }
            for (uint32_t r = 0; r < rows; ++r) {
                fromRgba(band.data() + size_t(r) * width, rgb.data(), width);
                scaler.add(rgb.data());
            }
        }
        return Result::Ok;
    }
    uint32_t perStrip = height;
    TIFFGetFieldDefaulted(tiff, TIFFTAG_ROWSPERSTRIP, &perStrip);
    perStrip = std::max<uint32_t>(1, std::min(perStrip, height));
    if (uint64_t(width) * perStrip * 4 > uint64_t(kBandLimit)) {
        message = "strips too large to be read";
        return Result::TooLarge;
    }
    std::vector<uint32_t> strip(size_t(width) * perStrip);
    for (uint32_t top = 0; top < height; top += perStrip) {
        if (!TIFFReadRGBAStrip(tiff, top, strip.data())) return failed("a strip cannot be read");
        const uint32_t rows = std::min(perStrip, height - top);
        for (uint32_t r = 0; r < rows; ++r) {
            fromRgba(strip.data() + size_t(rows - 1 - r) * width, rgb.data(), width);
            scaler.add(rgb.data());
        }
    }
    return Result::Ok;
}

}  // namespace

Result tiffPages(const std::string& osPath, int& pages, std::string& message) {
    Opened o;
    if (!open(o, osPath, message)) return Result::Broken;
    const tdir_t count = TIFFNumberOfDirectories(o.tiff);
    if (count == 0) {
        message = "the TIFF has no page";
        return Result::Broken;
    }
    pages = static_cast<int>(count);
    return Result::Ok;
}

Result tiffInfo(const std::string& osPath, int page, PageInfo& out, std::string& message) {
    Opened o;
    if (!open(o, osPath, message)) return Result::Broken;
    return select(o, page, out, message);
}

Result tiffDecode(const std::string& osPath, int page, int32_t width, int32_t height, Raster& out,
                  std::string& message) {
    Opened o;
    if (!open(o, osPath, message)) return Result::Broken;
    PageInfo info;
    const Result selected = select(o, page, info, message);
    if (selected != Result::Ok) return selected;
    RowScaler scaler(info.width, info.height, width, height, out);
    const Result read = lineReadable(o.tiff) ? readLines(o, info, scaler, message) : readRgba(o, info, scaler, message);
    if (read != Result::Ok) return read;
    scaler.finish();
    return Result::Ok;
}

}  // namespace rz::image::detail
