// The file kinds of delivery objects: their own behaviour, the object frame they are saved in,
// and the round trip through a saved object list, with stored paths moved to a new work folder.
#include "ObjectModelFixture.h"

#include <garnox/FolderInfo.h>
#include <garnox/GarnoxException.h>
#include <garnox/LocalFileInfo.h>
#include <garnox/RorozCascadeFile.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozPaperFile.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozUserFile.h>
#include <garnox/RorozVirtualFile.h>
#include <garnox/TreeNode.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/text.h>

#include <filesystem>
#include <memory>
#include <string>

using garnox_test::ObjectModelFixture;
using garnox_test::StubRole;

namespace {

// The role comes back as its base type. The cast is to a reference, so a role object of another
// class throws std::bad_cast and the test fails there instead of working on the wrong type. T and
// bit have to name the same role.
template <class T>
T& role(IRoroz* object, unsigned int bit) {
    return dynamic_cast<T&>(object->getRole(bit));
}

// Fixture for the save and load tests: saveObjects writes objects to a file in dir, and
// loadObjects makes them again from the document that comes back. A test empties the object table
// between the two, so that the saved ids are free again.
class GarnoxFileKinds : public ObjectModelFixture {
protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        dir = rz::test::makeTempDir("kinds");
    }

    // Every object of the live table written under "ObjectInfo", saved and read back.
    std::unique_ptr<XmlDOMDocument> saveObjects(const std::vector<IRoroz*>& list) {
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->createDocument("ObjectInfo"));
        Xcs270XmlNode top = document->getDocument().getDocumentElement();
        // The order of the list becomes the order of the elements, and so the order in which
        // loadObjects makes the objects again.
        for (IRoroz* object : list) {
            EXPECT_TRUE(object->serialize(&top)) << object->getName();
        }
        const std::string file = dir + "/DOBJECTLIST.DXML";
        EXPECT_TRUE(document->save(file, false));
        // The result is a second document parsed from the file, not the one built above, so
        // callers see just what survived being written as text.
        std::unique_ptr<XmlDOMDocument> loaded(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(loaded->load(file, false));
        return loaded;
    }

    // As the work area reads its object list: make each object by id and kind, then read it.
    void loadObjects(XmlDOMDocument& document) {
        Xcs270XmlNode top = document.getDocument().getDocumentElement();
        for (Xcs270XmlNode file = top.getFirstChild(); !file.isNull(); file = file.getNextSibling()) {
            // Text nodes between the elements carry no attributes, and std::stoul would throw on
            // the empty result.
            if (file.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) {
                continue;
            }
            // The object starts with no role bits. Its roles, name and links have to come from
            // deserialize, while the saved id is passed in so that links between objects still
            // find their targets.
            IRoroz* object = make(std::stoul(file.getAttribute("rorozId")), 0, std::stoul(file.getAttribute("id")));
            // A failed ASSERT leaves just this helper, not the test that called it, so the tests
            // check the objects they fetch afterwards for null again.
            ASSERT_NE(object, nullptr);
            EXPECT_TRUE(object->deserialize(&file)) << file.getAttribute("name");
        }
    }

    // Temporary folder made anew for each test; it holds the saved object list and the files that
    // the tests write.
    std::string dir;
};

