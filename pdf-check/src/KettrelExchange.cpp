#include "KettrelExchange.h"

#include "CheckRecord.h"

#include <win32/path.h>
#include <win32/profile.h>

#include <climits>
#include <sstream>
#include <vector>

namespace pagewarden {

namespace {

// Which result value means that the file meets the property.
enum class Meets { NonZero, One, Zero, AnyValue };

struct ResultKey {
    const char* name;
    int byte;
    int alsoByte;
    Meets meets;
    long (*value)(const PdfFacts&);
};

long yes(bool b) { return b ? 1 : 0; }

// In reading order. Kettrel's own keys come first, ours (bytes 2, 6, 7, 9, 16, 17) after them.
const ResultKey kKeys[] = {
    {"EmbeddedFont", 18, 0, Meets::Zero, [](const PdfFacts& f) -> long { return f.embeddedFonts(); }},
    {"OwnerPassword", 0, 0, Meets::AnyValue, [](const PdfFacts& f) { return yes(f.security.ownerPassword); }},
    {"BookmarkCount", 1, 0, Meets::NonZero, [](const PdfFacts& f) -> long { return f.outlineItems; }},
    {"OneHundredPercentView", 8, 0, Meets::One, [](const PdfFacts& f) { return yes(f.opensAt100Percent); }},
    {"AllowPrint", 4, 0, Meets::One, [](const PdfFacts& f) { return yes(f.security.allowed.print); }},
    {"AllowModifyContents", 5, 0, Meets::One, [](const PdfFacts& f) { return yes(f.security.allowed.modify); }},
    {"AllowCopy", 11, 0, Meets::One, [](const PdfFacts& f) { return yes(f.security.allowed.copy); }},
    {"AllowModifyAnnotations", 13, 0, Meets::One, [](const PdfFacts& f) { return yes(f.security.allowed.annotate); }},
    {"AllowFillIn", 14, 15, Meets::One, [](const PdfFacts& f) { return yes(f.security.allowed.fillIn); }},
    {"AllowScreenReaders", 12, 0, Meets::One,
     [](const PdfFacts& f) { return yes(f.security.allowed.accessibility); }},
    {"AllowAssenmbly", 10, 0, Meets::One, [](const PdfFacts& f) { return yes(f.security.allowed.assemble); }},
    {"Permissions", 3, 0, Meets::Zero, [](const PdfFacts& f) { return yes(f.security.standard); }},
    {"SizeWithRotationA4Tate", 19, 0, Meets::Zero,
     [](const PdfFacts& f) -> long { return f.pagesFailing(isA4Portrait); }},
    {"SizeWithRotationA4TateA3Yoko", 20, 0, Meets::Zero,
     [](const PdfFacts& f) -> long { return f.pagesFailing(isA4PortraitOrA3Landscape); }},
    {"FirstPageThumbnail", 2, 0, Meets::One, [](const PdfFacts& f) { return yes(f.firstPageThumbnail); }},
    {"AllowSelectText", 6, 0, Meets::One, [](const PdfFacts& f) { return yes(f.security.allowed.selectText); }},
    {"AllowAnnotationsAndFormFields", 7, 0, Meets::One,
     [](const PdfFacts& f) { return yes(f.security.allowed.annotationsAndFormFields); }},
    {"OpenAtFirstPage", 9, 0, Meets::One, [](const PdfFacts& f) { return yes(f.opensAtFirstPage); }},
    {"AllowTemplatePages", 16, 0, Meets::One,
     [](const PdfFacts& f) { return yes(f.security.allowed.templatePages); }},
    {"CertificateSecurity", 17, 0, Meets::Zero, [](const PdfFacts& f) { return yes(f.security.certificate); }},
};

const char kSection[] = "Pdf";
const char kUnusedLine[] = "未使用";

// Leading white space and a sign allowed; reading stops at the first non-digit; no digits give 0.
long decimalValue(const char* text) {
    while (*text == ' ' || *text == '\t' || *text == '\r' || *text == '\n' || *text == '\v' || *text == '\f') ++text;
    bool negative = *text == '-';
    if (*text == '-' || *text == '+') ++text;
    long value = 0;
    for (; *text >= '0' && *text <= '9'; ++text) {
        int digit = *text - '0';
        value = value > (LONG_MAX - digit) / 10 ? LONG_MAX : value * 10 + digit;
    }
    return negative ? -value : value;
}

std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

bool holdsLineBreak(const std::string& s) { return s.find_first_of("\r\n") != std::string::npos; }

}  // namespace

bool formatRequest(const KettrelRequest& r, std::string& text) {
    for (const std::string* s : {&r.resultFile, &r.pdf, &r.folder, &r.fontLister})
        if (holdsLineBreak(*s)) return false;
    text = "4\n" + r.resultFile + "\n" + r.pdf + "\n" + r.folder + "\n" + r.folder + "\n" + kUnusedLine + "\n" +
           r.fontLister + "\n";
    return true;
}

bool parseRequest(const std::string& text, KettrelRequest& request) {
    std::vector<std::string> lines = splitLines(text);
    if (lines.size() != 7 || lines[0] != "4" || lines[3] != lines[4]) return false;
    KettrelRequest r{lines[1], lines[2], lines[3], lines[6]};
    if (r.pdf.empty() || r.folder.empty() || rz::parentPath(r.resultFile) != r.folder ||
        rz::fileName(r.resultFile).empty())
        return false;
    request = r;
    return true;
}

std::string formatResult(const PdfFacts& facts) {
    std::string text = std::string("[") + kSection + "]\r\n";
    for (const ResultKey& key : kKeys) text += std::string(key.name) + "=" + std::to_string(key.value(facts)) + "\r\n";
    return text;
}

bool readResult(const std::string& file, unsigned char* result) {
    bool complete = true;
    for (const ResultKey& key : kKeys) {
        char text[1024];
        GetPrivateProfileString(kSection, key.name, "-1", text, sizeof(text), file.c_str());
        long value = decimalValue(text);
        if (value == -1) {
            complete = false;
            if (key.meets == Meets::AnyValue) return false;
            continue;
        }
        unsigned char meets = 0;
        switch (key.meets) {
        case Meets::NonZero: meets = value != 0; break;
        case Meets::One: meets = value == 1; break;
        case Meets::Zero: meets = value == 0; break;
        case Meets::AnyValue: continue;
        }
        result[key.byte] = meets;
        if (key.alsoByte) result[key.alsoByte] = meets;
    }
    return complete;
}

}  // namespace pagewarden
