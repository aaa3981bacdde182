// The drawing-conversion master (master 10) over a small fixture master written by the test.
#include <tholm/DrawingConvertMasterOperator.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <brume/MASTER_TYPE.h>

#include <testkit/testkit.h>

#include <garnox/RorozNumbers.h>

#include <memory>
#include <string>

namespace {

// One record: the delivered side, the ordering side and its index guideline keys.
std::string record(const std::string& file, const std::string& control, const std::string& drawFile,
                   const std::string& drawClass, const std::string& indexKeys) {
    return "<drawconvertitem><管理ファイル名>" + file + "</管理ファイル名><DTDファイル名>DRAW04.DTD</DTDファイル名>"
           "<DTDバージョン>04</DTDバージョン><SPEC_CLASS>国土交通省/土木/設計</SPEC_CLASS><SPEC_KEY>D04</SPEC_KEY>"
           "<CONTROL_NAME>" + control + "</CONTROL_NAME><適用要領基準>土木202303-01</適用要領基準>"
           "<発注図書管理ファイル名>" + drawFile + "</発注図書管理ファイル名><発注図書DTDファイル名>ORDER01.DTD</発注図書DTDファイル名>"
           "<発注図書DTDバージョン>01</発注図書DTDバージョン><発注図書SPEC_CLASS>" + drawClass + "</発注図書SPEC_CLASS>"
           "<発注図書SPEC_KEY>O01</発注図書SPEC_KEY><発注図書CONTROL_NAME>発注" + control + "</発注図書CONTROL_NAME>"
           "<発注図書適用要領基準>発注202303</発注図書適用要領基準>" + indexKeys + "</drawconvertitem>";
}

class TholmDrawingConvert : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string dir = rz::test::makeTempDir("drawconvert");
        rz::test::writeFile(
            dir + "/DRAWCONVERT.XML",
            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<drawconvert><example>" +
                record("", "", "", "", "<INDEX_SPEC_KEY/>") + "</example>" +
                record("DRAWING.XML", "図面", "ORDER.XML", "発注/土木", "<INDEX_SPEC_KEY>I1</INDEX_SPEC_KEY>") +
                record("DRAWING.XML", "別図面", "order.xml", "発注/土木",
                       "<INDEX_SPEC_KEY>I2</INDEX_SPEC_KEY><INDEX_SPEC_KEY/><INDEX_SPEC_KEY>I3</INDEX_SPEC_KEY>") +
                record("PLAN.XML", "計画", "PLANORDER.XML", "発注/土木", "<INDEX_SPEC_KEY>I4</INDEX_SPEC_KEY>") +
                "</drawconvert>\n");
        master = std::make_unique<IMaster>(MASTER_TYPE{4003, MASTER_DRAWING_CONVERT});
        ASSERT_TRUE(master->load(dir + "/DRAWCONVERT.XML", true));
        op = std::make_unique<DrawingConvertMasterOperator>(master.get(), false);
        ASSERT_TRUE(op->initData());
        ASSERT_EQ(op->getCount(), 3u);
    }

    static SPEC_INFO delivered(const std::string& file, const std::string& control = std::string()) {
        SPEC_INFO query;
        query.fileName = file;
        query.controlName = control;
        return query;
    }

    std::unique_ptr<IMaster> master;
    std::unique_ptr<DrawingConvertMasterOperator> op;
};

TEST_F(TholmDrawingConvert, TheOperatorRefusesAnotherMasterNumber) {
    const std::string dir = rz::test::makeTempDir("othermaster");
    rz::test::writeFile(dir + "/M.XML", "<?xml version=\"1.0\"?><m><example><drawconvertitem/></example></m>");
    IMaster other(MASTER_TYPE{4003, MASTER_LOADMAP});
    ASSERT_TRUE(other.load(dir + "/M.XML", true));
    EXPECT_THROW(DrawingConvertMasterOperator(&other, false), BrumeException);
}

