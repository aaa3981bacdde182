// Geology files in the shapes the guidelines publish (the exchange data of each version with its
// leading groups, BORING.XML and COREPIC.XML with their roots and comments) are valid against the
// DTDs the master ships, as xmllint, not our own parser, judges them.
#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <string>

namespace {

struct Shape {
    const char* name;
    const char* fixture;  // in the published-shapes folder
    const char* dtd;      // below the master's geology folder
};

// xmllint's verdict on `content` beside a copy of the shipped DTD, its messages in `messages`.
bool validates(const std::string& fileName, const std::string& content, const std::string& dtd,
               std::string& messages) {
    const std::string folder = rz::test::makeTempDir("shape");
    const std::string dtdName = dtd.substr(dtd.rfind('/') + 1);
    rz::test::writeFile(folder + "/" + dtdName,
                        rz::test::readFile(std::string(SHIPPED_MASTER_DIR) + "/DOBOKU/BORING/" + dtd));
    rz::test::writeFile(folder + "/" + fileName, content);
    std::string out;
    return rz::test::runProcess({XMLLINT_PROGRAM, "--valid", "--noout", folder + "/" + fileName}, out, messages) == 0 &&
           messages.empty();
}

TEST(PublishedShapes, AreValidAgainstTheShippedDtds) {
    const Shape shapes[] = {
        {"2.01 exchange data", "BED0201_LAYERS.XML", "H15_07/BORING-DATA/BED0201.DTD"},
        {"2.10 exchange data", "BED0210_LAYERS.XML", "H16_06/BORING-DATA/BED0210.DTD"},
        {"3.00 exchange data opening with its standards", "BED0300_STANDARDS_FIRST.XML", "H20_08/BORING-DATA/BED0300.DTD"},
        {"4.00 exchange data with the publication flag", "BED0400_PUBLIC_FLAG.XML", "H28_10/BORING-DATA/BED0400.DTD"},
        {"BORING.XML of 2016 with a comment", "BORING_2016_COMMENT.XML", "H28_10/BORING/BRG0200.DTD"},
        {"COREPIC.XML of 2008 with time, weather and place", "COREPIC_2008_WEATHER.XML", "H20_08/PIC/CPIC0110.DTD"},
    };
    for (const Shape& shape : shapes) {
        const std::string content = rz::test::readFile(std::string(PUBLISHED_SHAPES_DIR) + "/" + shape.fixture);
        ASSERT_FALSE(content.empty()) << shape.name;
        std::string messages;
        EXPECT_TRUE(validates(shape.fixture, content, shape.dtd, messages)) << shape.name << "\n" << messages;
    }
}

// The oracle sees what the earlier master let through: the management file's own root and the
// standards of 3.00 under 調査基本情報 are refused by the published grammar.
TEST(PublishedShapes, TheEarlierFormsAreRefused) {
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size())) {
            text.replace(at, from.size(), to);
        }
        return text;
    };
    std::string messages;
    const std::string boring = rz::test::readFile(std::string(PUBLISHED_SHAPES_DIR) + "/BORING_2016_COMMENT.XML");
    EXPECT_FALSE(validates("BORING.XML", replaced(boring, "BORING", "boringdata"), "H28_10/BORING/BRG0200.DTD", messages));
    EXPECT_NE(messages.find("boringdata"), std::string::npos) << messages;

    const std::string bed = rz::test::readFile(std::string(PUBLISHED_SHAPES_DIR) + "/BED0300_STANDARDS_FIRST.XML");
    const std::string first = rz::test::sjis(u8"<基礎情報>");
    const std::string standards = bed.substr(bed.find(first), bed.find(rz::test::sjis(u8"<標題情報>")) - bed.find(first));
    std::string moved = replaced(bed, standards, "");
    const std::string survey = rz::test::sjis(u8"<調査基本情報>");
    moved.insert(moved.find(survey) + survey.size(), replaced(replaced(standards, first, ""),
                                                              rz::test::sjis(u8"</基礎情報>"), ""));
    messages.clear();
    EXPECT_FALSE(validates("BED0001.XML", moved, "H20_08/BORING-DATA/BED0300.DTD", messages));
}

// The exchange data of 2002 ask for what 2.01 let go: a 2.01 file that leaves out 事業工事名 and the
// second layer name is refused when it says it is 2.00, so the two grammars are not one.
TEST(PublishedShapes, TheGrammarOf2002AsksWhat201LetsGo) {
    const auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        if (at != std::string::npos) text.replace(at, from.size(), to);
        return text;
    };
    const std::string later = rz::test::readFile(std::string(PUBLISHED_SHAPES_DIR) + "/BED0201_LAYERS.XML");
    const std::string earlier = replaced(replaced(later, "BED0201.DTD", "BED0200.DTD"), "\"2.01\"", "\"2.00\"");
    std::string messages;
    EXPECT_FALSE(validates("BED0001.XML", earlier, "H14_07/BORING-DATA/BED0200.DTD", messages));
    EXPECT_NE(messages.find(u8"事業工事名"), std::string::npos) << messages;
    messages.clear();
    EXPECT_TRUE(validates("BED0001.XML", later, "H15_07/BORING-DATA/BED0201.DTD", messages)) << messages;
}

}  // namespace
