// Icons of delivery objects and file types: the shared list's built-in icons, the registry's file
// types looked up once per extension, the shell's icon for types the registry lacks.
#include "TarrowFixture.h"

#include <tarrow/IconImageList.h>
#include <tarrow/IconOperator.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozRealFile.h>

#include <brume/BrumeException.h>
#include <mfc/imagelist.h>
#include <win32/path.h>
#include <win32/registry.h>

#include <filesystem>

namespace {

using tarrow_test::TarrowFixture;

class IconOperatorTest : public TarrowFixture {
protected:
    void SetUp() override {
        TarrowFixture::SetUp();
        objects = new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT});
        add(MANAGER_OBJECT, objects);
        files = rz::test::makeTempDir("icons");
    }

    IRoroz* object(unsigned int roles, const std::string& file = std::string()) {
        IRoroz* made = objects->create(ROROZ_TYPE{product, 1, roles}, 0);
        if (!file.empty()) {
            const std::string path = rz::join(files, file);
            rz::test::writeFile(path, "x");
            dynamic_cast<RorozRealFile&>(made->getRole(ROLE_REALFILE)).setPath(path);
        }
        return made;
    }

    ObjectManager* objects = nullptr;
    std::string files;
};

TEST_F(IconOperatorTest, BuiltInIconsAndObjectKinds) {
    IconOperator icons;
    CImageList* list = icons.getImageList();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetImageCount(), 9);
    EXPECT_EQ(list, resources->getIconImageList().getImageList());
    IconImageList& shared = resources->getIconImageList();
    const char* keys[] = {"NONE", "DEFAULT", "VIRTUAL", "LABEL", "RED", "REDLABEL", "DIR", "NOFILE", "PAPER"};
    for (unsigned int i = 0; i < 9; ++i) {
        EXPECT_EQ(shared.getIconIndex(keys[i]), i) << keys[i];
        EXPECT_NE(icons.getHicon(i), nullptr) << keys[i];
    }
    EXPECT_EQ(icons.getHicon(40u), nullptr);

    const unsigned long before = rz::reg::classesRootOpens();
    EXPECT_EQ(shared.getIconIndex(""), 0u);
    EXPECT_EQ(rz::reg::classesRootOpens(), before) << "an empty key asks nothing";

    struct Case {
        unsigned int roles;
        unsigned int index;
    } cases[] = {
        {ROLE_ROOTFOLDER | ROLE_FOLDER, 0},  // "ROOT", "SCHEMA", "CONTROL" are no built-in keys
        {ROLE_SCHEMA, 0},
        {ROLE_CONTROLFILE | ROLE_VIRTUALFILE, 0},
        {ROLE_USERFOLDER | ROLE_FOLDER, 0},
        {ROLE_FOLDER, 6},
        {ROLE_VIRTUALFILE, 2},
        {ROLE_PAPERFILE, 8},
        {ROLE_XMLDATA, 0},
    };
    for (const Case& c : cases) {
        IRoroz* made = object(c.roles);
        EXPECT_EQ(icons.getImageIndex(made), c.index) << std::hex << c.roles;
        EXPECT_EQ(icons.getImageIndex(made->getID()), c.index) << std::hex << c.roles;
    }
    EXPECT_EQ(icons.getImageIndex(static_cast<IRoroz*>(nullptr)), 0u);
    EXPECT_EQ(icons.getImageIndex(999999u), 0u);
    EXPECT_EQ(icons.getHicon(std::string()), icons.getHicon(1u));
}

TEST_F(IconOperatorTest, FileTypesComeFromTheRegistryOnceAndTheShellOtherwise) {
    IconOperator icons;
    const unsigned long start = rz::reg::classesRootOpens();
    IRoroz* pdf = object(ROLE_REALFILE, "a.pdf");
    const unsigned int pdfIndex = icons.getImageIndex(pdf);
    EXPECT_EQ(pdfIndex, 9u);
    EXPECT_EQ(rz::reg::classesRootOpens() - start, 2u) << ".pdf and its program id's DefaultIcon";
    EXPECT_EQ(icons.getImageIndex(object(ROLE_REALFILE, "b.pdf")), pdfIndex);
    EXPECT_EQ(icons.getImageIndex(std::string("pdf")), pdfIndex);
    EXPECT_EQ(rz::reg::classesRootOpens() - start, 2u) << "cached after the first";
    EXPECT_NE(icons.getHicon(pdf), nullptr);

    // byte-by-byte keys: the dotted and the upper-case spelling are keys of their own
    EXPECT_EQ(icons.getImageIndex(std::string(".pdf")), 10u);
    EXPECT_EQ(icons.getImageIndex(std::string("PDF")), 11u);

    // drawings: the program id names its current version, which holds the icon
    EXPECT_EQ(icons.getImageIndex(object(ROLE_REALFILE, "plan.p21")), 12u);

    // a type the registry lacks: the shell's icon of the file, kept under the extension
    const unsigned long beforeUnknown = rz::reg::classesRootOpens();
    const unsigned int unknown = icons.getImageIndex(object(ROLE_REALFILE, "data.zq9"));
    EXPECT_EQ(unknown, 13u);
    EXPECT_EQ(icons.getImageIndex(object(ROLE_REALFILE, "other.zq9")), unknown);
    EXPECT_GT(rz::reg::classesRootOpens(), beforeUnknown);

    // no extension, and a real-file role without a path: the default file icon
    EXPECT_EQ(icons.getImageIndex(object(ROLE_REALFILE, "README")), 1u);
    EXPECT_EQ(icons.getImageIndex(object(ROLE_REALFILE | ROLE_CONTROLFILE)), 1u);
    // an extension nothing knows, without a file: no icon, and nothing is kept
    EXPECT_EQ(icons.getImageIndex(std::string("qqq")), 0u);
    EXPECT_EQ(icons.getHicon(std::string("qqq")), icons.getHicon(1u));
    EXPECT_EQ(resources->getIconImageList().getImageList()->GetImageCount(), 14);
}

TEST_F(IconOperatorTest, MissingManagersThrow) {
    drop(MANAGER_OBJECT);
    IconOperator icons;
    EXPECT_THROW(icons.getImageIndex(1u), BrumeException);
    drop(MANAGER_RESOURCE);
    EXPECT_THROW(IconOperator(), BrumeException);
}

}  // namespace
