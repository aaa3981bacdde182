// The work-area manager: its properties, its object list with the look-ups by medium, folder,
// id, name and path, the path mapping of a moved work area, and check-report numbering.
#include "ObjectModelFixture.h"

#include <garnox/Category.h>
#include <garnox/CheckLogAppender.h>
#include <garnox/GarnoxException.h>
#include <garnox/LoggingEvent.h>

#include <string>
#include <vector>

using garnox_test::ObjectModelFixture;

namespace {

// Drives a work-area manager through an entry list built in memory and compares what each look-up
// answers. SetUp gives the manager its settings, entry() appends to its list, and paths() turns an
// answered list into one text. The settings steer the answers: "MediaNum" names the current
// medium, "MediaMaxNum" bounds the search over media, and "QuilletDataCheck" lets alias paths
// count. An entry changed after it was appended has to go through reindexObject before the
// look-ups that depend on the change.
class GarnoxWorkArea : public ObjectModelFixture {
protected:
    // The base set-up runs first, as setUpWorkArea() works on the fixture it prepares. Both image
    // paths name "/media/cd", so an entry below "/MEDIA/CD" counts as content of DISK1 although it
    // lies outside "/data/W".
    void SetUp() override {
        ObjectModelFixture::SetUp();
        Properties& settings = setUpWorkArea();
        settings.setProperty("WorkPath", MasterItem("/data/W"));
        settings.setProperty("ImagePath", MasterItem("/media/cd"));
        settings.setProperty("ImagePathDisk1", MasterItem("/media/cd"));
    }

    // The fields are filled before appendObject, so the entry is complete when the manager gets
    // it. The test keeps the pointer only to compare or change the entry and never deletes it. The
    // tests pass kind 0 for a folder and 1 for INDEX_D.XML; plain files take the default 3.
    WorkAreaManager::WorkAreaObject* entry(const std::string& path, unsigned int mediaNo, unsigned int id = 0,
                                           unsigned int kind = 3) {
        auto* object = new WorkAreaManager::WorkAreaObject();
        object->path = path;
        object->mediaNo = mediaNo;
        object->objectID = id;
        object->kind = kind;
        workArea->appendObject(object);
        return object;
    }

