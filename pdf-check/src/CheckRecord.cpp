#include "CheckRecord.h"

#include <algorithm>

namespace pagewarden {

bool anyOption(const unsigned char* options) {
    return std::any_of(options + 1, options + kRecordSize, [](unsigned char b) { return b != 0; });
}

unsigned partsAskedFor(const unsigned char* options) {
    unsigned parts = kStructure;
    if (options[18]) parts |= kFonts;
    if (options[19] || options[20]) parts |= kPageSizes;
    return parts;
}

void putSecurity(const Security& security, unsigned char* result) {
    const Permissions& p = security.allowed;
    result[3] = !security.standard;
    result[4] = p.print;
    result[5] = p.modify;
    result[6] = p.selectText;
    result[7] = p.annotationsAndFormFields;
    result[10] = p.assemble;
    result[11] = p.copy;
    result[12] = p.accessibility;
    result[13] = p.annotate;
    result[14] = p.fillIn;
    result[15] = p.sign;
    result[16] = p.templatePages;
    result[17] = !security.certificate;
}

bool answerFromFacts(const PdfFacts& facts, unsigned char* result, unsigned char* options, unsigned parts) {
    std::fill(result, result + 20, 0);
    if (facts.reading == Reading::CannotOpen || facts.reading == Reading::NoHeader) return false;
    if (facts.reading == Reading::NoDocument) {
        result[0] = 1;
        // The password is the one finding a failed check still gives; it needs the security read.
        if (facts.security.standard) putSecurity(facts.security, result);
        if (options[1]) {
            options[1] = 0;
            result[1] = 1;
        }
        return false;
    }
    result[1] = options[1] && facts.outlineItems > 0;
    result[2] = facts.firstPageThumbnail;
    putSecurity(facts.security, result);
    result[8] = facts.opensAt100Percent;
    result[9] = facts.opensAtFirstPage;
    if ((parts & kFonts) && facts.fontsRead && options[18]) result[18] = facts.embeddedFonts() == 0;
    if ((parts & kPageSizes) && facts.sizesRead) {
        if (options[19]) result[19] = facts.pagesFailing(isA4Portrait) == 0;
        if (options[20]) result[20] = facts.pagesFailing(isA4PortraitOrA3Landscape) == 0;
    }
    return true;
}

bool answerFromAnalysis(const std::string& pdf, unsigned char* result, unsigned char* options, unsigned parts) {
    return answerFromFacts(analysePdf(pdf, parts), result, options, parts);
}

}  // namespace pagewarden
