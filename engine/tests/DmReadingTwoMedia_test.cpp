// The ordering-documents reading of two media of the mini guideline's ordering-documents class,
// end to end on the scripted worker: the files no reader takes become objects of the Dm tree with
// upper-cased paths and their sizes, and a file of medium 2 that medium 1 already held is tied to
// medium 2's copy with one overlap record.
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
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// The register carries nothing but a title, so no drawing is named by it and the files stored
// beside it count as unlisted. The encoding declaration is a fixed text that the UTF-16 test
// searches for and replaces.
std::string orderText(const std::string& title) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE dmorder SYSTEM \"ORDER_D.DTD\">\n<dmorder><件名>" +
           title + "</件名></dmorder>\n";
}

class DmTwoMedia : public DmTwoMediaFixture {};

}  // namespace

TEST_F(DmTwoMedia, UnlistedFilesAreRegisteredAndARepeatOnTheSecondMediumIsTiedToIt) {
    MediaWriter first(rz::test::makeTempDir("dmfirst"));
    ASSERT_TRUE(first.text("INDEX_D.XML", dmIndexText(1, 2)));
    ASSERT_TRUE(first.text("ORDER/ORDER_D.XML", orderText("発注図書①")));
    // The name differs in case from medium 2's D1.P21, so the repeat is found only if paths are
    // compared upper-cased. The size differs too: 1025 bytes are expected as 2 and 1024 as 1,
    // kilobytes rounded up, so the 2 in the table below shows that the object keeps medium 1's
    // file.
    ASSERT_TRUE(first.bytes("ORDER/d1.p21", std::string(1025, 'x')));
    ASSERT_TRUE(first.bytes("ORDER/Empty.bin", ""));
    ASSERT_TRUE(first.text("ORDER/Note①.txt", "メモ"));
    // An empty folder, to show that a folder becomes an object even when no file leads to it.
    ASSERT_TRUE(first.folder("ORDER/Extra"));
    MediaWriter second(rz::test::makeTempDir("dmsecond"));
    ASSERT_TRUE(second.text("INDEX_D.XML", dmIndexText(2, 2)));
    ASSERT_TRUE(second.text("ORDER/ORDER_D.XML", orderText("発注図書①")));
    ASSERT_TRUE(second.bytes("ORDER/D1.P21", std::string(1024, 'x')));
    ASSERT_TRUE(second.bytes("ORDER/Other.bin", std::string(2048, 'y')));
    // Taken before the run, since the comparison at the end needs the medium's state from before
    // the reading.
    const auto before = snapshot(first.root());
    ASSERT_EQ(run(first.root(), second.root()), 2);

    // every object by name: kind, real path and size
    struct Found {
        unsigned int id = 0;
        unsigned int kind = 0;
        std::string path;
        // Stays -1 for an object without a real file, because 0 is a genuine size, that of
        // EMPTY.BIN.
        int64_t size = -1;
    };
    std::map<std::string, Found> byName;
    // IDs without an object are skipped. The range must stay above the number of objects the run
    // creates, or later ones would be missed.
    for (unsigned int id = 1; id < 100; ++id) {
        IRoroz* object = dmObjects->getIRoroz(id);
        if (object == nullptr) continue;
        Found found;
        found.id = id;
        found.kind = object->getType().rorozID;
        if (object->hasRole(ROLE_REALFILE)) {
            auto& real = dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE));
            found.path = real.getPath();
            found.size = real.getSize();
        }
        // Two objects of one name share an entry, and the higher ID stays.
        byName[object->getName()] = found;
    }
    const std::string disk1 = rz::upperPath(dmWorkArea->getWorkDiskPath(1));
    const std::string disk2 = rz::upperPath(dmWorkArea->getWorkDiskPath(2));
    const struct {
        const char* name;
        unsigned int kind;
        std::string path;
        int64_t size;
    } expected[] = {
        {"EXTRA", 999000, "", -1},
        {"D1.P21", 999001, disk1 + "/ORDER/D1.P21", 2},
        {"EMPTY.BIN", 999001, disk1 + "/ORDER/EMPTY.BIN", 0},
        {"NOTE①.TXT", 999001, disk1 + "/ORDER/NOTE①.TXT", 1},
        {"OTHER.BIN", 999001, disk2 + "/ORDER/OTHER.BIN", 2},
    };
    for (const auto& c : expected) {
        ASSERT_EQ(byName.count(c.name), 1u) << c.name;
        const Found& found = byName[c.name];
        EXPECT_EQ(found.kind, c.kind) << c.name;
        // A size of -1 in the table leaves path and size unchecked, so EXTRA is tested for its
        // kind alone, while the 0 of EMPTY.BIN is compared.
        if (c.size >= 0) {
            EXPECT_EQ(found.path, c.path) << c.name;
            EXPECT_EQ(found.size, c.size) << c.name;
        }
    }
    // medium 2's copy of D1.P21 stands for medium 1's object, with one overlap record for it
    std::string repeated = disk2 + "/ORDER/D1.P21";
    // The lookup uses medium 2's path, yet must give the ID of the object whose own path lies on
    // medium 1's disk.
    EXPECT_EQ(dmWorkArea->getObjectID(2, repeated), byName["D1.P21"].id);
    std::vector<CapturedEvent> repeats;
    for (const CapturedEvent& check : checks) {
        // Records need not hold a file name, and at() throws on a missing key, hence the count
        // first.
        if (check.record.count("ファイル名") != 0 && check.record.at("ファイル名") == "D1.P21") repeats.push_back(check);
    }
    // Stops the test here unless there is exactly one record, as the lines below index the first.
    ASSERT_EQ(repeats.size(), 1u);
    EXPECT_EQ(repeats[0].record["CheckType"], "0");
    EXPECT_EQ(repeats[0].record["メディア番号"], "2");
    EXPECT_EQ(repeats[0].record["ObjectID"], std::to_string(byName["D1.P21"].id));
    // the text of the overlap check 6
    EXPECT_EQ(repeats[0].record["メッセージ"], "前の媒体と同じファイルが格納されています。");
    EXPECT_EQ(snapshot(first.root()), before) << "the medium is only read";
}