TEST_F(GarnoxFileKinds, EveryKindSurvivesTheObjectListAndPathsMoveToTheNewWorkFolder) {
    Properties& settings = setUpWorkArea();
    settings.setProperty("WorkPath", MasterItem("/old/W1"));

    IRoroz* drawing = make(30, ROLE_REALFILE | ROLE_CASCADEFILE | ROLE_HASCADREFFILE | ROLE_RELATE);
    auto& real = role<RorozRealFile>(drawing, ROLE_REALFILE);
    real.setPath("/old/W1/WORK/DISK1/DRAWING/D0001.P21");
    real.setPreviewPath("/old/W1/PREVIEW/D0001.PNG");
    real.setThumbnailPath("/old/W1/THUMB/D0001.JPG");
    // This path and the next must not move. The first lies outside the work folder. The second
    // merely shares its leading characters: comparing text without regard to the folder boundary
    // would turn /old/W10/RED into /new/W20/RED.
    real.setMetaPath("/elsewhere/D0001.META");
    real.setRedPath("/old/W10/RED/D0001.RED");
    real.setMaxPage(-3);
    // The low 32 bits of this value are all zero, so a size cut to 32 bits anywhere on the way
    // would read back as 0.
    real.setSize(int64_t(5) << 32);  // above what 32 bits hold
    real.setUpdateTime("2008/03/05 9:07");
    auto& cad = role<RorozHasCadRefFile>(drawing, ROLE_HASCADREFFILE);
    cad.setDrawingOrgPath("/old/W1/WORK/DISK1/DRAWING/D0001.P21");
    cad.setRefOrgPath("/old/W1/WORK/DISK1/DRAWING/R0001.TIF");

    IRoroz* sheet = make(31, ROLE_VIRTUALFILE | ROLE_USERFILE | ROLE_PAPERFILE);
    // The sheet has no path to take a name from, so it is named by hand; the other two objects get
    // theirs from setPath.
    sheet->setName("図面一覧");
    IRoroz* lower = make(32, ROLE_REALFILE);
    role<RorozRealFile>(lower, ROLE_REALFILE).setPath("/old/W1/WORK/DISK1/DRAWING/R0001.TIF");

    auto& cascade = role<RorozCascadeFile>(drawing, ROLE_CASCADEFILE);
    EXPECT_TRUE(cascade.appendHigherFile(sheet));
    EXPECT_TRUE(cascade.appendHigherFile(lower));
    // A cascade refuses a higher file it already has. The relations below accept the same object
    // twice, which is why the saved text shows two Higher but three RelateId entries.
    EXPECT_FALSE(cascade.appendHigherFile(sheet));
    EXPECT_TRUE(cascade.appendLowerFile(lower));
    auto& relate = role<RorozRelate>(drawing, ROLE_RELATE);
    relate.addRelate(lower);
    relate.addRelate(sheet);
    relate.addRelate(lower);

    std::unique_ptr<XmlDOMDocument> saved = saveObjects({drawing, sheet, lower});
    // the frame: roles in ascending bit order, fields in their fixed order
    Xcs270XmlNode file = saved->getDocument().getElementsByTagName("File").item(0);
    // Flattens the saved element into one string, a role as its bit value and a colon, then its
    // field names with commas. One comparison then covers the roles, the fields, their order and
    // their repeats. Fields are not filtered by node type, so a stray text node would add an entry
    // as well.
    std::string order;
    for (Xcs270XmlNode r = file.getFirstChild(); !r.isNull(); r = r.getNextSibling()) {
        if (r.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
            order += r.getAttribute("id") + ":";
            for (Xcs270XmlNode f = r.getFirstChild(); !f.isNull(); f = f.getNextSibling()) {
                order += f.getValue() + ",";
            }
        }
    }
    // The numbers are role bits: RELATE (64) was named last when the drawing was made, yet it is
    // written before CASCADEFILE (262144) and HASCADREFFILE (524288).
    EXPECT_EQ(order,
              "1:Path,PreviewPath,ThumbnailPath,MetaPath,RedPath,PageMax,Size,UpdateTime,"
              "64:RelateId,RelateId,RelateId,262144:Higher,Higher,Lower,524288:RasterPath,DrawPath,");

    // the work area was moved from /old/W1 to /new/W2, and its media were copied into it
    objects->removeAll();
    // The three settings have to be in place before loadObjects, because reading a real file needs
    // the work area. A path below OldWorkPath gets WorkPath in its place and keeps the rest, so
    // /old/W1/PREVIEW/D0001.PNG becomes /new/W2/PREVIEW/D0001.PNG.
    settings.setProperty("OldWorkPath", MasterItem("/old/W1"));
    settings.setProperty("WorkPath", MasterItem("/new/W2"));
    settings.setProperty("MediaCopy", MasterItem("1"));
    loadObjects(*saved);

    // The drawing was the first object made, so its id is 1; the sheet and the lower file follow
    // as 2 and 3.
    IRoroz* readDrawing = objects->getIRoroz(drawing == nullptr ? 0 : 1);
    ASSERT_NE(readDrawing, nullptr);
    EXPECT_EQ(readDrawing->getName(), "D0001.P21");
    EXPECT_EQ(readDrawing->getType().rorozID, 30u);
    EXPECT_EQ(readDrawing->getType().roleType,
              unsigned(ROLE_REALFILE | ROLE_CASCADEFILE | ROLE_HASCADREFFILE | ROLE_RELATE));
    auto& readReal = role<RorozRealFile>(readDrawing, ROLE_REALFILE);
    EXPECT_EQ(readReal.getPath(), "/new/W2/WORK/DISK1/DRAWING/D0001.P21");
    EXPECT_EQ(readReal.getPreviewPath(), "/new/W2/PREVIEW/D0001.PNG");
    EXPECT_EQ(readReal.getThumbnailPath(), "/new/W2/THUMB/D0001.JPG");
    EXPECT_EQ(readReal.getMetaPath(), "/elsewhere/D0001.META");
    EXPECT_EQ(readReal.getRedPath(), "/old/W10/RED/D0001.RED");
    EXPECT_EQ(readReal.getMaxPage(), -3);
    EXPECT_EQ(readReal.getSize(), int64_t(5) << 32);
    EXPECT_EQ(readReal.getUpdateTime(), "2008/03/05 9:07");
    auto& readCad = role<RorozHasCadRefFile>(readDrawing, ROLE_HASCADREFFILE);
    EXPECT_EQ(readCad.getDrawingOrgPath(), "/new/W2/WORK/DISK1/DRAWING/D0001.P21");
    EXPECT_EQ(readCad.getRefOrgPath(), "/new/W2/WORK/DISK1/DRAWING/R0001.TIF");

    IRoroz* readSheet = objects->getIRoroz(2);
    IRoroz* readLower = objects->getIRoroz(3);
    ASSERT_NE(readSheet, nullptr);
    ASSERT_NE(readLower, nullptr);
    EXPECT_EQ(readSheet->getName(), "図面一覧");
    EXPECT_EQ(readSheet->getType().roleType, unsigned(ROLE_VIRTUALFILE | ROLE_USERFILE | ROLE_PAPERFILE));
    EXPECT_TRUE(readSheet->hasRole(ROLE_PAPERFILE));

    std::list<IRoroz*> related;
    auto& readCascade = role<RorozCascadeFile>(readDrawing, ROLE_CASCADEFILE);
    // The drawing was read before objects 2 and 3 existed, so its links can't be bound to pointers
    // while reading; they are looked up by id when asked for.
    EXPECT_EQ(readCascade.getHigherFiles(related), 2u);
    EXPECT_EQ(related, (std::list<IRoroz*>{readSheet, readLower}));
    EXPECT_EQ(readCascade.getLowerFile(), readLower);
    auto& readRelate = role<RorozRelate>(readDrawing, ROLE_RELATE);
    EXPECT_EQ(readRelate.getRelateList(), (std::list<IRoroz*>{readLower, readSheet, readLower}));
    // The lower file is of kind 32 and is related twice, and both entries count.
    EXPECT_EQ(readRelate.getRelateByRorozID(32, related), 2u);

    // new ids continue above the restored ones
    EXPECT_EQ(make(1, 0)->getID(), 4u);
}

