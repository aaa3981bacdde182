// The May 2008 drawing file data checker's name rules as tables, driven directly with the pack's
// rule on records made in the test: which raster names the serial checks can use, the 8.3 form,
// the leading characters compared with the drawing's name, the extensions, the "桁数" forms; and
// the reader's test of a file-name element.
#include "DrawingPackFixture.h"

#include <skizzoc/DrawingDataChecker.h>
#include <skizzoc/ImageReader.h>
#include <skizzod/CADDrawingStandardChecker0403.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckerSupport.h>
#include <moldo/RuleImpl.h>

#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/RorozNumbers.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <memory>
#include <string>
#include <vector>

using namespace skizzo_test;
using moldo_test::makeParam;
using moldo_test::Row;

namespace C = mlit_doboku_sekkei_drawing_H20_05;
namespace D = mlit_doboku_sekkei_drawing_H29_03;

namespace {

struct DataProbe : C::DrawingDataChecker {
    using C::DrawingDataChecker::DrawingDataChecker;
    using C::DrawingDataChecker::check83Format;
    using C::DrawingDataChecker::checkRObjectcheck;
    using C::DrawingDataChecker::ExtCheck;
    using C::DrawingDataChecker::FileNamePointCompare;
    // The first item of the parameters as the one being checked.
    const Item& first() {
        m_item = &items().front();
        m_itemName = m_item->name;
        return *m_item;
    }
};

struct KindProbe : D::CADDrawingStandardChecker0403 {
    using D::CADDrawingStandardChecker0403::CADDrawingStandardChecker0403;
    using D::CADDrawingStandardChecker0403::checkFormat;
};

Row rasterRow(const std::string& digits) {
    return {{"項目名", "ラスタファイル名"}, {"チェックタイプ", "R"},       {"チェック条件データ", "3.0"},
            {"その他", "9"},               {"桁数", digits},              {"チェック対象項目名", "ラスタファイル数"},
            {"比較対象項目名", "図面ファイル名"}, {"比較方法", "6"}, {"固定データ", "TIF"}, {"チェック対象", "3003"}};
}

class DrawingDataUnits : public DrawingPackFixture {
protected:
    void SetUp() override {
        DrawingPackFixture::SetUp();
        rule = loadRule("H20_05", "DRAWING.XML", "2");
        ASSERT_NE(rule, nullptr);
    }
    IRoroz* drawing(const std::string& name) {
        return builder->makeRecord(kDrawingKind, "<図面情報><図面ファイル名>" + name + "</図面ファイル名></図面情報>",
                                   ROLE_XMLDATA, kDrawingKind, name);
    }
    // The messages reported since the last call.
    std::vector<std::string> messages() {
        std::vector<std::string> found;
        for (moldo_test::CapturedEvent& event : takeEvents()) found.push_back(event.record["メッセージ"]);
        return found;
    }
    static std::string message(const std::string& number, std::initializer_list<CheckMessage::Value> values) {
        std::string text;
        EXPECT_TRUE(moldo::composeMessage("図面ファイルチェック", number, values, text));
        return text;
    }

    RuleImpl* rule = nullptr;
};

}  // namespace

// A raster name is usable for the serial checks when it is 12 bytes in 8.3 form, begins as the
// drawing does, has an allowed extension (byte for byte) and, with a "桁数", digits 1 to 9 there;
// the first rule it breaks is reported, and only some rules report at all.
TEST_F(DrawingDataUnits, WhichRasterNamesTheSerialChecksCanUse) {
    const struct {
        std::string digits;
        std::string name;
        bool usable;
        const char* number;  // reported; none when null
    } cases[] = {
        {"6-2", "ABCDEF12.TIF", true, nullptr},
        {"6-2", "ABCDEF10.TIF", false, "3"},
        {"6-2", "ABCDEF1.TIF", false, nullptr},     // 11 bytes
        {"6-2", "ABCDEF123.TIF", false, nullptr},   // 13 bytes
        {"11-1", "ABCDEF12.TIF", false, nullptr},   // past the name
        {"6-6", "ABCDEF12.TIF", false, nullptr},
        {"6-2", "ABCDEX12.TIF", false, "6"},
        {"6-2", "ABCDEF12.tif", false, "2"},
        {"6-2", "ABCDEF12TIFX", false, "2"},        // no dot: no extension
        {"6-2", "ABC.EF12.TIF", false, nullptr},    // two dots
        {"6", "ABCDEF10.TIF", true, nullptr},       // no "<start>-<length>": no serial check
        {"-2", "ABCDEF10.TIF", true, nullptr},
        {"a-b", "ABCDEF10.TIF", true, nullptr},
        {"6-0", "ABCDEF10.TIF", true, nullptr},
    };
    IRoroz* object = drawing("ABCDEF1Z.P21");
    takeEvents();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.digits + " " + c.name);
        DataProbe checker(rule, new CheckErrReporterImpl());
        checker.setParam(makeParam({rasterRow(c.digits)}));
        const DataProbe::Item& item = checker.first();
        const C::CHECK_RESULT result = checker.checkRObjectcheck(object, c.name, item.start, item.length, item.digits, true);
        EXPECT_EQ(result == C::CHECK_RESULT_USABLE, c.usable);
        std::vector<std::string> expected;
        if (c.number != nullptr) {
            expected.push_back(std::string(c.number) == "6" ? message("6", {"6", "6"}) : message(c.number, {"ラスタファイル名"}));
        }
        EXPECT_EQ(messages(), expected);
        // unreported, the same answer
        EXPECT_EQ(checker.checkRObjectcheck(object, c.name, item.start, item.length, item.digits, false), result);
        EXPECT_TRUE(messages().empty());
    }
}