TEST_F(DmTwoMedia, AnOrderingDocumentsFileInUtf16FailsTheReadingAndLeavesNoTree) {
    MediaWriter first(rz::test::makeTempDir("dmfirst"));
    ASSERT_TRUE(first.text("INDEX_D.XML", dmIndexText(1, 2)));
    std::string order = orderText("発注図書①");
    // Nine is the length of "Shift_JIS"; the rest of the declaration stays as it was.
    order.replace(order.find("Shift_JIS"), 9, "UTF-16");
    ASSERT_TRUE(first.textUtf16("ORDER/ORDER_D.XML", order));
    // In the test above such a file becomes an object, so here it would show up if the reading had
    // gone on past the register.
    ASSERT_TRUE(first.bytes("ORDER/D1.P21", std::string(10, 'x')));
    MediaWriter second(rz::test::makeTempDir("dmsecond"));
    // Medium 2 is complete, so its missing start message below comes from the failed run and not
    // from an unusable medium.
    ASSERT_TRUE(second.text("INDEX_D.XML", dmIndexText(2, 2)));
    const auto before = snapshot(first.root());
    // the medium fails: the run ends as a failure without asking for medium 2
    EXPECT_EQ(run(first.root(), second.root()), 3);
    std::vector<std::string> messages;
    for (const CapturedEvent& line : lines) messages.push_back(line.message);
    EXPECT_NE(std::find(messages.begin(), messages.end(), "管理ファイル[ORDER_D.XML]を読込むことができませんでした。"),
              messages.end());
    EXPECT_EQ(std::find(messages.begin(), messages.end(), "2枚目の納品媒体を読込開始します。"), messages.end());
    // One record in all: the register's error, and none for the drawing beside it.
    ASSERT_EQ(checks.size(), 1u);
    EXPECT_EQ(checks[0].record["評価"], Evaluation::Error);
    EXPECT_EQ(checks[0].record["ファイル名"], "ORDER_D.XML");
    // rolled back: no Dm object is left
    for (unsigned int id = 1; id < 20; ++id) EXPECT_EQ(dmObjects->getIRoroz(id), nullptr) << id;
    EXPECT_EQ(snapshot(first.root()), before) << "the medium is only read";
}
