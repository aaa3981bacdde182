// The ordering-documents reading of two media whose register names its drawings in sections of
// "図面ファイル名": the register becomes the management-file object of the Dm tree with the
// register's values, a named drawing an object with its upper-cased work-area path, and a
// register of medium 2 that differs from medium 1's is reported. The register's own structure and
// schema masters (MINI/DM/REG) stand in for the shared schema of the class for these tests only.
#include "CaptureAppender.h"
#include "DmReadingFixture.h"
#include "MediaWriter.h"
#include "MiniGuideline.h"
#include "ReaderFixture.h"
#include "ScriptedThread.h"

#include <moldo/DmImageOperator.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/path.h>

#include <algorithm>
#include <list>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// A register naming the drawings, with three repeated 工種, two groups of 関係者 and a
// guideline of its own (CP932 extension characters in the values).
std::string registerText(const std::string& title, const std::vector<std::string>& drawings) {
    std::string text =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE dmorder SYSTEM \"ORDER_D.DTD\">\n<dmorder>"
        "<基礎情報><件名>" +
        title +
        "</件名><工種>土工</工種><工種>舗装工</工種><工種>橋梁工①</工種>"
        "<適用要領基準>別要領</適用要領基準><関係者><氏名>髙橋</氏名></関係者><関係者><氏名>山﨑</氏名></関係者>"
        "</基礎情報>";
    for (const std::string& drawing : drawings) {
        text += "<図面情報><図面ファイル名>" + drawing + "</図面ファイル名><図面名>図" + drawing + "</図面名></図面情報>";
    }
    return text + "</dmorder>\n";
}

class DmRegister : public DmTwoMediaFixture {
protected:
    void SetUp() override {
        DmTwoMediaFixture::SetUp();
        if (HasFatalFailure()) return;
        // the register's spec takes its own masters
        const std::string specdef = rz::join(masterFolder, "SPEC/SPECDEF_DM.XML");
        std::string text = rz::test::readFile(specdef);
        const std::string shared = "MoldoDmPack2.dll</rule_dll>\n      <path id=\"101\" rule_id=\"1\">MINI\\DM\\SCHEMA_D.XML</path>";
        const size_t at = text.find(shared);
        ASSERT_NE(at, std::string::npos);
        text.replace(at, shared.size(),
                     "MoldoDmPack2.dll</rule_dll><path id=\"101\" rule_id=\"1\">MINI\\DM\\REG\\SCHEMA_O.XML</path>"
                     "<path id=\"102\" rule_id=\"1\">MINI\\DM\\REG\\STRUCT_O.XML</path>");
        rz::test::writeFile(specdef, text);
    }
    // every object by name
    std::map<std::string, IRoroz*> objectsByName() {
        std::map<std::string, IRoroz*> out;
        for (unsigned int id = 1; id < 100; ++id) {
            if (IRoroz* object = dmObjects->getIRoroz(id)) out[object->getName()] = object;
        }
        return out;
    }
    static std::string pathOf(IRoroz* object) {
        return dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
    }
    static DmRorozXmlData& dataOf(IRoroz* object) {
        return dynamic_cast<DmRorozXmlData&>(object->getRole(ROLE_XMLDATA));
    }
    std::vector<std::string> messages() const {
        std::vector<std::string> out;
        for (const CapturedEvent& line : lines) out.push_back(line.message);
        return out;
    }
};

}  // namespace

