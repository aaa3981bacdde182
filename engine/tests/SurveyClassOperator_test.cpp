// The survey class master (MINI/SURVEY_T.XML) flattened into one row per product and extension.
#include "MiniGuideline.h"

#include <moldo/SurveyClassOperator.h>

#include <brume/IMaster.h>
#include <garnox/RorozNumbers.h>

#include <win32/path.h>

#include <string>
#include <vector>

using moldo_test::EngineFixture;

namespace {

class SurveyClasses : public EngineFixture {
protected:
    std::vector<std::string> rowsOf(SurveyClassOperator& op) {
        std::vector<std::string> rows;
        for (const SURVEY_EXTMST_INFO* row : *op.getSurveyExtDataList()) {
            rows.push_back(row->surveyClass + "|" + row->surveySubClass + "|" + row->productName + "|" +
                           row->extension + "|" + row->note + "|" + row->path);
        }
        return rows;
    }
};

}  // namespace

TEST_F(SurveyClasses, OneRowPerExtensionUntilAPathOfFiveParts) {
    IMaster master(MASTER_TYPE{product, MASTER_SURVEY_CLASS});
    ASSERT_TRUE(master.load(rz::join(masterFolder, "MINI/SURVEY_T.XML"), true));
    SurveyClassOperator op(&master);
    EXPECT_FALSE(op.createSurveyExtDataList());
    const std::vector<std::string> expected = {
        "基準点測量||点の記|DOC|文書|/SURVEY/KIJUN",
        "基準点測量||点の記|PDF|写し|/SURVEY/KIJUN",
        "基準点測量||点の記|TXT||/SURVEY/KIJUN",
        "基準点測量|観測|観測手簿|CSV|表|/SURVEY/KIJUN/OBS",
        // four parts: the sub-class of level 3, level 2 ignored
        "基準点測量|成果表|成果|XML||/SURVEY/KIJUN/OBS/SEIKA",
        // regulations no record names: empty classes, not the ones before
        "||未定義|DAT||/SURVEY/NOREG/X",
    };
    EXPECT_EQ(rowsOf(op), expected);
}

TEST_F(SurveyClasses, APathOfOnePartOrNoMasterFails) {
    const std::string file = rz::join(masterFolder, "MINI/SURVEY_ROOT.XML");
    rz::test::writeFile(file, R"(<?xml version="1.0" encoding="Shift_JIS"?>
<surveyclass><example><classItem><className/><regulation/><parentPath/><level/><ext note=""/></classItem></example>
<classItem><className>根</className><regulation>R</regulation><parentPath>/SURVEY</parentPath><level>4</level><ext>A</ext></classItem>
</surveyclass>
)");
    IMaster master(MASTER_TYPE{product, MASTER_SURVEY_CLASS});
    ASSERT_TRUE(master.load(file, true));
    SurveyClassOperator op(&master);
    EXPECT_FALSE(op.createSurveyExtDataList());
    EXPECT_TRUE(op.getSurveyExtDataList()->empty());
    SurveyClassOperator none(nullptr);
    EXPECT_FALSE(none.createSurveyExtDataList());
    EXPECT_TRUE(none.getSurveyExtDataList()->empty());
}
