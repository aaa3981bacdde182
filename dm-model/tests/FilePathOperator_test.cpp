// The registered file's path, upper-cased, in the special-11 items and the real-file role.
#include "TholmFixture.h"

#include <tholm/DmRorozXmlData.h>
#include <tholm/FilePathOperator.h>

#include <garnox/RorozRealFile.h>

#include <gtest/gtest.h>

using namespace tholm_test;

namespace {

class TholmFilePath : public TholmFixture {
protected:
    static DmRorozXmlData& dataOf(IRoroz* object) {
        return dynamic_cast<DmRorozXmlData&>(object->getRole(ROLE_XMLDATA));
    }
    static std::string realPath(IRoroz* object) {
        return dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).getPath();
    }

    FilePathOperator files;
};

TEST_F(TholmFilePath, WritesTheUpperCasedPathInBothPlaces) {
    IRoroz* drawing = make(5, ROLE_REALFILE | ROLE_XMLDATA);
    // "ツ" is 0x83 0x63: its second byte is the code of "c" and stays as it is
    ASSERT_TRUE(files.setPath(drawing, "/media/ツール/draw01.p21"));
    const std::string expected = "/MEDIA/ツール/DRAW01.P21";
    EXPECT_EQ(expected, realPath(drawing));
    EXPECT_EQ("DRAW01.P21", drawing->getName());
    EXPECT_EQ(expected, dataOf(drawing).getData("図面ファイル名"));
    EXPECT_EQ(expected, dataOf(drawing).getData("備考ファイル名"));
    EXPECT_EQ("平面図", dataOf(drawing).getData("図面名"));
}

TEST_F(TholmFilePath, ObjectsWithFewerPlaces) {
    // neither role: nothing to write
    IRoroz* bare = make(5, ROLE_SCHEMA);
    EXPECT_TRUE(files.setPath(bare, "/a/b.txt"));
    // no special-11 item in the section: the real file still gets the path
    IRoroz* order = make(6, ROLE_REALFILE | ROLE_XMLDATA, 2);
    EXPECT_TRUE(files.setPath(order, "/a/b.txt"));
    EXPECT_EQ("/A/B.TXT", realPath(order));
    EXPECT_EQ("未定", dataOf(order).getData("工事件名"));
    // XML data without a real file
    IRoroz* record = make(7, ROLE_XMLDATA);
    EXPECT_TRUE(files.setPath(record, "/a/c.txt"));
    EXPECT_EQ("/A/C.TXT", dataOf(record).getData("図面ファイル名"));
    EXPECT_FALSE(files.setPath(nullptr, "/a/c.txt"));
}

TEST_F(TholmFilePath, FailedXmlDataLeavesTheRealFileAlone) {
    IRoroz* drawing = make(5, ROLE_REALFILE | ROLE_XMLDATA);
    dm->answer = nullptr;
    EXPECT_FALSE(files.setPath(drawing, "/a/b.txt"));
    EXPECT_EQ("", realPath(drawing));
    EXPECT_EQ("", dataOf(drawing).getData("図面ファイル名"));
}

}  // namespace