TEST_F(TholmDrawingConvert, SpecConvertAnswersTheOrderingSideOfTheFirstMatch) {
    const struct {
        const char* name;
        SPEC_INFO query;
        bool ex;
        bool found;
        const char* file;
        const char* control;
    } cases[] = {
        {"all empty: first record", SPEC_INFO(), false, true, "ORDER.XML", "kept"},
        {"file name", delivered("PLAN.XML"), false, true, "PLANORDER.XML", "kept"},
        {"letter case differs", delivered("plan.xml"), false, false, "", "kept"},
        {"no such file", delivered("NONE.XML"), false, false, "", "kept"},
        {"ex compares the control name", delivered("DRAWING.XML", "別図面"), true, true, "order.xml", "発注別図面"},
        {"ex: control name matches none", delivered("DRAWING.XML", "無し"), true, false, "", "kept"},
        {"plain ignores the control name", delivered("DRAWING.XML", "別図面"), false, true, "ORDER.XML", "kept"},
    };
    for (const auto& c : cases) {
        SPEC_INFO query = c.query;
        SPEC_INFO out;
        out.controlName = "kept";
        out.folderName = "folder";
        const bool found = c.ex ? op->getSpecConvertEx(query, out) : op->getSpecConvert(query, out);
        EXPECT_EQ(found, c.found) << c.name;
        EXPECT_EQ(out.fileName, c.file) << c.name;
        EXPECT_EQ(out.controlName, c.control) << c.name;
        EXPECT_EQ(out.folderName, "folder") << c.name;
        if (c.found) {
            EXPECT_EQ(out.dtdFileName, "ORDER01.DTD") << c.name;
            EXPECT_EQ(out.dtdVersion, "01") << c.name;
            EXPECT_EQ(out.specClass, "発注/土木") << c.name;
            EXPECT_EQ(out.specKey, "O01") << c.name;
            EXPECT_EQ(out.baseName, "発注202303") << c.name;
        }
    }
}

TEST_F(TholmDrawingConvert, ReadSpecInfoAppendsTheDeliveredSideOfEveryMatch) {
    std::vector<SPEC_INFO> list;
    SPEC_INFO everything;
    EXPECT_EQ(op->getReadSpecInfo(list, everything), 3);
    SPEC_INFO drawing = delivered("DRAWING.XML");
    EXPECT_EQ(op->getReadSpecInfo(list, drawing), 5) << "appended, never cleared";
    EXPECT_EQ(list[3].fileName, "DRAWING.XML");
    EXPECT_EQ(list[3].specKey, "D04");
    EXPECT_EQ(list[3].baseName, "土木202303-01");
    EXPECT_TRUE(list[3].controlName.empty());

    std::vector<SPEC_INFO> withControl;
    SPEC_INFO ignoredControl = delivered("DRAWING.XML", "無し");
    EXPECT_EQ(op->getReadSpecInfoEx(withControl, ignoredControl), 2) << "the control name is not compared";
    EXPECT_EQ(withControl[0].controlName, "図面");
    EXPECT_EQ(withControl[1].controlName, "別図面");
}

TEST_F(TholmDrawingConvert, CreateListKeepsOneEntryPerGuidelineIgnoringLetterCase) {
    std::vector<SPEC_INFO> list(1);
    list[0].fileName = "PLANORDER.XML";
    list[0].dtdFileName = "order01.dtd";
    list[0].dtdVersion = "01";
    list[0].specClass = "発注/土木";
    list[0].specKey = "o01";
    list[0].baseName = "発注202303";
    EXPECT_EQ(op->getSpecInfoCreateList(list), 2);
    EXPECT_EQ(list[1].fileName, "ORDER.XML") << "order.xml is the same guideline and comes later";
    EXPECT_EQ(list[0].specKey, "o01") << "the entry already listed stays as it was";
}

TEST_F(TholmDrawingConvert, IndexSpecTakesTheKeysOfTheFirstRecordMatchingBothSides) {
    std::list<MasterItem> keys;
    SPEC_INFO read = delivered("DRAWING.XML");
    SPEC_INFO create;
    EXPECT_EQ(op->getIndexSpec(keys, read, create), 1) << "only the first of two matching records";
    EXPECT_EQ(keys.front().toString(), "I1");

    keys.clear();
    create.fileName = "order.xml";
    EXPECT_EQ(op->getIndexSpec(keys, read, create), 3);
    std::vector<std::string> texts;
    for (const MasterItem& key : keys) {
        texts.push_back(key.toString());
    }
    EXPECT_EQ(texts, (std::vector<std::string>{"I2", "", "I3"}));

    create.fileName = "PLANORDER.XML";
    EXPECT_EQ(op->getIndexSpec(keys, read, create), 3) << "no record matches both: unchanged";
}

}  // namespace