    // Joins the paths in list order, each closed by ";", so one comparison checks the members,
    // their number and their order.
    static std::string paths(const WorkAreaManager::WorkAreaObjectList& list) {
        std::string out;
        for (auto* object : list) {
            out += object->path + ";";
        }
        return out;
    }
};

TEST_F(GarnoxWorkArea, PropertiesAreAskedForOnlyWhileAWorkAreaIsSetUp) {
    Properties& settings = workArea->getProperties();
    EXPECT_FALSE(workArea->isCompleted());
    settings.setProperty("MediaReadCompleted", MasterItem(""));
    EXPECT_TRUE(workArea->isCompleted());
    EXPECT_FALSE(workArea->isDataCheck());
    // The value counts here, not just the presence of the property: "0" answers the same as no
    // property at all, and "1" switches the mode on.
    settings.setProperty("QuilletDataCheck", MasterItem("0"));
    EXPECT_FALSE(workArea->isDataCheck());
    settings.setProperty("QuilletDataCheck", MasterItem("1"));
    EXPECT_TRUE(workArea->isDataCheck());
    // The flag is stored as "1" in the settings record itself, so it goes when the record goes:
    // after reInitialize below, isNgIndex() answers false.
    workArea->setNgIndexFlag(true);
    EXPECT_EQ(settings.getProperty("NgIndex").toString(), "1");
    EXPECT_TRUE(workArea->isNgIndex());

    // a null record is refused and the old one kept
    EXPECT_FALSE(workArea->setProperties(nullptr));
    // Compares addresses, not contents: the manager must still hold the very same record, or the
    // reference taken at the top would no longer be its settings.
    EXPECT_EQ(&workArea->getProperties(), &settings);
    EXPECT_EQ(logLinesWith("変数に値がありません。").size(), 1u);

    // From here there is no settings record, and the local reference is not used again. The yes/no
    // questions answer false, getProperties and getWorkDiskPath throw, and setting the flag,
    // destroying and detaching must get by without a record. A path to convert comes back
    // unchanged.
    workArea->reInitialize();
    EXPECT_FALSE(workArea->isProperties());
    EXPECT_THROW(workArea->getProperties(), GarnoxException);
    EXPECT_THROW(workArea->getWorkDiskPath(1), GarnoxException);
    EXPECT_FALSE(workArea->isCompleted());
    EXPECT_FALSE(workArea->isNgIndex());
    workArea->setNgIndexFlag(true);
    EXPECT_TRUE(workArea->destroyWorkArea());
    EXPECT_TRUE(workArea->detachWorkArea());
    EXPECT_EQ(workArea->convertFilePath("/data/W/X"), "/data/W/X");
}

TEST_F(GarnoxWorkArea, FoldersHoldTheEntriesBelowThemAtAnyDepth) {
    entry("/DATA/W/WORK/DISK1/DRAWING", 1, 0, 0);
    entry("/DATA/W/WORK/DISK1/DRAWING/A.P21", 1);
    entry("/DATA/W/WORK/DISK1/DRAWING/SUB/B.P21", 1);
    // "DRAWINGS" starts with the same letters as "DRAWING". A plain prefix comparison would count
    // this file below the wrong folder.
    entry("/DATA/W/WORK/DISK1/DRAWINGS/C.P21", 1);
    entry("/DATA/W/WORK/DISK1/INDEX_D.XML", 1, 0, 1);
    entry("/DATA/W/WORK/DISK2/DRAWING/D.P21", 2);
    entry("/MEDIA/CD/DRAWING/E.P21", 1);  // not copied: where the medium lies

    WorkAreaManager::WorkAreaObjectList list;
    // The three are A.P21, SUB/B.P21 and the medium's E.P21. The entry for DRAWING itself is not
    // below itself, and D.P21 belongs to medium 2.
    EXPECT_EQ(workArea->getListUnderFolder(&list, "DISK1/DRAWING", 1), 3u);
    EXPECT_EQ(paths(list),
              "/DATA/W/WORK/DISK1/DRAWING/A.P21;/DATA/W/WORK/DISK1/DRAWING/SUB/B.P21;/MEDIA/CD/DRAWING/E.P21;");
    EXPECT_EQ(workArea->getListUnderFolder(&list, "DISK1\\DRAWING\\SUB", 1), 1u);
    EXPECT_EQ(workArea->getListUnderFolder(&list, "disk1/Drawing", 1), 3u);  // case-blind, as a folder name
    EXPECT_EQ(workArea->getListUnderFolder(&list, "DISK1/DRAWING/SUB/B.P21/X", 1), 0u);
    EXPECT_EQ(workArea->getListUnderFolder(&list, "DISK1/INDEX_D.XML", 1), 0u);
    // All entries but D.P21 of medium 2: the folder entry, A, B, C, INDEX_D.XML and the medium's
    // E.
    EXPECT_EQ(workArea->getListUnderFolder(&list, "DISK1", 1), 6u);
    // The append form keeps what the list holds and returns the new total, 6 + 1 = 7. The get form
    // on the next line starts the list afresh and so returns 1.
    EXPECT_EQ(workArea->appendListUnderFolder(&list, "DISK2/DRAWING", 2), 7u);
    EXPECT_EQ(workArea->getFileListByMediaNo(&list, 2), 1u);
    EXPECT_EQ(workArea->getAllFileList(&list), 7u);
    // those directly in a folder, from the index: the medium's own copy and its work copy alike
    EXPECT_EQ(workArea->getListInFolder(&list, "DISK1/DRAWING", 1), 2u);
    EXPECT_EQ(paths(list), "/DATA/W/WORK/DISK1/DRAWING/A.P21;/MEDIA/CD/DRAWING/E.P21;");
    EXPECT_EQ(workArea->getListInFolder(&list, "disk1\\drawing\\sub", 1), 1u);
    // Only the DRAWING folder and INDEX_D.XML lie directly in DISK1. The medium's E.P21 is one
    // folder further down, in DRAWING.
    EXPECT_EQ(workArea->getListInFolder(&list, "DISK1", 1), 2u);
    EXPECT_EQ(paths(list), "/DATA/W/WORK/DISK1/DRAWING;/DATA/W/WORK/DISK1/INDEX_D.XML;");
    // Folder and medium number must both match: the same folder gives nothing for medium 1 and
    // D.P21 for medium 2.
    EXPECT_EQ(workArea->getListInFolder(&list, "DISK2/DRAWING", 1), 0u);
    EXPECT_EQ(workArea->getListInFolder(&list, "DISK2/DRAWING", 2), 1u);
    // The folder has to start with its disk part; "DRAWING" alone matches nothing.
    EXPECT_EQ(workArea->getListInFolder(&list, "DRAWING", 1), 0u);

    EXPECT_EQ(workArea->getObjectPath("b.p21", "DISK1/DRAWING", 1), "/DATA/W/WORK/DISK1/DRAWING/SUB/B.P21");
    EXPECT_EQ(workArea->getObjectPath("d.p21", "DISK1/DRAWING", 1), "");
    EXPECT_EQ(workArea->getObjectPath("a.p21", "DISK1/DRAWING.X", 1), "") << "a folder has no extension";
    // of two entries of one name below the folder, the first of the list; an entry changed in
    // place is found under its new name once filed again
    EXPECT_EQ(workArea->getObjectPath("e.p21", "DISK1", 1), "/MEDIA/CD/DRAWING/E.P21");
    WorkAreaManager::WorkAreaObject* renamed = workArea->getWorkAreaObject("/DATA/W/WORK/DISK1/DRAWINGS/C.P21");
    ASSERT_NE(renamed, nullptr);
    // The renamed entry keeps its fourth place in the list, ahead of the medium's E.P21 in
    // seventh. So "e.p21" now answers the work copy, where it answered the medium's file before,
    // and the old name "c.p21" finds nothing.
    renamed->path = "/DATA/W/WORK/DISK1/DRAWING/E.P21";
    workArea->reindexObject(renamed);
    EXPECT_EQ(workArea->getObjectPath("e.p21", "DISK1/DRAWING", 1), "/DATA/W/WORK/DISK1/DRAWING/E.P21");
    EXPECT_EQ(workArea->getObjectPath("c.p21", "DISK1", 1), "");
    // medium 0 is the current medium, and there is none yet
    EXPECT_EQ(workArea->getObjectPath("/data/w/work/disk1/drawing/a.p21", 0), "");
    workArea->getProperties().setProperty("MediaNum", MasterItem("1"));
    EXPECT_EQ(workArea->getObjectPath("/data/w/work/disk1/drawing/a.p21", 0), "/DATA/W/WORK/DISK1/DRAWING/A.P21");
}

TEST_F(GarnoxWorkArea, ObjectsAreFoundByIdNameAndUpperCasedPath) {
    entry("/DATA/W/WORK/DISK1/DRAWING/A.P21", 1);
    entry("/DATA/W/WORK/DISK2/DRAWING/A.P21", 2);
    // Id 0 is what an entry holds before it gets a number, and what getObjectID answers when
    // nothing matches, so it cannot be assigned.
    EXPECT_FALSE(workArea->setObjectID(0, "/DATA/W/WORK/DISK1/DRAWING/A.P21"));
    EXPECT_FALSE(workArea->setObjectID(5, ""));
    EXPECT_TRUE(workArea->setObjectID(5, 2, "/data/w/work/disk2/drawing/a.p21"));
    EXPECT_TRUE(workArea->setObjectID(4, "/data/w/work/disk1/drawing/a.p21"));

    std::string path = "/data/w/work/disk2/drawing/a.p21";
    // The path is passed as a variable because the call upper-cases it in place, as the next check
    // shows.
    EXPECT_EQ(workArea->getObjectID(path), 5u);
    EXPECT_EQ(path, "/DATA/W/WORK/DISK2/DRAWING/A.P21");
    std::string other = "/data/w/work/disk1/drawing/a.p21";
    // The path exists, but on medium 1, so asking for medium 2 answers 0.
    EXPECT_EQ(workArea->getObjectID(2, other), 0u);
    EXPECT_EQ(workArea->getObjectID(1, other), 4u);
    EXPECT_EQ(workArea->getObjectID("a.p21", "", 2), 5u);
    EXPECT_EQ(workArea->getWorkAreaObject(5u)->mediaNo, 2u);
    // This look-up takes the path as a finished key and does not upper-case it, unlike
    // setObjectID, getObjectID and isExistObject. A caller has to pass it in upper case.
    EXPECT_EQ(workArea->getWorkAreaObject("/data/w/work/disk1/drawing/a.p21"), nullptr);
    EXPECT_EQ(workArea->getWorkAreaObject("/DATA/W/WORK/DISK1/DRAWING/A.P21")->objectID, 4u);
    EXPECT_TRUE(workArea->isExistObject(1, "/data/w/work/disk1/drawing/a.p21"));
    // Without "MediaMaxNum" the search does not reach medium 2; once it is 2, the same file is
    // found.
    EXPECT_FALSE(workArea->isExistObjectEx("/data/w/work/disk2/drawing/a.p21"));
    workArea->getProperties().setProperty("MediaMaxNum", MasterItem("2"));
    EXPECT_TRUE(workArea->isExistObjectEx("/data/w/work/disk2/drawing/a.p21"));

    // Number 0 gives the folder above the disks. The path keeps the case of "WorkPath", unlike the
    // entries' keys, and DISK3 is answered though no entry lies there.
    EXPECT_EQ(workArea->getWorkDiskPath(0), "/data/W/WORK");
    EXPECT_EQ(workArea->getWorkDiskPath(3), "/data/W/WORK/DISK3");
}

// The look-ups answer from indexes: whatever was appended, renumbered or removed before, each
// answers the first entry in list order that matches, as a walk of the list would.
TEST_F(GarnoxWorkArea, LookUpsAnswerTheFirstMatchingEntryInListOrder) {
    // a and c share path and medium, so only their order in the list tells them apart. b has the
    // same file name on medium 2, and e gets the shared path as its alias.
    auto* a = entry("/DATA/W/WORK/DISK1/A.P21", 1);
    auto* b = entry("/DATA/W/WORK/DISK2/A.P21", 2);
    auto* c = entry("/DATA/W/WORK/DISK1/A.P21", 1);
    auto* d = entry("/DATA/W/WORK/DISK1/B.P21", 1);
    // The literal is split because "b" is a hex digit and would otherwise be read as part of the
    // escape before it.
    d->otherName = "\x83\x41" "b.txt";  // a double-byte character whose second byte is 'A'
    workArea->reindexObject(d);
    auto* e = entry("/DATA/W/WORK/DISK1/C.P21", 1);
    e->aliasPath = "/DATA/W/WORK/DISK1/A.P21";
    workArea->reindexObject(e);

    EXPECT_EQ(workArea->getWorkAreaObject("/DATA/W/WORK/DISK1/A.P21"), a);
    // Both a and c match; only a, the earlier one, gets the number, and c stays at 0.
    EXPECT_TRUE(workArea->setObjectID(9, 1, "/data/w/work/disk1/a.p21"));
    EXPECT_EQ(a->objectID, 9u);
    EXPECT_TRUE(workArea->setObjectID(9, 2, "/data/w/work/disk2/a.p21"));
    // one id on two entries: the earlier one in the list, whichever got it first
    EXPECT_TRUE(workArea->setObjectID(4, 2, "/data/w/work/disk2/a.p21"));
    EXPECT_TRUE(workArea->setObjectID(4, 1, "/data/w/work/disk1/a.p21"));
    // Both a and b now hold 4. Nobody holds 9 any more, and c is the first entry still at 0.
    EXPECT_EQ(workArea->getWorkAreaObject(4u), a);
    EXPECT_EQ(workArea->getWorkAreaObject(9u), nullptr);
    EXPECT_EQ(workArea->getWorkAreaObject(0u), c);

    // the other name ignores ASCII case, never the second byte of a double-byte character
    EXPECT_EQ(workArea->getObjectPath("\x83\x41" "B.TXT", 1), d->path);
    EXPECT_EQ(workArea->getObjectPath("\x83\x61" "b.txt", 1), "");
    EXPECT_EQ(workArea->getObjectPath("\x83\x41" "b.txt", 2), "");

    // alias paths count in data-check mode only
    EXPECT_TRUE(workArea->eraseWorkAreaObjListByFullPath("/data/w/work/disk1/a.p21"));
    EXPECT_EQ(workArea->getWorkAreaObject("/DATA/W/WORK/DISK1/A.P21"), c);
    EXPECT_TRUE(workArea->isExistObject(1, "/data/w/work/disk1/a.p21"));
    EXPECT_TRUE(workArea->eraseWorkAreaObjListByFullPath("/data/w/work/disk1/a.p21"));
    EXPECT_FALSE(workArea->isExistObject(1, "/data/w/work/disk1/a.p21"));
    workArea->getProperties().setProperty("QuilletDataCheck", MasterItem("1"));
    EXPECT_TRUE(workArea->isExistObject(1, "/data/w/work/disk1/a.p21"));
    // a later entry with that path comes after the earlier one with that alias
    entry("/DATA/W/WORK/DISK1/A.P21", 1);
    EXPECT_EQ(workArea->getWorkAreaObject("/DATA/W/WORK/DISK1/A.P21"), e);
    // The number goes to e through its alias, not to the new entry whose own path matches, because
    // e comes earlier. With a erased, id 4 now leads to b.
    EXPECT_TRUE(workArea->setObjectID(12, 1, "/data/w/work/disk1/a.p21"));
    EXPECT_EQ(e->objectID, 12u);
    EXPECT_EQ(workArea->getWorkAreaObject(4u), b);
    std::string path = "/data/w/work/disk1/c.p21";
    EXPECT_EQ(workArea->getObjectID(1, path), 12u);

    // media from 1 to "MediaMaxNum"; a huge number costs no more than a small one
    workArea->getProperties().setProperty("MediaMaxNum", MasterItem("2000000000"));
    EXPECT_TRUE(workArea->isExistObjectEx("/data/w/work/disk2/a.p21"));
    workArea->getProperties().setProperty("MediaMaxNum", MasterItem("1"));
    EXPECT_FALSE(workArea->isExistObjectEx("/data/w/work/disk2/a.p21"));

    // the entries of the current medium go, the others keep their order and their look-ups
    workArea->getProperties().setProperty("MediaNum", MasterItem("1"));
    // Removes d, e and the entry appended last, all on medium 1. The checks by id and by other
    // name show that the indexes drop them too; b on medium 2 stays.
    EXPECT_TRUE(workArea->deleteAllListObject());
    EXPECT_EQ(workArea->getWorkAreaObject(12u), nullptr);
    EXPECT_EQ(workArea->getObjectPath("\x83\x41" "b.txt", 1), "");
    EXPECT_EQ(workArea->getWorkAreaObject("/DATA/W/WORK/DISK2/A.P21"), b);
    // Same path, medium and id as b, but later in the list, so id 4 still answers b.
    entry("/DATA/W/WORK/DISK2/A.P21", 2, 4);
    EXPECT_EQ(workArea->getWorkAreaObject(4u), b);
    workArea->deleteObjectList();
    EXPECT_EQ(workArea->getWorkAreaObject("/DATA/W/WORK/DISK2/A.P21"), nullptr);
}

TEST_F(GarnoxWorkArea, ErasingByNameComparesWholePathComponents) {
    entry("/DATA/W/WORK/DISK1/A.P21", 1);
    entry("/DATA/W/WORK/DISK1/AA.P21", 1);
    entry("/DATA/W/WORK/DISK1/SUB/A.P21", 1);
    entry("/DATA/W/WORK/DISK2/A.P21X", 2);
    // Takes A.P21 in DISK1 and in SUB. AA.P21 only ends with that text and A.P21X only starts with
    // it, so both stay.
    EXPECT_TRUE(workArea->eraseWorkAreaObjListByFileName("a.p21"));
    WorkAreaManager::WorkAreaObjectList list;
    workArea->getAllFileList(&list);
    EXPECT_EQ(paths(list), "/DATA/W/WORK/DISK1/AA.P21;/DATA/W/WORK/DISK2/A.P21X;");

    EXPECT_FALSE(workArea->eraseWorkAreaObjListByFullPath("/data/w/work/disk1/a.p21"));
    EXPECT_TRUE(workArea->eraseWorkAreaObjListByFullPath("/data/w/work/disk1/aa.p21"));
    // Only A.P21X is left, on medium 2. Deletion works on the current medium, so that has to be 2
    // for the list to become empty.
    workArea->getProperties().setProperty("MediaNum", MasterItem("2"));
    EXPECT_TRUE(workArea->deleteAllListObject());
    EXPECT_EQ(workArea->getAllFileList(&list), 0u);
}

TEST_F(GarnoxWorkArea, PathsOfAMovedWorkAreaAreMappedToTheNewFolder) {
    // The old folder must match up to a separator, so "/w1" leaves "/w10/WORK/X" alone. Case is
    // ignored in the search, but the new folder goes in as written: "/DATA/W1/..." becomes
    // "/w2/...".
    const struct {
        const char* name;
        const char* oldPath;  // null: no "OldWorkPath"
        const char* path;
        const char* expected;
    } cases[] = {
        {"moved", "/w1", "/w1/WORK/DISK1/X", "/w2/WORK/DISK1/X"},
        {"longer folder name", "/w1", "/w10/WORK/X", "/w10/WORK/X"},
        {"every occurrence", "/w1", "/w1/a;/w1/b", "/w2/a;/w2/b"},
        {"path keys are upper case", "/Data/w1", "/DATA/W1/WORK/DISK1/X", "/w2/WORK/DISK1/X"},
        {"any case", "/DATA/W1", "/data/w1/a", "/w2/a"},
        {"empty old path", "", "/w1/a", "/w1/a"},
        {"not moved", nullptr, "/w1/WORK/X", "/w1/WORK/X"},
        {"empty", "/w1", "", ""},
    };
    for (const auto& c : cases) {
        Properties& settings = workArea->getProperties();
        settings.setProperty("WorkPath", MasterItem("/w2"));
        if (c.oldPath != nullptr) {
            settings.setProperty("OldWorkPath", MasterItem(c.oldPath));
        } else {
            // The cases share one settings record, so the old path of the case before would
            // otherwise still apply.
            settings.removeProperty("OldWorkPath");
        }
        EXPECT_EQ(workArea->convertFilePath(c.path), c.expected) << c.name;
    }
}

TEST_F(GarnoxWorkArea, CheckReportsAreNumberedInTheWorkAreaCounters) {
    auto* list = dynamic_cast<CheckLogAppender*>(
        logging->getCategory(LoggingManager::CHECK_LOG)->getAppender(LoggingManager::CHECK_LOG));
    ASSERT_NE(list, nullptr);
    // Types "0", "0", "2" raise two counters in the settings: the first ends at 2, the other at 1.
    for (const char* type : {"0", "0", "2"}) {
        auto* record = new Properties();
        record->setProperty("CheckType", MasterItem(type));
        // The event ends with each pass, while the list is read after the loop, so the reports in
        // it have to outlive their events.
        LoggingEvent event(LoggingManager::CHECK_LOG, "msg", 400, record);
        logging->logging(&event);
    }
    // Stops the test here if reports are lacking, since the next line reads the second one by
    // index.
    ASSERT_EQ(list->getErrList().size(), 3u);
    EXPECT_EQ(list->getErrList()[1]->getProperty("NO").toString(), "2");
    EXPECT_EQ(workArea->getProperties().getProperty("ファイル構成").toString(), "2");
    EXPECT_EQ(workArea->getProperties().getProperty("XML要素内容").toString(), "1");
}

}  // namespace
