// The font lister's listing read as a table, and the font pass around the real lister.
#include "FontPass.h"
#include "PdfFixtures.h"
#include "TestSupport.h"

#include <testkit/testkit.h>

#include <cstdio>
#include <cstring>

namespace {

const std::string kHeader =
    "name                                 type              encoding         emb sub uni object ID\n"
    "------------------------------------ ----------------- ---------------- --- --- --- ---------\n";

// A font line as the lister prints it.
std::string font(const char* name, const char* type, const char* emb, int object = 7) {
    char line[512];
    if (object > 0)
        std::snprintf(line, sizeof(line), "%-36s %-17s %-16s %-3s %-3s %-3s %6d %2d\n", name, type, "WinAnsi", emb,
                      "no", "no", object, 0);
    else
        std::snprintf(line, sizeof(line), "%-36s %-17s %-16s %-3s %-3s %-3s [none]\n", name, type, "Custom", emb,
                      "no", "no");
    return line;
}

const char kLongName[] = "ABCDEF+AVeryLongFontNameThatOverrunsItsColumn-BoldItalic";

TEST(FontListing, ReadAsATable) {
    struct Case {
        const char* name;
        std::string listing;
        bool noEmbeddedFont;
    } cases[] = {
        {"fonts not embedded", kHeader + font("Helvetica", "Type 1", "no") + font("Courier", "Type 1", "no"), true},
        {"one embedded font", kHeader + font("Helvetica", "Type 1", "no") + font("ABCDEF+Mincho", "CID TrueType", "yes"),
         false},
        {"header without emb", "name type encoding\n----\n" + font("X", "Type 1", "yes"), true},
        {"header only", kHeader, true},
        {"empty listing", "", true},
        {"a line too short to reach the column", kHeader + "short\n\n", true},
        {"CR LF line ends", "name    emb\r\n---\r\nX       yes\r\n", false},
        {"long name pushes an embedded font's columns", kHeader + font(kLongName, "TrueType", "yes"), false},
        {"long name of a font not embedded", kHeader + font(kLongName, "TrueType (CID)", "no"), true},
        {"object shown as [none]", kHeader + font("Type3Font", "Type 3", "yes", 0), false},
        {"long name and [none]", kHeader + font(kLongName, "Type 3", "yes", 0), false},
    };
    const std::string folder = rz::test::makeTempDir("fonts");
    for (const Case& c : cases) {
        const std::string file = folder + "/listing.txt";
        rz::test::writeFile(file, c.listing);
        EXPECT_EQ(pagewarden::readFontList(file), c.noEmbeddedFont) << c.name;
    }
    EXPECT_TRUE(pagewarden::readFontList(folder + "/missing.txt")) << "no listing";
}

TEST(FontPass, SetsByte18OnlyWhenTheListerAnswers) {
    const std::string lister = pdftest::fontListerPath();
    struct Case {
        const char* name;
        std::string lister;
        std::string fixture;
        unsigned char option;
        unsigned char byte18;
    } cases[] = {
        {"embedded font listed", lister, "rich", 1, 0},
        {"no embedded font listed", lister, "plain", 1, 1},
        {"not asked", lister, "plain", 0, 0xEE},
        {"the lister fails on the file", lister, "not_a_pdf", 1, 0xEE},
        {"the lister needs a password", lister, "aes256_user", 1, 0xEE},
        {"no lister", rz::join(pdftest::extensionFolder(), "xpdf/NoLister.exe"), "plain", 1, 0xEE},
    };
    for (const Case& c : cases) {
        unsigned char record[21], options[21] = {};
        std::memset(record, 0xEE, sizeof(record));
        options[18] = c.option;
        pagewarden::runFontPass(c.lister, pdftest::fixture(c.fixture), record, options);
        EXPECT_EQ(record[18], c.byte18) << c.name;
        record[18] = 0xEE;
        EXPECT_EQ(pdftest::digits(record), "?????????????????????") << c.name << ": only byte 18 is the pass's";
    }
    EXPECT_EQ(pdftest::leftoverPassFolders(), std::vector<std::string>());
}

}  // namespace