TEST_F(GarnoxFileKinds, PathsOfAMediumThatWasNotCopiedStayWhereTheyWere) {
    Properties& settings = setUpWorkArea();
    settings.setProperty("WorkPath", MasterItem("/old/W1"));
    IRoroz* object = make(30, ROLE_REALFILE | ROLE_HASCADREFFILE);
    role<RorozRealFile>(object, ROLE_REALFILE).setPath("/old/W1/DISK1/A.P21");
    role<RorozRealFile>(object, ROLE_REALFILE).setPreviewPath("/old/W1/PREVIEW/A.PNG");
    role<RorozHasCadRefFile>(object, ROLE_HASCADREFFILE).setDrawingOrgPath("/old/W1/DISK1/A.P21");
    std::unique_ptr<XmlDOMDocument> saved = saveObjects({object});

    objects->removeAll();
    settings.setProperty("OldWorkPath", MasterItem("/old/W1"));
    settings.setProperty("WorkPath", MasterItem("/new/W2"));
    // With "0" the media stay in the old place, so the drawing paths under DISK1 keep /old/W1. The
    // preview belongs to the work area itself and moves all the same.
    settings.setProperty("MediaCopy", MasterItem("0"));
    loadObjects(*saved);
    IRoroz* read = objects->getIRoroz(1);
    ASSERT_NE(read, nullptr);
    EXPECT_EQ(role<RorozRealFile>(read, ROLE_REALFILE).getPath(), "/old/W1/DISK1/A.P21");
    EXPECT_EQ(role<RorozRealFile>(read, ROLE_REALFILE).getPreviewPath(), "/new/W2/PREVIEW/A.PNG");
    EXPECT_EQ(role<RorozHasCadRefFile>(read, ROLE_HASCADREFFILE).getDrawingOrgPath(), "/old/W1/DISK1/A.P21");
}

