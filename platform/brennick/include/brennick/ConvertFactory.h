// The conversion library's stand-in: converts one delivered file to images, page by page, into
// the target folder it is given. Outputs are named after the source with its extension
// ("ABC_P21.*"), so files of one stem in one folder never collide, and are written aside and
// renamed into place:
//  - PDF: the first output is the source itself (the viewer shows it), the second a ".PNG"
//    thumbnail (256 pixels on the long side; only with the PDF-thumbnail flag), the third the base
//    of the page metafiles ".EMF(Pn)": the page as one JPEG bitmap at 150 dpi, its words as texts
//    clipped to an empty rectangle (searched, never drawn).
//  - JPEG, PNG, TIFF (every page): a ".JPG" preview of page 1 (3,000 pixels on the long side at
//    most), a ".PNG" thumbnail, and page metafiles of one JPEG bitmap at 150 dpi at most.
//  - SXF (".P21", ".SFC", and ".P2Z", ".SFZ" unpacked first): one page metafile of vectors and
//    texts described "Orvane DrawToDCFromFile", black and white drawn white (a printer swaps
//    them), its ".JPG" companion the page's negative in grey, and a ".PNG" thumbnail.
// Other kinds answer CONV_UNSUPPORTED. One object converts one file; it is not shared between
// threads.
#pragma once

#include <cstdint>
#include <memory>

namespace brennick {
class Converter;
}

class ConvertFactory {
public:
    enum CONV_RET_TYPE {
        CONV_FAILED = 0,
        CONV_SUCCESS = 1,
        CONV_RETRY = 2,  // not now: try the file again later
        CONV_UNSUPPORTED = 3,
    };

    // The caller fills the first three fields and zero-fills the rest; the library fills the
    // output paths (empty when there is none) and the page count.
    struct CONV_PARAM {
        const char* srcPath;
        const char* dstFolder;
        const char* baseName;  // the source's name without folder and extension
        char outPath1[260];
        char outPath2[260];
        char outPath3[260];
        int32_t pageCount;
    };

    ConvertFactory();
    virtual ~ConvertFactory();
    ConvertFactory(const ConvertFactory&) = delete;
    ConvertFactory& operator=(const ConvertFactory&) = delete;

    void setPDFThumbnail(bool on);
    // Opens the source and names the outputs; the record must outlive the conversion.
    CONV_RET_TYPE initialize(CONV_PARAM* param);
    unsigned int getMaxPage();
    // Converts page `page` (from 1).
    CONV_RET_TYPE next(unsigned int page);
    // Ends the conversion: the record's page count is set.
    CONV_RET_TYPE finalize();
    // The whole conversion in one call.
    CONV_RET_TYPE action(CONV_PARAM* param);

private:
    bool m_pdfThumbnail = false;
    CONV_PARAM* m_param = nullptr;
    std::unique_ptr<brennick::Converter> m_converter;
};
