// The client folders of a drawing medium in whole readings under the client class: DRAWING/IMAGE
// and DRAWING/VIEW with their files, and without an image folder object at the reading's start.
// The folder and file tests of the client reader alone.
#include "DrawingPackFixture.h"

#include <skizzob/SubFolderRegisterOperators.h>
#include <skizzoe/IrregularImageReader_Vesk.h>

#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <brume/FileInfoGetter.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace skizzo_test;
namespace reading = mlit_doboku_sekkei_drawing_vi_vesk_H19_04::client_reading;

namespace {

const char kClientClass[] = "発注者/土木/設計";
const unsigned int kViewFolderKind = 3009;
const unsigned int kViewFileKind = 3010;

class ClientImageFolders : public DrawingPackJob {
protected:
    void SetUp() override {
        DrawingPackJob::SetUp();
        rule = loadRule("H19_04", "DRAWING.XML", "2", kClientClass);
        ASSERT_NE(rule, nullptr);
    }
    std::vector<std::string> imageMedium(std::vector<Finding>& expected) {
        std::string edition;
        return writeMedia(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/drawing_vesk_h19_04_image.tsv",
                          rz::test::makeTempDir("media"), expected, edition);
    }
    int readClient(const std::vector<std::string>& media, const std::map<std::string, std::string>& extra = {}) {
        return read(media, kClientClass, "H19_04", {0, 1, 2, 3, 11}, "INDEX_D.XML", extra);
    }
    static std::string parentName(TreeNode* node) {
        TreeNode* parent = node == nullptr ? nullptr : node->getParentNode();
        return parent == nullptr || parent->getReference() == nullptr ? std::string() : parent->getReference()->getName();
    }
    // kind → names (with their parent's name) of the client kinds and the files outside the guideline
    std::map<unsigned int, std::vector<std::string>> clientObjects() const {
        std::map<unsigned int, std::vector<std::string>> found;
        for (unsigned int kind : {unsigned(kOtherFolderKind), unsigned(kOtherFileKind), kViewFolderKind, kViewFileKind, unsigned(kUserFolderKind),
                                  unsigned(kUserFileKind)}) {
            for (TreeNode* node : nodesOf(kind)) found[kind].push_back(parentName(node) + "/" + node->getReference()->getName());
        }
        return found;
    }

    // drawing record → the folder of its real file
    std::map<std::string, std::string> drawingFolders() const {
        std::map<std::string, std::string> folders;
        for (TreeNode* node : nodesOf(kDrawingKind)) {
            auto* real = getRole<RorozRealFile>(node->getReference(), ROLE_REALFILE);
            const std::string path = real == nullptr ? std::string() : rz::normaliseSeparators(real->getPath());
            folders[node->getReference()->getName()] = FileInfoGetter::getFileName(FileInfoGetter::getParentPath(path));
        }
        return folders;
    }

    RuleImpl* rule = nullptr;
};

}  // namespace

// The image folder and its file with an extension are the client's, the file without one is
// outside the guideline; the drawing record of the image file reads it from the image folder, and
// its extension there is no finding.
TEST_F(ClientImageFolders, TheImageAndViewFoldersOfTheMedium) {
    std::vector<Finding> expected;
    const std::vector<std::string> media = imageMedium(expected);
    ASSERT_EQ(media.size(), 1u);
    ASSERT_EQ(readClient(media), 2) << logTail();
    const std::map<unsigned int, std::vector<std::string>> want = {
        {kOtherFolderKind, {"DRAWING/", "DRAWING/IMAGE"}},
        {kOtherFileKind, {"IMAGE/D1PL001Z.TIF"}},
        {kViewFolderKind, {"DRAWING/VIEW"}},
        {kViewFileKind, {"VIEW/A.DXF"}},
        {kUserFileKind, {"IMAGE/NOEXT"}},
    };
    EXPECT_EQ(clientObjects(), want);
    for (unsigned int kind : {unsigned(kOtherFileKind), kViewFileKind}) {
        for (TreeNode* node : nodesOf(kind)) EXPECT_FALSE(node->getReference()->hasRole(ROLE_XMLDATA)) << kind;
    }
    EXPECT_EQ(drawingFolders(), (std::map<std::string, std::string>{{"D1PL001Z.TIF", "IMAGE"}, {"D1PL002Z.P21", "DRAWING"}}));
    EXPECT_EQ(records(), expected) << logTail();
}