TEST_F(GarnoxFileKinds, ReadingARealFileWithoutTheWorkAreaManagerFailsAndIsLogged) {
    // The second role needs no path. One role that can't be read is enough to fail the whole
    // object, and the failure is logged once.
    IRoroz* object = make(30, ROLE_REALFILE | ROLE_VIRTUALFILE);
    std::unique_ptr<XmlDOMDocument> saved = saveObjects({object});
    objects->removeAll();
    drop(workArea);
    workArea = nullptr;
    Xcs270XmlNode file = saved->getDocument().getElementsByTagName("File").item(0);
    // Read directly, not through loadObjects, which expects deserialize to succeed.
    IRoroz* read = make(30, 0, 1);
    EXPECT_FALSE(read->deserialize(&file));
    EXPECT_EQ(logLinesWith("オブジェクトのデシリアライズに失敗しました。").size(), 1u);
}

TEST_F(GarnoxFileKinds, RealFileMeasuresSizeAndTimeOnDemandAndNamesTheObject) {
    IRoroz* object = make(1, ROLE_REALFILE);
    auto& real = role<RorozRealFile>(object, ROLE_REALFILE);
    // setOnlyPath stores the path and leaves the object's name alone; setPath also names the
    // object after the last part of the path.
    real.setOnlyPath(dir + "/D0001.P21");
    EXPECT_EQ(object->getName(), "default");
    real.setPath(dir + "/D0001.P21");
    EXPECT_EQ(object->getName(), "D0001.P21");
    EXPECT_EQ(real.getExt(), "P21");
    EXPECT_FALSE(real.isExsit());
    // A file that is absent gives size 0 and an empty time, not an error.
    EXPECT_EQ(real.getSize(), 0);
    EXPECT_EQ(real.getUpdateTime(), "");

    const struct {
        size_t bytes;
        int64_t kilobytes;
    } sizes[] = {{0, 0}, {1, 1}, {1024, 1}, {1025, 2}, {4096, 4}};
    for (const auto& c : sizes) {
        rz::test::writeFile(dir + "/D0001.P21", std::string(c.bytes, 'x'));
        // Zero means not measured yet, while any other size is kept as it is. Without this reset
        // the second round would still see the size of an earlier file. Sizes are kilobytes
        // rounded up: 1025 bytes give 2.
        real.setSize(0);
        EXPECT_EQ(real.getSize(), c.kilobytes) << c.bytes << " bytes";
    }
    EXPECT_TRUE(real.isExsit());
    // a listed file never found keeps its bare name: absent, though the current folder has one
    {
        IRoroz* listed = make(1, ROLE_REALFILE);
        auto& bare = role<RorozRealFile>(listed, ROLE_REALFILE);
        bare.setPath("D0001.P21");
        // The current folder belongs to the whole process, so it is put back at the end of the
        // block. The check between is an EXPECT, which does not return early and skip that.
        const std::filesystem::path before = std::filesystem::current_path();
        std::filesystem::current_path(rz::toUtf8(dir));
        EXPECT_FALSE(bare.isExsit());
        std::filesystem::current_path(before);
    }
    const std::string time = real.getUpdateTime();
    EXPECT_GE(time.size(), 14u) << time;
    EXPECT_EQ(time[4], '/') << time;

    LocalFileInfo info(object);
    EXPECT_EQ(info.getFileName(), "D0001.P21");
    // Bytes here, whereas RorozRealFile::getSize answers 4 for the same file.
    EXPECT_EQ(info.getFileSize(), 4096);
    EXPECT_GT(info.getUpdateTime(), 0);
    info.setPath(dir + "/GONE.P21");
    EXPECT_EQ(object->getName(), "GONE.P21");
    // An absent file is -1 here, not the empty text that RorozRealFile gives.
    EXPECT_EQ(info.getUpdateTime(), -1);
    // Building the info on an object without the real file role is accepted; the exception comes
    // with the first access to the path.
    LocalFileInfo notAFile(make(1, ROLE_VIRTUALFILE));
    EXPECT_THROW(notAFile.getPath(), GarnoxException);
}

