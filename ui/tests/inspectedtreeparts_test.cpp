#include "InspectedTreeParts.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(InspectedTreeParts, APathIsBelowTheWorkFolderOnlyWhenItStartsWithTheFolderAndASeparator) {
    struct Case {
        const char* path;
        const char* folder;
        bool below;
        const char* rest;
    };
    const Case cases[] = {
        {"/WORK/AREA/HOKAN/A.XML", "/WORK/AREA", true, "HOKAN/A.XML"},
        {"/work/area/HOKAN/a.xml", "/WORK/AREA", true, "HOKAN/a.xml"},           // case as the files compare
        {"\\WORK\\AREA\\HOKAN\\A.XML", "\\WORK\\AREA", true, "HOKAN\\A.XML"},  // either separator
        {"/WORK/AREA/A.XML", "/WORK/AREA/", true, "A.XML"},                    // folder with its separator
        {"/WORK/AREA", "/WORK/AREA", false, ""},                               // the folder itself
        {"/WORK/AREA/", "/WORK/AREA", false, ""},
        {"/WORK/AREA2/A.XML", "/WORK/AREA", false, ""},                        // same letters, other folder
        {"/OTHER/PLACE/WORK/AREA/A.XML", "/WORK/AREA", false, ""},             // the folder inside, not at the start
        {"/SHORT", "/WORK/AREA", false, ""},
        {"/WORK/AREA/A.XML", "", false, ""},                                   // no work folder
        // a double-byte character whose second byte is 0x5C is no separator
        {"/WORK/ソフト/A.XML", "/WORK/ソ", false, ""},
        {"/WORK/ソ/A.XML", "/WORK/ソ", true, "A.XML"},
        {"/WORK/表/紙/A.XML", "/WORK/表", true, "紙/A.XML"},
    };
    for (const Case& c : cases) {
        std::string rest;
        EXPECT_EQ(inspectedtree::pathBelow(c.path, c.folder, rest), c.below) << c.path << " in " << c.folder;
        if (c.below) {
            EXPECT_EQ(rest, c.rest) << c.path;
        }
    }
}

}  // namespace