// Without an image folder object at the reading's start the client takes neither IMAGE nor its
// files; VIEW stays the client's. An IMAGE below a folder "DISK01" is never the image folder.
TEST_F(ClientImageFolders, WithoutAnImageFolderObjectTheImageFolderIsNotTheClients) {
    ASSERT_TRUE(alterRuleMaster(rule, "VESK/DRAWING/H19_04/STRUCT.XML", MASTER_STRUCT, [](const std::string& text) {
        return replaceAll(text, "<typename>IMAGE</typename><roletype>128</roletype><createtype>1</createtype>",
                          "<typename>IMAGE</typename><roletype>128</roletype><createtype>0</createtype>");
    }));
    std::vector<Finding> expected;
    const std::vector<std::string> media = imageMedium(expected);
    ASSERT_EQ(media.size(), 1u);
    ASSERT_EQ(readClient(media), 2) << logTail();
    const std::map<unsigned int, std::vector<std::string>> want = {
        {kUserFolderKind, {"DRAWING/IMAGE"}},
        {kViewFolderKind, {"DRAWING/VIEW"}},
        {kViewFileKind, {"VIEW/A.DXF"}},
        {kUserFileKind, {"IMAGE/D1PL001Z.TIF", "IMAGE/NOEXT"}},
    };
    EXPECT_EQ(clientObjects(), want);
    // the record's file is not in DRAWING, and nothing points it at the image
    EXPECT_EQ(drawingFolders()["D1PL001Z.TIF"], "");
}

// The folder tests by path: the medium read, its work copy, or in a copied reading any "DISK<n>";
// names in any case; the file tests ignore the medium folder.
TEST_F(ClientImageFolders, TheFolderAndFileTests) {
    Properties& settings = workArea->getProperties();
    settings.setProperty("WorkPath", MasterItem(std::string("/w")));
    const struct {
        const char* path;
        const char* copied;
        unsigned int medium;
        bool folder;
        bool file;
    } cases[] = {
        {"/m/DRAWING/IMAGE", "0", 1, true, false},
        {"/m/drawing/image", "0", 1, true, false},
        {"/m/DRAWING/IMAGE", "0", 2, false, false},
        {"/w/WORK/DISK1/DRAWING/IMAGE", "0", 1, true, false},
        {"/x/DISK1/DRAWING/IMAGE", "1", 1, true, false},
        {"/x/DISK1/DRAWING/IMAGE", "0", 1, false, false},
        {"/x/DISK01/DRAWING/IMAGE", "1", 1, false, false},
        {"/m/SUB/DRAWING/IMAGE", "0", 1, false, false},
        {"/m/DRAWING/IMAGE/A.TIF", "0", 1, false, true},
        {"/x/DISK01/drawing/image/a.tif", "0", 1, false, true},
        {"/m/DRAWING/IMAGE/NOEXT", "0", 1, false, false},
        {"/m/DRAWING/IMAGE/X/A.TIF", "0", 1, false, false},
        {"/m/DRAWING/A.TIF", "0", 1, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " copied " + c.copied + " medium " + std::to_string(c.medium));
        settings.setProperty("MediaCopy", MasterItem(std::string(c.copied)));
        settings.setProperty("ImagePathDisk1", MasterItem(std::string("/m")));
        settings.setProperty("ImagePathDisk2", MasterItem(std::string("/n")));
        EXPECT_EQ(reading::isClientFolder(c.path, reading::kImageFolder, c.medium), c.folder);
        EXPECT_EQ(reading::isClientFile(c.path, reading::kImageFolder), c.file);
        const std::string view = replaceAll(replaceAll(c.path, "IMAGE", "VIEW"), "image", "view");
        EXPECT_EQ(reading::isClientFolder(view, reading::kViewFolder, c.medium), c.folder);
        EXPECT_EQ(reading::isClientFile(view, reading::kViewFolder), c.file);
        EXPECT_FALSE(reading::isClientFolder(c.path, reading::kViewFolder, c.medium));
    }
}

