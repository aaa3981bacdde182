// The drawing packs' pieces on their own: the undeclared sub-folders collected by name, the names
// a management file may give a folder or file, the tests of other-data paths, the existence of
// declared sub-folders on the media, and the object a kind's acceptor is.
#include "DrawingPackFixture.h"

#include <skizzoa/IrregularImageReader.h>
#include <skizzob/ErrSubFolder.h>
#include <skizzob/ExistDrawingChecker.h>
#include <skizzob/ImageReader.h>
#include <skizzob/IrregularImageReader.h>
#include <skizzob/Rule.h>

#include <moldo/CheckErrReporterImpl.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>

using namespace skizzo_test;

namespace A = mlit_doboku_sekkei_drawing_H15_07;
namespace B = mlit_doboku_sekkei_drawing_H16_06;

namespace {

struct OtherDataAccess : B::IrregularImageReader {
    using B::IrregularImageReader::IrregularImageReader;
    using B::IrregularImageReader::isOthrsFile;
    using B::IrregularImageReader::isOthrsFolder;
    using B::IrregularImageReader::m_othrsFolderName;
};

struct ExistAccess : B::ExistDrawingChecker {
    using B::ExistDrawingChecker::checkSubFolderExist;
    using B::ExistDrawingChecker::ExistDrawingChecker;
};

struct AcceptorAccess : A::IrregularImageReader {
    using A::IrregularImageReader::getAcceptorIRoroz;
    using A::IrregularImageReader::getLastRegByID;
    using A::IrregularImageReader::IrregularImageReader;
    using A::IrregularImageReader::registDummyRasterFile;
};

class DrawingUnits : public DrawingPackFixture {
protected:
    // A document whose elements the records can name.
    Xcs270XmlNode element(const std::string& name) {
        if (!document) {
            document.reset(XmlDocumentFactory::createDocument());
            document->createDocument("drawingdata");
        }
        Xcs270XmlNode made = document->getDocument().createElement(name);
        document->getDocument().getDocumentElement().appendChild(made);
        return made;
    }
    std::unique_ptr<XmlDOMDocument> document;
};

}  // namespace

TEST_F(DrawingUnits, UndeclaredSubFoldersAreCollectedByTheirExactName) {
    const Xcs270XmlNode first = element("図面情報");
    const Xcs270XmlNode second = element("図面情報");
    const Xcs270XmlNode third = element("図面情報");
    B::ErrSubFolderList list;
    list.add(first, "", "A.P21");
    list.add(first, "SUB", "");
    EXPECT_TRUE(list.getFolders().empty()) << "an empty folder or file name adds nothing";
    list.add(first, "SUB", "A.P21");
    list.add(second, "Sub", "B.P21");
    list.add(third, "SUB", "C.P21");
    ASSERT_EQ(list.getFolders().size(), 2u);
    const B::ErrSubFolder& upper = list.getFolders().front();
    EXPECT_EQ(upper.getFolder(), "SUB");
    EXPECT_TRUE(upper.getXNode() == first) << "the record keeps the first drawing's element";
    ASSERT_EQ(upper.getFiles().size(), 2u);
    EXPECT_EQ(upper.getFiles().front().name, "A.P21");
    EXPECT_EQ(upper.getFiles().back().name, "C.P21");
    EXPECT_TRUE(upper.getFiles().back().element == third);
    EXPECT_EQ(list.getFolders().back().getFolder(), "Sub");
    // a copy holds records of its own
    B::ErrSubFolderList copy = list;
    copy.add(first, "NEW", "D.P21");
    copy.getFolders().front().add("E.P21", first);
    EXPECT_EQ(list.getFolders().size(), 2u);
    EXPECT_EQ(list.getFolders().front().getFiles().size(), 2u);
}

TEST_F(DrawingUnits, ANameFromTheManagementFileNamesAFolderOrFileOnlyWhenPlain) {
    const struct {
        const char* name;
        bool usable;
    } cases[] = {
        {"SUB1", true}, {"表", true}, {"図面", true}, {"..", false}, {".", false}, {"a\\b", false},
        {"/x", false},  {"a/b", false}, {"SUB:1", false}, {"", false}, {"A*", false}, {"<X>", false},
    };
    for (const auto& c : cases) EXPECT_EQ(B::isUsableName(c.name), c.usable) << c.name;
    B::ImageReader reader(B::Rule::getInstance());
    for (const auto& c : cases) {
        Xcs270XmlNode drawing = element("図面情報");
        Xcs270XmlNode stored = drawing.appendChild(document->getDocument().createElement("格納サブフォルダ"));
        stored.appendChild(document->getDocument().createTextNode(c.name));
        std::string folder;
        EXPECT_EQ(reader.hasSubFolderInDrawingInfo(folder, drawing), c.usable) << c.name;
    }
}

