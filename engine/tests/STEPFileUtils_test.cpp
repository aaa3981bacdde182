// SXF file utilities and their ordering-documents twin: extensions, the raster name in a
// drawing's text, the raster objects of a tree, and the zero-filled buffer helper.
#include "SxfFixture.h"

#include <moldo/DmFileRegistCommonFunction.h>
#include <moldo/DmSTEPFileUtils.h>
#include <moldo/STEPFileUtils.h>
#include <moldo/allocGlobalBuffer.h>

#include <garnox/RorozMedia.h>
#include <garnox/TreeNode.h>

#include <brume/BrumeException.h>

#include <gtest/gtest.h>

#include <cstring>

using namespace sxf_test;

namespace {

class Utils : public STEPFileUtils {
public:
    using STEPFileUtils::getRasterFileName;
    using STEPFileUtils::removeImagePath;
};

TEST(STEPFileUtilsNames, Extensions) {
    const struct {
        const char* path;
        bool tif;
        bool sxf;
    } cases[] = {
        {"/m/a.tif", true, false},   {"/m/a.TiF", true, false},  {"/m/a.tiff", false, false},
        {"/m/a", false, false},      {"", false, false},         {"/m/a.p21", false, true},
        {"/m/a.SFC", false, true},   {"/m/a.P2Z", false, false}, {"/m/a.sfz", false, false},
        {"/m.tif/a", false, false},  {"/m/図面.P21", false, true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.tif, STEPFileUtils::isTIF(c.path)) << c.path;
        EXPECT_EQ(c.sxf, STEPFileUtils::isSFC_P21(c.path)) << c.path;
        EXPECT_EQ(c.sxf, DmSTEPFileUtils::isSFC_P21(c.path)) << c.path;
    }
}

TEST(STEPFileUtilsNames, RasterNameOfAText) {
    const struct {
        const char* kind;
        std::string text;
        const char* expected;
    } cases[] = {
        {"P21", "#1=X('$$SXF_G_$$RASTER$$r0001.tif');", "r0001.tif"},
        {"SFC", "x \\'$$RASTER$$R0001.TIF\\',1", "R0001.TIF"},
        {"P21", "'$$RASTER$$'", ""},
        {"SFC", "\\'$$RASTER$$\\'", ""},
        {"SFC", "$$RASTER$$'", ""},
        {"P21", "$$RASTER$$A.TIF' $$RASTER$$B.TIF'", "A.TIF"},
        {"P21", "$$RASTER$$A.TIF", ""},
        {"P21", "no marker 'x'", ""},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, Utils::getRasterFileName(c.kind, c.text)) << c.text;
}

TEST(STEPFileUtilsNames, AllocGlobalBuffer) {
    char* block = static_cast<char*>(allocGlobalBuffer(1, 64, nullptr));
    ASSERT_NE(nullptr, block);
    for (int i = 0; i < 64; ++i) ASSERT_EQ(0, block[i]);
    std::memset(block, 'x', 64);
    // operation 1 with a block frees it and gives a fresh zero-filled one
    char* again = static_cast<char*>(allocGlobalBuffer(1, 16, block));
    ASSERT_NE(nullptr, again);
    for (int i = 0; i < 16; ++i) ASSERT_EQ(0, again[i]);
    EXPECT_EQ(nullptr, allocGlobalBuffer(2, 0, again));
    EXPECT_EQ(nullptr, allocGlobalBuffer(2, 0, nullptr));
    EXPECT_EQ(nullptr, allocGlobalBuffer(3, 16, nullptr));
    EXPECT_EQ(nullptr, allocGlobalBuffer(0, 16, nullptr));
}

class STEPFileUtilsTest : public SxfFixture {
protected:
    std::string write(const std::string& name, const std::string& content) {
        const std::string path = folder + "/" + name;
        rz::test::writeFile(path, content);
        return path;
    }
    Properties& settings() { return workArea->getProperties(); }
    void set(Properties& properties, const char* key, const std::string& value) {
        properties.setProperty(key, MasterItem(value));
    }
    // A raster object of kind 40 named `name` whose drawing is `drawingPath`, under `parent`.
    TreeNode* raster(const std::string& name, const std::string& drawingPath, TreeNode* parent,
                     ObjectManager* manager = nullptr, HierarchyManager* tree = nullptr) {
        manager = manager ? manager : objects;
        tree = tree ? tree : hierarchy;
        IRoroz* object = manager->create(ROROZ_TYPE{product, 40, ROLE_HASCADREFFILE}, 0);
        object->setName(name);
        dynamic_cast<RorozHasCadRefFile&>(object->getRole(ROLE_HASCADREFFILE)).setDrawingOrgPath(drawingPath);
        return tree->appendChild(object, parent);
    }
    TreeNode* folderNode(const std::string& name, TreeNode* parent) {
        IRoroz* object = objects->create(ROROZ_TYPE{product, 30, ROLE_FOLDER}, 0);
        object->setName(name);
        return hierarchy->appendChild(object, parent);
    }
};

TEST_F(STEPFileUtilsTest, RasterFileBesideTheDrawing) {
    const std::string drawing = write("D0PL001Z.P21", "x");
    write("D0PL001Z.TIF", "tif");
    std::string raster = "unchanged";
    set(settings(), "MediaNum", "1");
    EXPECT_FALSE(STEPFileUtils::isRasterFile(drawing, raster));
    EXPECT_EQ("unchanged", raster);
    set(settings(), "MediaNum", "2");
    EXPECT_TRUE(STEPFileUtils::isRasterFile(drawing, raster));
    EXPECT_EQ(folder + "/D0PL001Z.TIF", raster);
    raster = "unchanged";
    EXPECT_FALSE(STEPFileUtils::isRasterFile(write("OTHER.SFC", "x"), raster));
    EXPECT_FALSE(STEPFileUtils::isRasterFile("a.P", raster));
    EXPECT_EQ("unchanged", raster);
}

TEST_F(STEPFileUtilsTest, RasterNameFromTheDrawingFile) {
    const std::string kanji = "\\X2\\56F39762\\X0\\01.TIF";
    std::string straddling(256 * 1024 - 6, 'a');
    straddling += "X('$$SXF_G_$$RASTER$$LONG.TIF')\n";
    const struct {
        const char* name;
        std::string file;
        std::string content;
        std::string expected;
    } cases[] = {
        {"P21 name", "A.P21", "ISO-10303-21;\n#1=X('$$SXF_G_$$RASTER$$r0001.tif');\n", "r0001.tif"},
        {"SFC name without the escaping backslash", "A.SFC", "%%\nx \\'$$RASTER$$R0001.TIF\\',1\n", "R0001.TIF"},
        {"P21 escaped kanji back in Shift_JIS", "K.P21", "xx('$$SXF_G_$$RASTER$$" + kanji + "')\n", "図面01.TIF"},
        {"SFC kanji as found", "K.SFC", "xx\\'$$RASTER$$図面.TIF\\',1\n", "図面.TIF"},
        {"only the first marker", "M.P21", "xx'$$RASTER$$A.TIF' '$$RASTER$$B.TIF'\n", "A.TIF"},
        {"empty name", "E.P21", "xx('$$SXF_G_$$RASTER$$')\n", ""},
        {"marker in the first two bytes", "F.P21", "$$RASTER$$A.TIF'....", ""},
        {"apostrophe among the last two bytes", "L.P21", "xx$$RASTER$$A.TIF'\n", ""},
        {"a zero byte ends the text", "Z.P21", std::string("xx\0$$RASTER$$A.TIF'  ", 21), ""},
        {"a marker across reading blocks", "B.P21", straddling, "LONG.TIF"},
        {"1 byte", "ONE.P21", "x", ""},
        {"0 bytes", "NONE.P21", "", ""},
        {"other extension", "A.P2Z", "xx'$$RASTER$$A.TIF'\n", ""},
        {"a folder part is no name", "S.P21", "xx'$$RASTER$$../A.TIF',1\n", ""},
        {"an absolute name", "T.SFC", "xx\\'$$RASTER$$/etc/A.TIF\\',1\n", ""},
    };
    for (const auto& c : cases) {
        const std::string path = write(c.file, c.content);
        EXPECT_EQ(c.expected, STEPFileUtils::getRasterFileNMFromFile(path)) << c.name;
    }
    EXPECT_EQ("", STEPFileUtils::getRasterFileNMFromFile(folder + "/MISSING.P21"));
    EXPECT_EQ("", STEPFileUtils::getRasterFileNMFromFile(""));
    EXPECT_EQ(2u, logLinesWith("図面が参照するファイル名がファイル名だけではないため使用しません。").size());

    // the ordering-documents twin answers the name itself
    std::string raster = "unchanged";
    EXPECT_TRUE(DmSTEPFileUtils::isRasterFile(folder + "/K.SFC", raster));
    EXPECT_EQ("図面.TIF", raster);
    raster = "unchanged";
    EXPECT_FALSE(DmSTEPFileUtils::isRasterFile(folder + "/E.P21", raster));
    EXPECT_EQ("unchanged", raster);
}

TEST_F(STEPFileUtilsTest, RemoveImagePath) {
    set(settings(), "MediaMaxNum", "0");
    set(settings(), "ImagePathDisk1", "/media/img1");
    EXPECT_EQ("/MEDIA/IMG1/DRAWING", Utils::removeImagePath("/MEDIA/IMG1/DRAWING"));
    set(settings(), "MediaMaxNum", "2");
    set(settings(), "ImagePathDisk2", "/media/img2");
    EXPECT_EQ("DRAWING", Utils::removeImagePath("/MEDIA/IMG1/DRAWING"));
    EXPECT_EQ("DRAWING/A.P21", Utils::removeImagePath("/MEDIA/IMG2/DRAWING/A.P21"));
    // the folder is upper-cased before the exact search
    EXPECT_EQ("/media/img1/DRAWING", Utils::removeImagePath("/media/img1/DRAWING"));

    // the twin reads the ordering documents' work area
    Properties& dm = dmWorkArea->getProperties();
    set(dm, "ImagePath", "/dm/img");
    EXPECT_EQ("DRAWING", DmFileRegistCommonFunction::removeImagePath("/DM/IMG/DRAWING"));
    EXPECT_EQ("/MEDIA/IMG1/DRAWING", DmFileRegistCommonFunction::removeImagePath("/MEDIA/IMG1/DRAWING"));
}

TEST_F(STEPFileUtilsTest, SearchRasterNodes) {
    set(settings(), "ImagePath", "/media/img");
    set(settings(), "WorkPath", "/media/w");
    set(settings(), "MediaMaxNum", "1");
    set(settings(), "ImagePathDisk1", "/media/img");
    TreeNode* root = folderNode("ROOT", nullptr);
    TreeNode* drawings = folderNode("DRAWING", root);
    TreeNode* first = raster("R1.TIF", "/MEDIA/IMG/DRAWING/D1.P21", drawings);
    raster("R1.TIF", "/MEDIA/IMG/OTHER/D2.P21", drawings);  // its drawing lies elsewhere
    TreeNode* sub = folderNode("SUB", drawings);
    TreeNode* deep = raster("r1.tif", "/MEDIA/IMG/DRAWING/D3.SFC", sub);
    raster("R2.TIF", "/MEDIA/IMG/DRAWING/D4.P21", drawings);
    // a second reference of the first raster object is never returned
    hierarchy->appendChild(first->getReference(), sub);

    std::vector<TreeNode*> found = STEPFileUtils::searchRasterNode("/MEDIA/IMG/DRAWING/R1.TIF", 40, root);
    EXPECT_EQ((std::vector<TreeNode*>{first, deep}), found);
    // the file found in the work folder's copy
    found = STEPFileUtils::searchRasterNode("/MEDIA/W/WORK/DRAWING/R1.TIF", 40, root);
    EXPECT_EQ((std::vector<TreeNode*>{first, deep}), found);
    EXPECT_TRUE(STEPFileUtils::searchRasterNode("/MEDIA/IMG/DRAWING/R1.TIF", 41, root).empty());
    EXPECT_TRUE(STEPFileUtils::searchRasterNode("/MEDIA/IMG/DRAWING/R9.TIF", 40, root).empty());
    // gathered once by name, the look-ups answer as the walks, in tree order
    const STEPFileUtils::RasterNodes byName = STEPFileUtils::rasterNodesByName(40, root);
    for (const char* path : {"/MEDIA/IMG/DRAWING/R1.TIF", "/MEDIA/W/WORK/DRAWING/r1.tif", "/MEDIA/IMG/OTHER/R1.TIF",
                             "/MEDIA/IMG/DRAWING/R2.TIF", "/MEDIA/IMG/DRAWING/R9.TIF"}) {
        EXPECT_EQ(STEPFileUtils::searchRasterNode(path, 40, root), STEPFileUtils::searchRasterNode(path, byName)) << path;
    }
    EXPECT_TRUE(STEPFileUtils::rasterNodesByName(41, root).empty());

    // only direct children of the folder
    EXPECT_EQ(first, STEPFileUtils::searchRasterNode("/MEDIA/IMG/DRAWING/D1.P21", drawings));
    EXPECT_EQ(nullptr, STEPFileUtils::searchRasterNode("/MEDIA/IMG/DRAWING/D3.SFC", drawings));
    EXPECT_EQ(nullptr, STEPFileUtils::searchRasterNode("/MEDIA/IMG/DRAWING/D1.P21", first));
    EXPECT_EQ(deep, DmSTEPFileUtils::searchRasterNode("/MEDIA/IMG/DRAWING/D3.SFC", sub));
}

TEST_F(STEPFileUtilsTest, PathsAndMediaOfRasterObjects) {
    TreeNode* root = folderNode("ROOT", nullptr);
    TreeNode* a = raster("A.TIF", "/M/D.P21", root);
    TreeNode* b = raster("B.TIF", "/M/D.P21", root);
    TreeNode* plain = folderNode("PLAIN", root);
    auto* entry = new WorkAreaManager::WorkAreaObject();
    entry->path = "/M/A.TIF";
    entry->mediaNo = 1;
    workArea->appendObject(entry);

    EXPECT_TRUE(STEPFileUtils::setPathToRorozHasCadRef({}, ""));
    EXPECT_FALSE(STEPFileUtils::setPathToRorozHasCadRef({a}, ""));
    EXPECT_EQ("", rasterRole(a->getReference())->getRefOrgPath());
    EXPECT_TRUE(STEPFileUtils::setPathToRorozHasCadRef({a, b}, "/m/a.tif"));
    EXPECT_EQ("/m/a.tif", rasterRole(b->getReference())->getRefOrgPath());
    EXPECT_EQ(b->getReference()->getID(), entry->objectID);  // the last node ties the entry
    EXPECT_FALSE(STEPFileUtils::setPathToRorozHasCadRef({a, plain, b}, "/m/c.tif"));
    EXPECT_EQ("/m/c.tif", rasterRole(a->getReference())->getRefOrgPath());
    EXPECT_EQ("/m/a.tif", rasterRole(b->getReference())->getRefOrgPath());

    STEPFileUtils::setRorozMediaInfoToRaster({a, plain, b}, 3);
    ASSERT_TRUE(a->getReference()->hasRole(ROLE_MEDIA));
    EXPECT_EQ(3u, dynamic_cast<RorozMedia&>(a->getReference()->getRole(ROLE_MEDIA)).getMediaNum());
    EXPECT_TRUE(a->getReference()->hasRole(ROLE_HASCADREFFILE));
    EXPECT_FALSE(b->getReference()->hasRole(ROLE_MEDIA));
    STEPFileUtils::setRorozMediaInfoToRaster(b->getReference(), 2);
    EXPECT_EQ(2u, dynamic_cast<RorozMedia&>(b->getReference()->getRole(ROLE_MEDIA)).getMediaNum());
}

TEST_F(STEPFileUtilsTest, TwinOnTheOrderingDocumentsManagers) {
    TreeNode* root = hierarchy->appendChild(dmObjects->create(ROROZ_TYPE{product, 30, ROLE_FOLDER}, 0), nullptr);
    TreeNode* node = raster("A.TIF", "/M/D.P21", root, dmObjects);
    auto* entry = new WorkAreaManager::WorkAreaObject();
    entry->path = "/M/A.TIF";
    dmWorkArea->appendObject(entry);
    EXPECT_TRUE(DmSTEPFileUtils::setPathToRorozHasCadRef({node}, "/M/A.TIF"));
    EXPECT_EQ(node->getReference()->getID(), entry->objectID);
    DmSTEPFileUtils::setRorozMediaInfoToRaster({node}, 4);
    EXPECT_EQ(4u, dynamic_cast<RorozMedia&>(node->getReference()->getRole(ROLE_MEDIA)).getMediaNum());

    drop(dmObjects);
    dmObjects = nullptr;
    EXPECT_THROW(DmSTEPFileUtils::setRorozMediaInfoToRaster(node->getReference(), 1), BrumeException);
    drop(dmWorkArea);
    dmWorkArea = nullptr;
    EXPECT_THROW(DmSTEPFileUtils::setPathToRorozHasCadRef({node}, "/M/A.TIF"), BrumeException);
    std::string raster;
    EXPECT_NO_THROW(DmSTEPFileUtils::isRasterFile(folder + "/NONE.P21", raster));
    drop(workArea);
    workArea = nullptr;
    EXPECT_THROW(STEPFileUtils::isRasterFile("/M/D.P21", raster), BrumeException);
}

}  // namespace
