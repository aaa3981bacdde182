// The static analysis of one PDF file that every check of the library answers from: the document
// structure, outline, opening view, thumbnail and security from the object tree (libqpdf), fonts as
// the font lister reports them and page sizes from the renderer's model (poppler), falling back to
// the object tree where the renderer cannot open the file. Nothing is decoded beyond what the
// properties need, and the file is never written.
#pragma once

#include "Permissions.h"

#include <string>
#include <vector>

namespace pagewarden {

// How far the reading of a file got.
enum class Reading {
    CannotOpen,  // no file, or it cannot be read
    NoHeader,    // no "%PDF-" header with a version in the first 2,048,000 bytes
    NoDocument,  // no trailer that leads to a document catalog with a page tree
    Complete,
};

struct Security {
    bool standard = false;       // the standard (password) security handler
    bool certificate = false;    // certificate (public-key) security
    bool ownerPassword = false;  // standard security whose owner password is not empty
    Permissions allowed;         // what the standard handler allows
};

struct FontFact {
    std::string name;
    bool embedded = false;
};

// A page as it is shown: its crop box (else media box) after its rotation, in millimetres.
struct PageSize {
    double widthMm = 0;
    double heightMm = 0;
};

bool isA4Portrait(const PageSize& page);
bool isA4PortraitOrA3Landscape(const PageSize& page);

struct PdfFacts {
    Reading reading = Reading::CannotOpen;
    double version = 0;
    int outlineItems = 0;  // items at the top of the document outline
    bool firstPageThumbnail = false;
    bool opensAt100Percent = false;  // the opening destination is /XYZ with zoom 1
    bool opensAtFirstPage = true;    // no opening destination, or one on the first page
    Security security;
    bool fontsRead = false;
    std::vector<FontFact> fonts;
    bool sizesRead = false;
    std::vector<PageSize> pages;

    int embeddedFonts() const;
    int pagesFailing(bool (*test)(const PageSize&)) const;
};

// What to read beyond the structure.
enum AnalysisPart : unsigned { kStructure = 0, kFonts = 1, kPageSizes = 2, kEverything = 3 };

// `path` is a program path. Never throws.
PdfFacts analysePdf(const std::string& path, unsigned parts);

// The header rule: the three characters after the first "%PDF-" read as a decimal number, plus
// 0.00001; 0 without "%PDF-" or with nothing after it.
double headerVersion(const std::string& text);

// The version in the file's first line by the header rule; 0 when the file cannot be read.
double firstLineVersion(const std::string& path);

}  // namespace pagewarden