TEST_F(DrawingUnits, OtherDataIsTheNamedFolderRightBelowDrawingOfTheMediumAndTheFilesInIt) {
    OtherDataAccess reader(loadRule("H16_06", "DRAWING.XML", "2"));
    reader.m_othrsFolderName = "OTH";
    const struct {
        unsigned int medium;
        const char* path;
        bool folder;
        bool file;
    } cases[] = {
        {2, "/W/DISK2/DRAWING/OTH", true, false},
        {2, "/W/DISK2/drawing/oth", true, false},
        {2, "/W/DISK02/DRAWING/OTH", false, false},
        {1, "/W/DISK2/DRAWING/OTH", false, false},
        {12, "/W/DISK12/DRAWING/OTH", true, false},
        {2, "/W/DISK2/DRAWING/SUB/OTH", false, false},
        {2, "/W/DISK2/DRAWING/OTHER", false, false},
        {2, "/W/DISK2/DRAWING/OTH/A.DWG", false, true},
        {1, "/W/DISK2/DRAWING/OTH/A.DWG", false, true},
        {1, "/W/ANY/drawing/Oth/a.dwg", false, true},
        {2, "/W/DISK2/DRAWING/OTH/README", false, false},
        {2, "/W/DISK2/DRAWING/OTH/SUB/A.DWG", false, false},
        {2, "/W/DISK2/OTH/A.DWG", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        reader.setMediaNum(c.medium);
        EXPECT_EQ(reader.isOthrsFolder(c.path), c.folder);
        EXPECT_EQ(reader.isOthrsFile(c.path), c.file);
    }
    reader.m_othrsFolderName.clear();
    reader.setMediaNum(2);
    EXPECT_FALSE(reader.isOthrsFolder("/W/DISK2/DRAWING/OTH"));
    EXPECT_FALSE(reader.isOthrsFile("/W/DISK2/DRAWING/OTH/A.DWG"));
}

TEST_F(DrawingUnits, ADeclaredSubFolderExistsWhenSomeMediumOfTheReadingListsIt) {
    Properties& settings = workArea->getProperties();
    // the work area lists SUB in the DRAWING folder of medium 2 and TOP at the top of medium 3
    for (const auto& listed : std::vector<std::pair<unsigned int, std::string>>{{2, "DRAWING/SUB"}, {3, "TOP"}}) {
        auto* entry = new WorkAreaManager::WorkAreaObject();
        entry->path = rz::upperPath(rz::join(workArea->getWorkDiskPath(listed.first), listed.second));
        entry->kind = 0;
        entry->mediaNo = listed.first;
        workArea->appendObject(entry);
    }
    ExistAccess checker(B::Rule::getInstance(), new CheckErrReporterImpl());
    const struct {
        const char* maxMedia;
        const char* path;
        const char* folder;
        bool exists;
    } cases[] = {
        {"3", "DRAWING", "SUB", true}, {"3", "DRAWING", "TOP", false}, {"3", "", "TOP", true},
        {"3", "", "SUB", false},       {"3", "DRAWING", "", true},     {"0", "DRAWING", "SUB", false},
        {"1", "DRAWING", "SUB", false}, {"0", "DRAWING", "", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.maxMedia) + " " + c.path + " " + c.folder);
        settings.setProperty("MediaMaxNum", MasterItem(std::string(c.maxMedia)));
        EXPECT_EQ(checker.checkSubFolderExist(nullptr, c.path, c.folder), c.exists);
    }
}

TEST_F(DrawingUnits, TheAcceptorOfAKindIsItsLastObjectBelowTheSpecNode) {
    TreeNode* root = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, 0, ROLE_FOLDER}, 0), nullptr);
    TreeNode* folder = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, kDrawingFolderKind, ROLE_FOLDER}, 0), root);
    TreeNode* sub = hierarchy->appendChild(objects->create(ROROZ_TYPE{product, kSubFolderKind, ROLE_FOLDER}, 0), folder);
    IRoroz* first = objects->create(ROROZ_TYPE{product, kDrawingKind, ROLE_REALFILE}, 0);
    IRoroz* second = objects->create(ROROZ_TYPE{product, kDrawingKind, ROLE_REALFILE}, 0);
    IRoroz* outside = objects->create(ROROZ_TYPE{product, kDrawingKind, ROLE_REALFILE}, 0);
    hierarchy->appendChild(first, folder);
    hierarchy->appendChild(second, sub);
    hierarchy->appendChild(outside, root);
    workArea->getProperties().setProperty("MediaNum", MasterItem(std::string("1")));
    AcceptorAccess reader(loadRule("H15_07", "DRAWING.XML", "2"));
    reader.setSpecNode(folder);
    EXPECT_EQ(reader.getLastRegByID(0), nullptr);
    // pre-order below the folder: the sub-folder and its drawing come before the drawing after it
    EXPECT_EQ(reader.getLastRegByID(kDrawingKind), first);
    EXPECT_EQ(reader.getAcceptorIRoroz(second, kDrawingKind), first);
    reader.setSpecNode(sub);
    EXPECT_EQ(reader.getLastRegByID(kDrawingKind), second);
    EXPECT_EQ(reader.getLastRegByID(kRasterKind), nullptr);
    // without the drawing's node no raster object is made
    const unsigned int before = objects->create(ROROZ_TYPE{product, kUserFileKind, 0}, 0)->getID();
    EXPECT_FALSE(reader.registDummyRasterFile("/M/DISK2/DRAWING/A.P21", "/M/DISK2/DRAWING/A.TIF"));
    EXPECT_EQ(objects->create(ROROZ_TYPE{product, kUserFileKind, 0}, 0)->getID(), before + 1);
}
