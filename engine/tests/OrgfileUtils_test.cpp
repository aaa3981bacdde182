// Page paths of delivered files.
#include <moldo/OrgfileUtils.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozRealFile.h>

#include <brume/CoreMain.h>

#include <gtest/gtest.h>

namespace {

TEST(OrgfileUtils, PagePathsOfAPath) {
    const struct {
        std::string base;
        long page;
        const char* expected;
    } cases[] = {
        {"C:/w/a.doc", 3, "C:/w/a.doc(P3)"}, {"C:/w/a.doc", 0, "C:/w/a.doc(P0)"},
        {"C:/w/a.doc", -1, "C:/w/a.doc(P-1)"},
        {"", 2, ""},  // no base, no file: not "(P2)", a name in the current folder
        {"/w/図面.pdf", 12, "/w/図面.pdf(P12)"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.expected, OrgfileUtils::getPreviewPath(c.base, c.page)) << c.base << c.page;
        EXPECT_EQ(c.expected, OrgfileUtils::getRedPath(c.base, c.page)) << c.base << c.page;
    }
}

class OrgfileObjects : public ::testing::Test {
protected:
    void SetUp() override {
        static unsigned int nextProduct = 7900;
        product = ++nextProduct;
        CoreMain::getInstance()->setActiveProductID(product);
        objects = new ObjectManager(MANAGER_TYPE{product, 2});
        CoreMain::getInstance()->appendManager(objects->getType(), objects);
    }
    void TearDown() override {
        CoreMain::getInstance()->appendManager(objects->getType(), nullptr);
        delete objects;
    }
    IRoroz* file(const std::string& path, long pages) {
        IRoroz* object = objects->create(ROROZ_TYPE{product, 10, ROLE_REALFILE}, 0);
        auto& role = dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE));
        role.setOnlyPath(path);
        role.setPreviewPath("/pv/" + path.substr(path.rfind('/') + 1) + ".png");
        role.setRedPath("/red/x");
        role.setMetaPath("/meta/x");
        role.setMaxPage(pages);
        return object;
    }
    unsigned int product = 0;
    ObjectManager* objects = nullptr;
};

TEST_F(OrgfileObjects, PagePathsOfAnObject) {
    IRoroz* several = file("/m/a.doc", 5);
    EXPECT_EQ("/pv/a.doc.png(P3)", OrgfileUtils::getPreviewPath(several, 3));
    EXPECT_EQ("/red/x(P3)", OrgfileUtils::getRedPath(several, 3));
    EXPECT_EQ("/meta/x(P3)", OrgfileUtils::getMetaPath(several, 3));

    // one page: no page part on the preview, but on the red-pen and meta paths
    IRoroz* single = file("/m/b.doc", 1);
    EXPECT_EQ("/pv/b.doc.png", OrgfileUtils::getPreviewPath(single, 1));
    EXPECT_EQ("/red/x(P1)", OrgfileUtils::getRedPath(single, 1));
    EXPECT_EQ("/meta/x(P1)", OrgfileUtils::getMetaPath(single, 1));

    // a PDF file of five pages, the extension in lower case
    IRoroz* pdf = file("/m/c.pdf", 5);
    EXPECT_EQ("/pv/c.pdf.png", OrgfileUtils::getPreviewPath(pdf, 2));
    EXPECT_EQ("/red/x(P2)", OrgfileUtils::getRedPath(pdf, 2));

    IRoroz* folder = objects->create(ROROZ_TYPE{product, 11, ROLE_FOLDER}, 0);
    EXPECT_EQ("", OrgfileUtils::getPreviewPath(folder, 1));
    EXPECT_EQ("", OrgfileUtils::getRedPath(folder, 1));
    EXPECT_EQ("", OrgfileUtils::getMetaPath(folder, 1));
    EXPECT_EQ("", OrgfileUtils::getPreviewPath(static_cast<IRoroz*>(nullptr), 1));
}

}  // namespace