TEST_F(DmRegister, TheRegisterIsReadIntoTheTreeWithItsValuesAndItsDrawings) {
    MediaWriter first(rz::test::makeTempDir("dmfirst"));
    ASSERT_TRUE(first.text("INDEX_D.XML", dmIndexText(1, 2)));
    ASSERT_TRUE(first.text("ORDER/ORDER_D.XML", registerText("発注図書①", {"D1.P21", "D2.P21"})));
    ASSERT_TRUE(first.bytes("ORDER/d1.p21", std::string(1025, 'x')));
    MediaWriter second(rz::test::makeTempDir("dmsecond"));
    ASSERT_TRUE(second.text("INDEX_D.XML", dmIndexText(2, 2)));
    ASSERT_TRUE(second.text("ORDER/ORDER_D.XML", registerText("発注図書①", {"D1.P21", "D2.P21"})));
    ASSERT_TRUE(second.bytes("ORDER/d2.p21", std::string(1024, 'y')));
    const auto before = snapshot(first.root());
    ASSERT_EQ(run(first.root(), second.root()), 2);

    auto objects = objectsByName();
    const std::string disk2 = rz::upperPath(dmWorkArea->getWorkDiskPath(2));
    ASSERT_EQ(objects.count("ORDER_D.XML"), 1u);
    IRoroz* order = objects["ORDER_D.XML"];
    EXPECT_EQ(order->getType().rorozID, 5211u);
    EXPECT_EQ(pathOf(order), rz::upperPath(dmWorkArea->getWorkDiskPath(1)) + "/ORDER/ORDER_D.XML");
    DmRorozXmlData& data = dataOf(order);
    EXPECT_EQ(data.getData("件名"), "発注図書①");
    // three repeated siblings: one list value
    std::list<std::string> kinds;
    ASSERT_TRUE(data.getData("工種", kinds));
    EXPECT_EQ(kinds, (std::list<std::string>{"土工", "舗装工", "橋梁工①"}));
    // the second group of 関係者 is made for the second element
    EXPECT_EQ(data.getCompositeElementCount("関係者"), 2u);
    EXPECT_EQ(data.getData("関係者", 0, "氏名"), "髙橋");
    EXPECT_EQ(data.getData("関係者", 1, "氏名"), "山﨑");
    // the guideline and an item of kind 2 keep their values; an item of kind 1 absent from the file is emptied
    EXPECT_EQ(data.getData("適用要領基準"), "小型発注要領202404");
    EXPECT_EQ(data.getData("備考"), "既定備考");
    EXPECT_EQ(data.getData("発注者"), "");

    // a drawing section names a drawing object at its upper-cased work-area path, here the
    // drawing that only medium 2 holds
    ASSERT_EQ(objects.count("D2.P21"), 1u);
    IRoroz* drawing = objects["D2.P21"];
    EXPECT_EQ(drawing->getType().rorozID, 5215u);
    EXPECT_EQ(pathOf(drawing), disk2 + "/ORDER/D2.P21");
    EXPECT_EQ(dataOf(drawing).getData("図面ファイル名"), "D2.P21");
    EXPECT_EQ(dataOf(drawing).getData("図面名"), "図D2.P21");
    // the drawing that medium 1 holds is the named object, at its work-area path with its size, and
    // the register's folder is the folder of both media: neither is taken again as an unlisted file
    ASSERT_EQ(objects.count("D1.P21"), 1u);
    const std::string disk1 = rz::upperPath(dmWorkArea->getWorkDiskPath(1));
    EXPECT_EQ(pathOf(objects["D1.P21"]), disk1 + "/ORDER/D1.P21");
    EXPECT_EQ(dynamic_cast<RorozRealFile&>(objects["D1.P21"]->getRole(ROLE_REALFILE)).getSize(), 2);
    EXPECT_EQ(dynamic_cast<RorozRealFile&>(drawing->getRole(ROLE_REALFILE)).getSize(), 1);
    std::map<std::string, int> named;
    for (unsigned int id = 1; id < 100; ++id) {
        if (IRoroz* object = dmObjects->getIRoroz(id)) ++named[object->getName()];
    }
    EXPECT_EQ(named["D1.P21"], 1);
    EXPECT_EQ(named["ORDER"], 1);
    for (unsigned int medium = 1; medium <= 2; ++medium) {
        WorkAreaManager::WorkAreaObjectList entries;
        dmWorkArea->getFileListByMediaNo(&entries, medium);
        const std::string folder = rz::upperPath(rz::join(dmWorkArea->getWorkDiskPath(medium), "ORDER"));
        const auto entry = std::find_if(entries.begin(), entries.end(),
                                        [&](WorkAreaManager::WorkAreaObject* e) { return e->path == folder; });
        ASSERT_NE(entry, entries.end()) << medium;
        EXPECT_EQ((*entry)->objectID, objects["ORDER"]->getID()) << medium;
    }
    // the register's read is reported once a medium, as information
    for (CapturedEvent check : checks) {
        if (check.record["ファイル名"] == "ORDER_D.XML") {
            EXPECT_EQ(check.record["評価"], Evaluation::Info) << check.record["メッセージ"];
        }
    }
    EXPECT_EQ(snapshot(first.root()), before) << "the medium is only read";
}

TEST_F(DmRegister, ARegisterOfTheSecondMediumThatDiffersFromTheFirstIsReported) {
    MediaWriter first(rz::test::makeTempDir("dmfirst"));
    ASSERT_TRUE(first.text("INDEX_D.XML", dmIndexText(1, 2)));
    ASSERT_TRUE(first.text("ORDER/ORDER_D.XML", registerText("発注図書①", {"D1.P21"})));
    ASSERT_TRUE(first.bytes("ORDER/D1.P21", "x"));
    MediaWriter second(rz::test::makeTempDir("dmsecond"));
    ASSERT_TRUE(second.text("INDEX_D.XML", dmIndexText(2, 2)));
    ASSERT_TRUE(second.text("ORDER/ORDER_D.XML", registerText("発注図書②", {"D1.P21"})));
    run(first.root(), second.root());
    const auto found = messages();
    EXPECT_NE(std::find(found.begin(), found.end(), "1枚目と2枚目の管理ファイル[ORDER_D.XML]の内容が異なります。"), found.end());
}