TEST_F(DrawingDataUnits, NameFormsLeadingCharactersAndExtensions) {
    DataProbe checker(rule, new CheckErrReporterImpl());
    checker.setParam(makeParam({rasterRow("6-2")}));
    checker.first();
    for (const auto& c : std::vector<std::pair<std::string, bool>>{
             {"ABCDEFGH.TIF", true}, {"ABCDEFGH", true}, {"ABCDEFGHI.TIF", false}, {"ABCDEFGH.TIFF1", false},
             {"A.B.C", false}, {".TIF", true}}) {
        EXPECT_EQ(checker.check83Format(c.first), c.second) << c.first;
    }
    for (const auto& c : std::vector<std::pair<std::string, bool>>{
             {"X.TIF", true}, {"X.tif", false}, {"X", false}, {"X.", false}, {"X.TIF.JPG", false}}) {
        EXPECT_EQ(checker.ExtCheck(c.first), c.second) << c.first;
    }
    // the first six characters of both, letter case aside; a drawing name shorter than that fails
    EXPECT_TRUE(checker.FileNamePointCompare(drawing("ABCDEF1Z.P21"), "abcdef12.TIF"));
    EXPECT_FALSE(checker.FileNamePointCompare(drawing("ABCDE"), "ABCDE112.TIF"));
    EXPECT_FALSE(checker.FileNamePointCompare(drawing("ABCDEF1Z.P21"), "ABCDE"));
}

// The drawing kind of a March 2017 name: bytes 6 and 7 of at least eight before the extension.
TEST_F(DrawingDataUnits, TheDrawingKindOfALongName) {
    KindProbe checker(rule, new CheckErrReporterImpl());
    EXPECT_EQ(checker.checkFormat("001D0PLZ.P21"), "PL");
    EXPECT_EQ(checker.checkFormat("001D0PLZ-平面図.P21"), "PL");
    EXPECT_EQ(checker.checkFormat("01D0PLZ.P21"), "");
    EXPECT_EQ(checker.checkFormat("001D0PLZ.P2100"), "");
}

TEST_F(DrawingDataUnits, TheReaderTakesAFileNameFromItsOwnElementOnly) {
    C::ImageReader reader(rule);
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    document->createDocument("drawingdata");
    const auto element = [&](const std::string& name, const std::string& text) {
        Xcs270XmlNode made = document->getDocument().createElement(name);
        if (!text.empty()) made.appendChild(document->getDocument().createTextNode(text));
        document->getDocument().getDocumentElement().appendChild(made);
        return made;
    };
    const struct {
        std::string name;
        std::string text;
        bool named;
    } cases[] = {
        {"SAFファイル名", "D0PL001Z.SAF", true}, {"ラスタファイル名", "D0PL0011.TIF", true},
        {"SAFファイル名", "0", false},           {"SAFファイル名", "", false},
        {"図面名", "平面図", false},             {"ラスタファイル数", "2", false},
    };
    for (const auto& c : cases) {
        Xcs270XmlNode node = element(c.name, c.text);
        std::string file;
        EXPECT_EQ(reader.hasFileNameInNodeValue(file, node), c.named) << c.name << " " << c.text;
        if (c.named) {
            EXPECT_EQ(file, c.text);
        }
    }
}
