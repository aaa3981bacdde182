// A whole reading of the agency's own drawing guideline by the medium-reading job under the client
// class (tables/drawing_vesk_own.tsv): the management file ZUMEN.XML is read against its DTD and
// checked, and no drawing is registered from it.
#include "RulePackFixture.h"

#include <veskmoldo/VeskCheckMessage.h>

#include <moldo/CheckMessage.h>

#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

#include <win32/path.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

namespace {

const char kClientClass[] = "発注者/土木/設計";

class AgencyDrawingJob : public rulepack_test::RulePackJob {
protected:
    void TearDown() override {
        VeskCheckMessage::clearCache();
        RulePackJob::TearDown();
    }
    std::string message(const char* category, const char* number, std::initializer_list<CheckMessage::Value> values) {
        return CheckMessage::format(VeskCheckMessage::find(category, number).text, values);
    }
    std::vector<unsigned int> kinds() {
        std::vector<unsigned int> found;
        std::function<void(TreeNode*)> walk = [&](TreeNode* node) {
            for (; node != nullptr; node = node->getNextSibling()) {
                if (IRoroz* object = node->getReference()) found.push_back(object->getType().rorozID);
                walk(node->getFirstChild());
            }
        };
        walk(hierarchy->getRoot());
        return found;
    }
};

}  // namespace

TEST_F(AgencyDrawingJob, TheManagementFileIsCheckedAndRegistersNoDrawing) {
    std::vector<rulepack_test::Finding> expected;
    std::string edition;
    const std::vector<std::string> media = writeMedia(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/drawing_vesk_own.tsv",
                                                      rz::test::makeTempDir("media"), expected, edition);
    ASSERT_EQ(media.size(), 1u);
    ASSERT_EQ(read(media, kClientClass, "VESK_H19_04", {4, 129}, "ZUMEN.XML"), 2) << logTail();
    // below the root the index file's objects, then this guideline's folder, management file and
    // DTD; the two drawings, the image folder and its file are the medium's own files
    EXPECT_EQ(kinds(), (std::vector<unsigned int>{0, 1001, 1002, 3000, 3005, 3001, 3002, 999001, 999001, 999000, 999001}))
        << logTail();
    const std::vector<rulepack_test::Finding> wanted = {
        {"WBSコード", "Y-abc-DEF012-00002", Evaluation::Error, message("書式チェック", "25", {"WBSコード"})},
        {"WBSコード", "Y-XYZ-DEF012-00003", Evaluation::Error, message("書式チェック", "26", {"WBSコード", "施設WBS"})},
        {"WBSコード", "X-ABC-DEF012-00004", Evaluation::Error, message("書式チェック", "24", {"WBSコード"})},
        // no drawing record to compare the four file names with: the count ends the comparison
        {"図面ファイル名", "4", Evaluation::Error, message("ファイル比較チェック", "1", {"図面ファイル名", "ファイル名"})},
    };
    EXPECT_EQ(records(), wanted);
    EXPECT_EQ(logLinesWith("XML Info:ZUMEN.XML,ZUMEN01.DTD,01").size(), 1u);
    // the engine's browsing view and the pack's inspection view both build on the shipped views
    EXPECT_TRUE(logLinesWith("ViewHierarchyの生成に失敗しました。").empty());
    EXPECT_TRUE(logLinesWith("プレビューで使用するHTMLファイルの作成に失敗しました。").empty());
}
