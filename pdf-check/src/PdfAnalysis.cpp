#include "PdfAnalysis.h"

#include <win32/fileapi.h>
#include <win32/path.h>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFOutlineDocumentHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>

#include <poppler-document.h>
#include <poppler-font.h>
#include <poppler-global.h>
#include <poppler-page.h>

#include <cmath>
#include <fstream>
#include <memory>
#include <set>

namespace pagewarden {

namespace {

// The header is looked for in the first read of the file, as large as this.
constexpr size_t kHeaderChunk = 2048000;
// Outlines are walked item by item; a longer chain than this is a broken file, not a document.
constexpr int kMaxOutlineItems = 1000000;
constexpr double kMmPerPoint = 25.4 / 72.0;

bool near(double value, double target) { return std::fabs(value - target) <= 1.0; }

void quietPoppler(const std::string&, void*) {}

// The renderer reports its complaints about damaged files through one process-wide function.
void silencePoppler() {
    static const bool once = [] {
        poppler::set_debug_error_function(quietPoppler, nullptr);
        return true;
    }();
    (void)once;
}

// The first `size` bytes of the file (fewer when it is shorter).
bool readPrefix(const std::string& path, size_t size, std::string& out) {
    if (!rz::fileExists(path)) return false;
    std::ifstream in(rz::osPath(path), std::ios::binary);
    if (!in) return false;
    out.assign(size, '\0');
    in.read(&out[0], static_cast<std::streamsize>(size));
    if (in.bad()) return false;
    out.resize(static_cast<size_t>(in.gcount()));
    return true;
}

bool isName(QPDFObjectHandle object, const char* name) { return object.isName() && object.getName() == name; }

bool hasValue(QPDFObjectHandle dictionary, const char* key) {
    return dictionary.isDictionary() && !dictionary.getKey(key).isNull();
}

void readSecurity(QPDF& qpdf, bool decryptionStopped, Security& security) {
    QPDFObjectHandle encrypt = qpdf.getTrailer().getKey("/Encrypt");
    if (!encrypt.isDictionary()) return;
    if (hasValue(encrypt, "/SubFilter")) {
        security.certificate = true;
        return;
    }
    if (!isName(encrypt.getKey("/Filter"), "/Standard")) return;
    security.standard = true;
    QPDFObjectHandle revision = encrypt.getKey("/R");
    QPDFObjectHandle value = encrypt.getKey("/P");
    if (value.isInteger())
        security.allowed = decodePermissions(value.getIntValue(), revision.isInteger() ? revision.getIntValueAsInt() : 0);
    security.ownerPassword = decryptionStopped || !qpdf.ownerPasswordMatched();
}

int countOutlineItems(QPDFObjectHandle root) {
    QPDFObjectHandle outlines = root.getKey("/Outlines");
    if (!outlines.isDictionary()) return 0;
    std::set<QPDFObjGen> seen;
    int count = 0;
    for (QPDFObjectHandle item = outlines.getKey("/First"); item.isDictionary() && count < kMaxOutlineItems;
         item = item.getKey("/Next")) {
        if (item.isIndirect() && !seen.insert(item.getObjGen()).second) break;
        ++count;
        if (!item.isIndirect()) break;
    }
    return count;
}

void readOpeningView(QPDF& qpdf, QPDFObjectHandle root, QPDFObjectHandle firstPage, PdfFacts& facts) {
    QPDFObjectHandle action = root.getKey("/OpenAction");
    QPDFObjectHandle destination;
    if (action.isArray()) destination = action;
    else if (action.isDictionary() && isName(action.getKey("/S"), "/GoTo")) destination = action.getKey("/D");
    if (destination.isName() || destination.isString())
        destination = QPDFOutlineDocumentHelper(qpdf).resolveNamedDest(destination);
    if (destination.isDictionary()) destination = destination.getKey("/D");
    if (!destination.isArray() || destination.getArrayNItems() < 2) return;

    QPDFObjectHandle page = destination.getArrayItem(0);
    if (page.isInteger()) facts.opensAtFirstPage = page.getIntValue() == 0;
    else facts.opensAtFirstPage = page.isIndirect() && firstPage.isIndirect() && page.getObjGen() == firstPage.getObjGen();

    double zoom = 0;
    if (isName(destination.getArrayItem(1), "/XYZ") && destination.getArrayNItems() >= 5 &&
        destination.getArrayItem(4).getValueAsNumber(zoom))
        facts.opensAt100Percent = std::fabs(zoom - 1.0) < 1e-10;
}

bool fontIsEmbedded(QPDFObjectHandle font) {
    QPDFObjectHandle descriptor = font.getKey("/FontDescriptor");
    if (isName(font.getKey("/Subtype"), "/Type0")) {
        QPDFObjectHandle descendants = font.getKey("/DescendantFonts");
        if (descendants.isArray() && descendants.getArrayNItems() > 0)
            descriptor = descendants.getArrayItem(0).getKey("/FontDescriptor");
    }
    return hasValue(descriptor, "/FontFile") || hasValue(descriptor, "/FontFile2") || hasValue(descriptor, "/FontFile3");
}

// The fonts of the pages and of the forms they draw, from the object tree.
void readFontsFromTree(std::vector<QPDFPageObjectHelper>& pages, PdfFacts& facts) {
    std::set<QPDFObjGen> seen;
    auto addFonts = [&](QPDFObjectHandle resources) {
        if (!resources.isDictionary()) return;
        QPDFObjectHandle fonts = resources.getKey("/Font");
        if (!fonts.isDictionary()) return;
        for (const std::string& key : fonts.getKeys()) {
            QPDFObjectHandle font = fonts.getKey(key);
            if (!font.isDictionary()) continue;
            if (font.isIndirect() && !seen.insert(font.getObjGen()).second) continue;
            QPDFObjectHandle base = font.getKey("/BaseFont");
            facts.fonts.push_back({base.isName() ? base.getName().substr(1) : std::string(), fontIsEmbedded(font)});
        }
    };
    for (QPDFPageObjectHelper& page : pages) {
        addFonts(page.getAttribute("/Resources", false));
        page.forEachFormXObject(true, [&](QPDFObjectHandle& form, QPDFObjectHandle&, std::string const&) {
            addFonts(form.getDict().getKey("/Resources"));
        });
    }
    facts.fontsRead = true;
}

PageSize shownSize(double width, double height, int rotation) {
    rotation = ((rotation % 360) + 360) % 360;
    if (rotation == 90 || rotation == 270) std::swap(width, height);
    return {std::fabs(width) * kMmPerPoint, std::fabs(height) * kMmPerPoint};
}

void readSizesFromTree(std::vector<QPDFPageObjectHelper>& pages, PdfFacts& facts) {
    for (QPDFPageObjectHelper& page : pages) {
        QPDFObjectHandle box = page.getCropBox(false, false);
        QPDFObjectHandle rotate = page.getAttribute("/Rotate", false);
        int rotation = rotate.isInteger() ? rotate.getIntValueAsInt() : 0;
        if (rotation % 90 != 0) rotation = 0;
        if (!box.isRectangle()) {
            facts.pages.push_back(PageSize{});
            continue;
        }
        QPDFObjectHandle::Rectangle r = box.getArrayAsRectangle();
        facts.pages.push_back(shownSize(r.urx - r.llx, r.ury - r.lly, rotation));
    }
    facts.sizesRead = true;
}

// Fonts and sizes from the renderer's model; false when it cannot open the file.
bool readWithRenderer(const std::string& osPath, unsigned parts, PdfFacts& facts) {
    silencePoppler();
    std::unique_ptr<poppler::document> document(poppler::document::load_from_file(osPath));
    if (!document || document->is_locked()) return false;
    if (parts & kFonts) {
        for (const poppler::font_info& font : document->fonts()) facts.fonts.push_back({font.name(), font.is_embedded()});
        facts.fontsRead = true;
    }
    if (parts & kPageSizes) {
        std::vector<PageSize> sizes;
        for (int i = 0, n = document->pages(); i < n; ++i) {
            std::unique_ptr<poppler::page> page(document->create_page(i));
            if (!page) return false;
            poppler::rectf box = page->page_rect(poppler::crop_box);
            poppler::page::orientation_enum o = page->orientation();
            int rotation = o == poppler::page::landscape ? 90 : o == poppler::page::seascape ? 270 : 0;
            sizes.push_back(shownSize(box.width(), box.height(), rotation));
        }
        facts.pages = std::move(sizes);
        facts.sizesRead = true;
    }
    return true;
}

}  // namespace

bool isA4Portrait(const PageSize& page) { return near(page.widthMm, 210) && near(page.heightMm, 297); }

bool isA4PortraitOrA3Landscape(const PageSize& page) {
    return isA4Portrait(page) || (near(page.widthMm, 420) && near(page.heightMm, 297));
}

int PdfFacts::embeddedFonts() const {
    int n = 0;
    for (const FontFact& f : fonts) n += f.embedded ? 1 : 0;
    return n;
}

int PdfFacts::pagesFailing(bool (*test)(const PageSize&)) const {
    int n = 0;
    for (const PageSize& p : pages) n += test(p) ? 0 : 1;
    return n;
}

double headerVersion(const std::string& text) {
    size_t at = text.find("%PDF-");
    if (at == std::string::npos || at + 5 >= text.size()) return 0;
    std::string digits = text.substr(at + 5, 3);
    // A plain decimal number: digits, then a point and digits.
    double value = 0, scale = 0;
    for (char c : digits) {
        if (c >= '0' && c <= '9') {
            if (scale == 0) value = value * 10 + (c - '0');
            else value += (c - '0') * (scale /= 10);
        } else if (c == '.' && scale == 0) {
            scale = 1;
        } else {
            break;
        }
    }
    return value + 0.00001;
}

double firstLineVersion(const std::string& path) {
    std::string line;
    if (!readPrefix(path, kHeaderChunk - 1, line)) return 0;
    size_t end = line.find('\n');
    if (end != std::string::npos) line.resize(end);
    return headerVersion(line);
}

PdfFacts analysePdf(const std::string& path, unsigned parts) {
    PdfFacts facts;
    std::string head;
    if (!readPrefix(path, kHeaderChunk, head)) return facts;
    facts.version = headerVersion(head);
    if (facts.version < 0.01) {
        facts.reading = Reading::NoHeader;
        return facts;
    }
    facts.reading = Reading::NoDocument;
    const std::string osPath = rz::osPath(path);

    QPDF qpdf;
    qpdf.setSuppressWarnings(true);
    bool decryptionStopped = false;
    std::vector<QPDFPageObjectHelper> pages;
    try {
        try {
            qpdf.processFile(osPath.c_str(), "");
        } catch (const QPDFExc& e) {
            // A user password or another security handler stops decryption, not the object tree:
            // dictionaries are never encrypted.
            bool encrypted = e.getErrorCode() == qpdf_e_password || e.getErrorCode() == qpdf_e_unsupported;
            if (!encrypted || !qpdf.getTrailer().isDictionary() || !qpdf.getTrailer().hasKey("/Encrypt"))
                return facts;
            decryptionStopped = true;
        }
        readSecurity(qpdf, decryptionStopped, facts.security);
        QPDFObjectHandle root = qpdf.getTrailer().getKey("/Root");
        if (!root.isDictionary() || !root.getKey("/Pages").isDictionary()) return facts;

        pages = QPDFPageDocumentHelper(qpdf).getAllPages();
        QPDFObjectHandle firstPage = pages.empty() ? QPDFObjectHandle::newNull() : pages.front().getObjectHandle();
        facts.outlineItems = countOutlineItems(root);
        facts.firstPageThumbnail = hasValue(firstPage, "/Thumb");
        readOpeningView(qpdf, root, firstPage, facts);
        facts.reading = Reading::Complete;
    } catch (...) {
        return facts;
    }

    if (parts == kStructure) return facts;
    try {
        if (readWithRenderer(osPath, parts, facts)) return facts;
    } catch (...) {
    }
    facts.fonts.clear();
    facts.fontsRead = false;
    facts.pages.clear();
    facts.sizesRead = false;
    try {
        if (parts & kFonts) readFontsFromTree(pages, facts);
    } catch (...) {
        facts.fonts.clear();
        facts.fontsRead = false;
    }
    try {
        if (parts & kPageSizes) readSizesFromTree(pages, facts);
    } catch (...) {
        facts.pages.clear();
        facts.sizesRead = false;
    }
    return facts;
}

}  // namespace pagewarden