TEST_F(GarnoxFileKinds, RelationsKeepOrderAndDuplicatesAndShowDeletedObjectsAsNull) {
    IRoroz* owner = make(1, ROLE_RELATE);
    IRoroz* a = make(2, 0);
    IRoroz* b = make(2, 0);
    IRoroz* c = make(3, 0);
    IRoroz* d = make(3, 0);
    IRoroz* stranger = make(3, 0);
    auto& relate = role<RorozRelate>(owner, ROLE_RELATE);
    EXPECT_FALSE(relate.addRelate(nullptr));
    relate.addRelate(a);
    relate.addRelate(b);
    relate.insertBeforeRelate(c, b);
    // The stranger is not in the list, so d goes to the end. The list grows as a b, then a c b,
    // then a c b d, and the last call adds a again.
    relate.insertBeforeRelate(d, stranger);
    relate.addRelate(a);
    EXPECT_EQ(relate.getRelateList(), (std::list<IRoroz*>{a, c, b, d, a}));
    // Takes out the first a only; the one at the end remains, so isRelate still holds.
    EXPECT_TRUE(relate.removeRelate(a));
    EXPECT_TRUE(relate.isRelate(a));
    EXPECT_FALSE(relate.removeRelate(stranger));
    EXPECT_FALSE(relate.isRelate(nullptr));

    // remove takes the object out of the table but leaves it alive, so its id can still be read
    // for removeInstance, which destroys it. The pointer c must not be followed after that.
    objects->remove(c);
    EXPECT_TRUE(objects->removeInstance(c->getID()));
    // The deleted object keeps its place: it still counts and is listed as null, but the search by
    // kind below passes over it.
    EXPECT_EQ(relate.getRelateCount(), 4u);
    EXPECT_EQ(relate.getRelateList(), (std::list<IRoroz*>{nullptr, b, d, a}));
    std::list<IRoroz*> threes{a};
    EXPECT_EQ(relate.getRelateByRorozID(3, threes), 1u);
    EXPECT_EQ(threes, (std::list<IRoroz*>{d}));

    // an object without relations writes an empty role and reads back empty
    IRoroz* lonely = make(1, ROLE_RELATE);
    std::unique_ptr<XmlDOMDocument> saved = saveObjects({lonely});
    Xcs270XmlNode roleElement = saved->getDocument().getElementsByTagName("Role").item(0);
    EXPECT_TRUE(roleElement.getFirstChild().isNull());
}

TEST_F(GarnoxFileKinds, CascadeListsWithoutIdsNeedNoObjectManager) {
    RorozCascadeFile cascade(ROROZ_TYPE{product, 1, ROLE_CASCADEFILE});
    drop(objects);
    objects = nullptr;
    // Starts with an entry to show that the call empties the caller's list before filling it.
    std::list<IRoroz*> out{&cascade};
    EXPECT_EQ(cascade.getHigherFiles(out), 0u);
    EXPECT_TRUE(out.empty());
    EXPECT_EQ(cascade.getLowerFile(), nullptr);
}

