// The client inspection view on whole readings under the client class: a node per sub-folder value
// of the drawings below the drawing folder's node ("/" shown as "_", "その他" an others folder),
// folders without files left out, the same tree from a second build with nothing written beside the
// master; no view from a master that does not load, from two folders of one path and name, or when
// a drawing of the first folder has no management data.
#include "DrawingPackFixture.h"

#include <skizzoe/InspectViewCreater.h>

#include <moldo/RuleImpl.h>
#include <moldo/RuleMaster.h>

#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/IRoroz.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace skizzo_test;

namespace {

const char kClientClass[] = "発注者/土木/設計";
const char kBuildFailed[] = "ViewHierarchyの生成に失敗しました。";

class ClientInspectView : public DrawingPackJob {
protected:
    void readTable(const std::string& table) {
        std::vector<Finding> expected;
        std::string edition;
        const std::vector<std::string> media = writeMedia(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/" + table,
                                                          rz::test::makeTempDir("media"), expected, edition);
        ASSERT_EQ(media.size(), 1u);
        ASSERT_EQ(read(media, kClientClass, "H19_04", {0}, "INDEX_D.XML"), 2) << logTail();
        rule = loadRule("H19_04", "DRAWING.XML", "2", kClientClass);
        ASSERT_NE(rule, nullptr);
    }
    // Builds the inspection view anew (viewLines); empty when the build fails.
    std::vector<std::string> build() {
        ViewHierarchy* view =
            brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getView(ViewHierarchy::INSPECTION_VIEW);
        if (view->isCreate()) view->removeAll();
        std::unique_ptr<IRuleOperator> builder(rule->getOperator(OPERATOR_INSPECT_VIEW_CREATER));
        auto* creater = dynamic_cast<mlit_doboku_sekkei_drawing_vi_vesk_H19_04::InspectViewCreater*>(builder.get());
        EXPECT_NE(creater, nullptr);
        if (creater == nullptr) return {};
        creater->setSpecNode(nodesOf(kTopKind).front());
        if (!creater->action()) return {};
        return viewLines(view);
    }
    std::vector<std::string> masterFiles() {
        std::vector<rz::FolderEntry> entries;
        rz::listFolder(rz::parentPath(ruleMaster(rule, 116)->getPath()), entries);
        std::vector<std::string> names;
        for (const rz::FolderEntry& entry : entries) names.push_back(entry.name);
        return names;
    }
    bool logged(const std::string& text) { return logTail().find(text) != std::string::npos; }

    RuleImpl* rule = nullptr;
};

}  // namespace

// A, B, A, "a/b" and "その他" below 図面 from 3100 on; the others folder holds one file of the six its
// parent holds, so it stays; the image and view folders hold no file and go, as does the
// management file's node, whose file is no node of its own here.
TEST_F(ClientInspectView, ANodePerSubFolderValueBelowTheDrawingFolder) {
    readTable("drawing_vesk_h19_04_view.tsv");
    const std::vector<std::string> before = masterFiles();
    const std::vector<std::string> tree = build();
    // nodes in the order of their ids, files in the tree's order, records in the order the values
    // are first met
    const std::vector<std::string> want = {
        "図面管理ファイル 2999 1",
        "図面 3000 2",
        "  D1PL001Z.P21 0 16", "  D1PL003Z.P21 0 16", "  D1PL002Z.P21 0 16",
        "  D1PL005Z.P21 0 16", "  D1PL004Z.P21 0 16", "  D1PL006Z.P21 0 16",
        "  A 3100 2", "    D1PL001Z.P21 0 16", "    D1PL003Z.P21 0 16",
        "  B 3101 2", "    D1PL002Z.P21 0 16",
        "  その他 3102 4", "    D1PL005Z.P21 0 16",
        "  a_b 3103 2", "    D1PL004Z.P21 0 16",
    };
    EXPECT_EQ(tree, want) << logTail();
    EXPECT_EQ(build(), tree);
    EXPECT_EQ(masterFiles(), before);
}

// Every drawing in "その他": the others folder would only repeat its parent and goes.
TEST_F(ClientInspectView, AnOthersFolderHoldingAllItsParentsFilesGoes) {
    readTable("drawing_vesk_h19_04_view_others.tsv");
    EXPECT_EQ(build(), (std::vector<std::string>{"図面管理ファイル 2999 1", "図面 3000 2", "  D1PL001Z.P21 0 16",
                                                 "  D1PL002Z.P21 0 16"}))
        << logTail();
}

TEST_F(ClientInspectView, NoViewFromAMasterThatDoesNotLoadOrShowsAFolderTwice) {
    readTable("drawing_vesk_h19_04_view.tsv");
    // the shipped text comes back when the test ends
    ASSERT_TRUE(alterRuleMaster(rule, "VESK/DRAWING/H19_04/VIEW_I.XML", 116, [](const std::string& text) { return text; }));
    const std::string path = ruleMaster(rule, 116)->getPath();
    const std::string shipped = rz::test::readFile(path);
    const struct {
        const char* name;
        std::string text;  // none: the file is missing
    } cases[] = {
        {"missing", ""},
        {"not well formed", "<viewdef><nodes>"},
        {"one path and name twice",
         replaceAll(shipped, "</nodes>",
                    "<nodedata><nodeid>3500</nodeid><パス>図面</パス><名称>X</名称><Node種類>2</Node種類><WndType>30</WndType>"
                    "<RorozID>3003</RorozID></nodedata><nodedata><nodeid>3501</nodeid><パス>図面</パス><名称>X</名称>"
                    "<Node種類>2</Node種類><WndType>30</WndType><RorozID>3003</RorozID></nodedata></nodes>")},
        // the drawing folder's object (3005) holds no management data
        {"a first folder without management data",
         replaceAll(shipped, "<名称>図面</名称><Node種類>2</Node種類><WndType>30</WndType><RorozID>3003</RorozID>",
                    "<名称>図面</名称><Node種類>2</Node種類><WndType>30</WndType><RorozID>3005</RorozID>")},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text.empty()) {
            ASSERT_TRUE(DeleteFileA(path.c_str()));
        } else {
            rz::test::writeFile(path, c.text);
        }
        EXPECT_TRUE(build().empty());
        EXPECT_TRUE(logged(kBuildFailed));
    }
    rz::test::writeFile(path, shipped);
    EXPECT_FALSE(build().empty());
}