// Every drawing record named like the image (any case) reads the image, and one without a medium
// takes the image's; a record of another name stays.
TEST_F(ClientImageFolders, TheImageBecomesTheFileOfEveryRecordOfItsName) {
    const unsigned int roles = ROLE_XMLDATA | ROLE_REALFILE | ROLE_MEDIA;
    hierarchy->appendChild(builder->makeRecord(kTopKind, "<図面/>"), nullptr);
    IRoroz* first = builder->makeRecord(kDrawingKind, "<図面情報/>", roles, kDrawingKind, "D1PL001Z.TIF");
    IRoroz* second = builder->makeRecord(kDrawingKind, "<図面情報/>", roles, kDrawingKind, "d1pl001z.tif");
    IRoroz* other = builder->makeRecord(kDrawingKind, "<図面情報/>", roles, kDrawingKind, "D1PL002Z.TIF");
    getRole<RorozMedia>(second, ROLE_MEDIA)->setMediaNum(1);
    getRole<RorozRealFile>(first, ROLE_REALFILE)->setPath("/m/DRAWING/D1PL001Z.TIF");
    getRole<RorozRealFile>(second, ROLE_REALFILE)->setPath("/m/DRAWING/d1pl001z.tif");
    getRole<RorozRealFile>(other, ROLE_REALFILE)->setPath("/m/DRAWING/D1PL002Z.TIF");
    const std::string image = "/m2/DRAWING/IMAGE/D1PL001Z.TIF";
    reading::pointDrawingsAt(reading::drawingsByName(), image, 2);
    EXPECT_EQ(getRole<RorozRealFile>(first, ROLE_REALFILE)->getPath(), image);
    EXPECT_EQ(getRole<RorozRealFile>(second, ROLE_REALFILE)->getPath(), image);
    EXPECT_EQ(getRole<RorozRealFile>(other, ROLE_REALFILE)->getPath(), "/m/DRAWING/D1PL002Z.TIF");
    EXPECT_EQ(getRole<RorozMedia>(first, ROLE_MEDIA)->getMediaNum(), 2u);
    EXPECT_EQ(getRole<RorozMedia>(second, ROLE_MEDIA)->getMediaNum(), 1u);
}

// The client operator takes the management-data role from image and view files only; SkizzoB's
// own operator from files of other data only.
TEST_F(ClientImageFolders, TheKindsThatLoseTheirManagementData) {
    const struct {
        unsigned int kind;
        bool client;
        bool skizzoB;
    } cases[] = {{kOtherFileKind, false, false}, {kViewFileKind, false, true}, {kDrawingKind, true, true},
                 {kViewFolderKind, true, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        std::unique_ptr<FileRegisterOperator> client(mlit_doboku_sekkei_drawing_vi_vesk_H19_04::newClientRegisterOperator(rule));
        mlit_doboku_sekkei_drawing_H16_06::RuleFileRegisterOperator own(nullptr, rule);
        IRoroz* a = builder->makeRecord(c.kind, "<図面情報/>", ROLE_XMLDATA, kDrawingKind);
        IRoroz* b = builder->makeRecord(c.kind, "<図面情報/>", ROLE_XMLDATA, kDrawingKind);
        client->setDataToRorozRole(a);
        own.setDataToRorozRole(b);
        EXPECT_EQ(a->hasRole(ROLE_XMLDATA), c.client);
        EXPECT_EQ(b->hasRole(ROLE_XMLDATA), c.skizzoB);
    }
}