TEST_F(GarnoxFileKinds, CadReferencesCopyOnlyPlainNamesAndDeleteTheirTemporaryFiles) {
    const std::string target = rz::test::makeTempDir("target");
    rz::test::writeFile(dir + "/R1.TIF", "new raster");
    rz::test::writeFile(dir + "/R2.TIF", "second");
    rz::test::writeFile(target + "/R1.TIF", "old raster");
    IRoroz* object = make(1, ROLE_HASCADREFFILE);
    auto& cad = role<RorozHasCadRefFile>(object, ROLE_HASCADREFFILE);
    // The first field tells whether the file is temporary: 0 keeps the source, 1 has it deleted
    // together with the object.
    RefFile keep{0, dir + "/R1.TIF", "R1.TIF"};
    RefFile temporary{1, dir + "/R2.TIF", "R2.TIF"};
    EXPECT_EQ(cad.addRefFile(keep), 1);
    EXPECT_EQ(cad.addRefFile(temporary), 2);
    EXPECT_TRUE(cad.fileCopy(target));
    EXPECT_EQ(rz::test::readFile(target + "/R1.TIF"), "new raster");
    EXPECT_EQ(rz::test::readFile(target + "/R2.TIF"), "second");

    const struct {
        const char* name;
        const char* fileName;
    } refused[] = {{"parent", "../ESCAPED.TIF"}, {"folder", "SUB/X.TIF"}, {"backslash", "SUB\\X.TIF"},
                   {"dots", ".."},              {"empty", ""}};
    // The source exists in each case and each name gets a fresh object, so a refusal can come from
    // the target name alone.
    for (const auto& c : refused) {
        IRoroz* other = make(1, ROLE_HASCADREFFILE);
        auto& bad = role<RorozHasCadRefFile>(other, ROLE_HASCADREFFILE);
        RefFile entry{0, dir + "/R1.TIF", c.fileName};
        bad.addRefFile(entry);
        EXPECT_FALSE(bad.fileCopy(target)) << c.name;
    }
    EXPECT_FALSE(rz::test::fileExists(target + "/../ESCAPED.TIF"));
    RefFile missing{0, dir + "/NONE.TIF", "NONE.TIF"};
    // The two entries before this one can still be copied; a single source that is missing makes
    // the whole call report failure.
    cad.addRefFile(missing);
    EXPECT_FALSE(cad.fileCopy(target));

    rz::test::writeFile(dir + "/D.TMP", "temp drawing");
    cad.setCadTmpPath(dir + "/D.TMP");
    // Destroying the object deletes the temporary drawing and R2.TIF, the entry marked 1, and
    // leaves R1.TIF in place.
    objects->remove(object);
    ASSERT_TRUE(objects->removeInstance(object->getID()));
    EXPECT_FALSE(rz::test::fileExists(dir + "/D.TMP"));
    EXPECT_FALSE(rz::test::fileExists(dir + "/R2.TIF"));
    EXPECT_TRUE(rz::test::fileExists(dir + "/R1.TIF"));
}

TEST_F(GarnoxFileKinds, FolderSizesCountRealFilesBelowTheFolderOnly) {
    auto file = [this](TreeNode* parent, const std::string& name, size_t bytes) {
        IRoroz* object = make(2, ROLE_REALFILE);
        // size_t(-1) stands for a file that is listed in the tree but never written to disk.
        if (bytes != size_t(-1)) {
            rz::test::writeFile(dir + "/" + name, std::string(bytes, 'x'));
        }
        role<RorozRealFile>(object, ROLE_REALFILE).setPath(dir + "/" + name);
        return hierarchy->appendChild(object, parent);
    };
    auto folder = [this](TreeNode* parent) {
        IRoroz* object = make(3, 0);
        object->addRole(new StubRole(ROLE_FOLDER));
        return hierarchy->appendChild(object, parent);
    };
    TreeNode* top = folder(nullptr);
    TreeNode* drawing = folder(top);
    file(drawing, "A", 10);
    file(drawing, "B", 20);
    TreeNode* sub = folder(drawing);
    file(sub, "C", 5);
    file(drawing, "MISSING", size_t(-1));
    file(top, "SIBLING", 100);
    TreeNode* empty = folder(top);

    FolderInfo info(drawing->getReference());
    // Sizes are in bytes. Directly in the folder A and B give 10 + 20 = 30, and C in the subfolder
    // makes it 35. MISSING adds no bytes but counts as a file, hence 3 and 4. SIBLING lies beside
    // the folder and stays out.
    EXPECT_EQ(info.getSize(false), 30);
    EXPECT_EQ(info.getSize(true), 35);
    EXPECT_EQ(info.getFileCount(false), 3);
    EXPECT_EQ(info.getFileCount(true), 4);
    FolderInfo none(empty->getReference());
    EXPECT_EQ(none.getSize(false) + none.getSize(true) + none.getFileCount(false) + none.getFileCount(true), 0);
    // A folder info without a target answers 0 instead of failing.
    FolderInfo noTarget(nullptr);
    EXPECT_EQ(noTarget.getSize(true), 0);
}

}  // namespace
