// The soil-test pack's shared statics: the kind of a data folder by its name (whole characters),
// decimal coordinates, graph and sketch names, joined texts, the comma-separated master searches,
// check messages and the code master's path, and the boring data file a data folder refers to.
#include "SoilFixture.h"

#include <pedrela/BoringCommonFunction.h>

#include <moldo/CheckMessage.h>
#include <moldo/ListFile.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/IRoroz.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>

#include <string>
#include <vector>

namespace {

using soil_test::folderRecord;
using soil_test::Place;

TEST(BoringCommonFunction, FolderKindsByWholeCharactersWithLetterCaseSignificant) {
    const struct {
        const char* name;
        BoringCommonFunction::BORINGFOLDERTYPE expected;
    } cases[] = {
        {"BRG0001", BoringCommonFunction::FOLDER_BORING},
        {"BRG0001A", BoringCommonFunction::FOLDER_BORING_A},
        {"SIT0001", BoringCommonFunction::FOLDER_SITE},
        {"SITBRG", BoringCommonFunction::FOLDER_BORING},
        {"brg0001", BoringCommonFunction::FOLDER_NONE},
        {"BRG0001a", BoringCommonFunction::FOLDER_BORING},
        // the second byte of ア is "A", of ィ "B": neither is a character of the name
        {"BRG0001ア", BoringCommonFunction::FOLDER_BORING},
        {"ィRG0001", BoringCommonFunction::FOLDER_NONE},
        {"", BoringCommonFunction::FOLDER_NONE},
    };
    for (const auto& c : cases) EXPECT_EQ(BoringCommonFunction::getFolderType(c.name), c.expected) << c.name;
}

TEST(BoringCommonFunction, CoordinatesInDecimalDegrees) {
    const struct {
        const char* degrees;
        const char* minutes;
        const char* seconds;
        const char* expected;
    } cases[] = {
        {"35", "30", "0", "35.50000000"},  {"35", "", "0", ""},   {"", "30", "0", ""},
        {"139", "45", "36", "139.76000000"}, {"abc", "0", "0", "0.00000000"}, {"1e999", "0", "0", "0.00000000"},
        {"35", "30", "-1e999", "35.50000000"}, {"1.79e308", "1e308", "0", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(BoringCommonFunction::calcCoordinate(c.degrees, c.minutes, c.seconds), c.expected)
            << c.degrees << "/" << c.minutes << "/" << c.seconds;
    }
}

TEST(BoringCommonFunction, GraphAndSketchNames) {
    const struct {
        const char* name;
        EImageType expected;
    } cases[] = {
        {"GR0001.XML", IMAGE_GRAPH}, {"GR001.XML", IMAGE_NONE}, {"gr01.jpg", IMAGE_SKETCH}, {"SK01.JPG", IMAGE_SKETCH},
        {"SK001.JPG", IMAGE_NONE},   {"AB12", IMAGE_SKETCH},    {"GR0A01.JPG", IMAGE_NONE}, {"GR12.JPG", IMAGE_NONE},
        {"X.Y.GR01", IMAGE_NONE},    {"", IMAGE_NONE},
    };
    for (const auto& c : cases) EXPECT_EQ(BoringCommonFunction::getFileType(c.name), c.expected) << c.name;
}

TEST(BoringCommonFunction, JoinedTexts) {
    EXPECT_EQ(BoringCommonFunction::makeJointString({}, ","), "");
    EXPECT_EQ(BoringCommonFunction::makeJointString({"a", "b", "c"}, ","), "a,b,c");
    EXPECT_EQ(BoringCommonFunction::makeJointString({"a"}, "|"), "a");
}

class BoringCommonMasters : public soil_test::SoilFixture {
protected:
    // A list file of the master folder with the text, and its path.
    std::string listFile(const std::string& name, const std::string& text) {
        const std::string path = rz::join(masterFolder, name);
        rz::test::writeFile(path, text);
        ListFile::clear();
        return path;
    }
};

TEST_F(BoringCommonMasters, ValuesAreFoundAsWholeFieldsOfOneLine) {
    const struct {
        const char* name;
        std::string text;
        std::vector<std::string> values;
        bool expected;
    } cases[] = {
        {"quotes and case", "\"A\",x,\"b\"\r\n", {"A", "B"}, true},
        {"on two lines", "A,x\r\ny,B\r\n", {"A", "B"}, false},
        {"a value in two fields counts twice", "A,A\n", {"A", "B"}, true},
        {"a part of a field", "AB,x\n", {"A"}, false},
        {"the last line without line end", "x\ny,\"Z9\"", {"z9"}, true},
        {"a long line", std::string(5000, 'x') + ",VALUE\n", {"value"}, true},
        {"nothing asked", "A\n", {}, false},
        {"an empty file", "", {"A"}, false},
    };
    for (const auto& c : cases) {
        const std::string path = listFile("CODES.CSV", c.text);
        EXPECT_EQ(BoringCommonFunction::searchItemFromMasterEx(c.values, path), c.expected) << c.name;
        EXPECT_EQ(BoringCommonFunction::searchItemFromMaster(c.values, "\\CODES.CSV"), c.expected) << c.name;
    }
    EXPECT_FALSE(BoringCommonFunction::searchItemFromMasterEx({"A"}, rz::join(masterFolder, "NONE.CSV")));
}

TEST_F(BoringCommonMasters, MessagesAndTheCodeMasterOfTheCheckMaster) {
    EXPECT_EQ(BoringCommonFunction::getErrCheckMsg("命名チェック", "7"), CheckMessage::find("命名チェック", "7").text);
    EXPECT_FALSE(BoringCommonFunction::getErrCheckMsg("命名チェック", "7").empty());
    EXPECT_EQ(BoringCommonFunction::getErrCheckMsg("命名チェック", "999"), "");

    DataCheckMasterOperator checks(soil->getMaster(103));
    ASSERT_TRUE(checks.initData());
    const std::string codes = BoringCommonFunction::getBoringTestCodeCsvMstPath(checks);
    EXPECT_EQ(codes, rz::join(masterFolder, "DOBOKU/BORING/H15_07/TEST/BORING_TEST_CODE.CSV"));
    EXPECT_TRUE(rz::fileExists(codes));
    // the shipped table lists the tests, their standards and the exchange-data DTDs
    EXPECT_TRUE(BoringCommonFunction::searchItemFromMasterEx({"0111", "JIS A 1202", "JGS 0111"}, codes));
    EXPECT_TRUE(BoringCommonFunction::searchItemFromMasterEx({"a1202___.dtd"}, codes));
    EXPECT_FALSE(BoringCommonFunction::searchItemFromMasterEx({"0111", "JIS A 1203"}, codes));
}

TEST_F(BoringCommonMasters, TheBoringDataFileOfADataFolderAndItsCoordinates) {
    ASSERT_NE(loadBoringRule(), nullptr);
    EXPECT_FALSE(BoringCommonFunction::isExistBoringFolder());
    IRoroz* boring = boringObject(boring_test::boringRecord("1"), "/M/BORING/DATA/BED0001.XML");
    ASSERT_NE(boring, nullptr);
    Place place;
    place.latitude[0] = "35";
    place.latitude[1] = "30";
    place.latitude[2] = "0";
    place.longitude[2] = "36";
    IRoroz* named = dataFolder(folderRecord("BRG0001", place, "bed0001.xml"), "BRG0001");
    IRoroz* unknown = dataFolder(folderRecord("BRG0002", place, "BED0009.XML"), "BRG0002");
    IRoroz* none = dataFolder(folderRecord("BRG0003", place), "BRG0003");
    IRoroz* site = dataFolder(folderRecord("SIT0001", place, "BED0001.XML"), "SIT0001");
    IRoroz* other = dataFolder(folderRecord("KAISEKI", place, "BED0001.XML"), "KAISEKI");
    EXPECT_TRUE(BoringCommonFunction::isExistBoringFolder());
    EXPECT_EQ(BoringCommonFunction::getRelateBoringData(named), boring);
    EXPECT_EQ(BoringCommonFunction::getRelateBoringData(unknown), nullptr);
    EXPECT_EQ(BoringCommonFunction::getRelateBoringData(none), nullptr);
    EXPECT_EQ(BoringCommonFunction::getRelateBoringData(nullptr), nullptr);
    EXPECT_TRUE(BoringCommonFunction::isBoringFolder(named));
    EXPECT_FALSE(BoringCommonFunction::isBoringFolder(none));
    EXPECT_FALSE(BoringCommonFunction::isBoringFolder(site));
    EXPECT_TRUE(BoringCommonFunction::isBoringFolder(other));
    EXPECT_EQ(BoringCommonFunction::getBoringIDO(named), "35.50000000");
    EXPECT_EQ(BoringCommonFunction::getBoringKEIDO(named), "139.76000000");
    EXPECT_EQ(BoringCommonFunction::getBoringIDO(boring), "") << "no coordinates of the soil tests' schema";
}

}  // namespace
