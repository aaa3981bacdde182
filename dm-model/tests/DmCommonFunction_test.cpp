// Special elements of ordering-documents objects and the two-character file serial.
#include "TholmFixture.h"

#include <tholm/DmCommonFunction.h>
#include <tholm/DmRorozXmlData.h>

#include <garnox/CommonFunction.h>

#include <brume/BrumeException.h>

#include <gtest/gtest.h>

#include <climits>

using namespace tholm_test;

namespace {

class TholmCommonFunction : public TholmFixture {
protected:
    static SchemaDefsType::SPECIALDATA_ELM special(unsigned int n) {
        return static_cast<SchemaDefsType::SPECIALDATA_ELM>(n);
    }
};

TEST(TholmFileNumber, SerialOfANumber) {
    const std::pair<unsigned int, const char*> cases[] = {
        {0, "00"}, {5, "05"}, {99, "99"}, {100, "A0"}, {123, "C3"}, {359, "Z9"}, {360, ""}, {UINT_MAX, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.second, DmCommonFunction::changeFileNumber(c.first)) << c.first;
    }
}

TEST_F(TholmCommonFunction, SpecialElementAndValue) {
    IRoroz* drawing = make(5, ROLE_REALFILE | ROLE_XMLDATA);
    EXPECT_EQ("図面名", DmCommonFunction::getXMLSpecialElement(drawing, special(1220)));
    EXPECT_EQ("平面図", DmCommonFunction::getXMLSpecialData(drawing, special(1220)));
    // the first of several specials of an item counts as well as a later one
    EXPECT_EQ("図面ファイル名", DmCommonFunction::getXMLSpecialElement(drawing, special(5)));
    dynamic_cast<DmRorozXmlData&>(drawing->getRole(ROLE_XMLDATA)).setData("図面名", "配筋図");
    EXPECT_EQ("配筋図", DmCommonFunction::getXMLSpecialData(drawing, special(1220)));
    // asked through a role object of the same object
    EXPECT_EQ("配筋図", DmCommonFunction::getXMLSpecialData(&drawing->getRole(ROLE_REALFILE), special(1220)));

    // no item of the section carries the number
    EXPECT_EQ("", DmCommonFunction::getXMLSpecialElement(drawing, special(77)));
    EXPECT_EQ("", DmCommonFunction::getXMLSpecialData(drawing, special(77)));
    IRoroz* order = make(6, ROLE_XMLDATA, 2);
    EXPECT_EQ("", DmCommonFunction::getXMLSpecialData(order, special(1220)));

    // the delivered side's helpers leave an ordering-documents record alone
    EXPECT_EQ("", CommonFunction::getXMLSpecialElement(drawing, special(1220)));
    EXPECT_EQ("", CommonFunction::getXMLSpecialData(drawing, special(1220)));

    dm->answer = nullptr;
    EXPECT_THROW(DmCommonFunction::getXMLSpecialElement(drawing, special(1220)), BrumeException);
}

TEST_F(TholmCommonFunction, ObjectsWithoutDmXmlData) {
    IRoroz* file = make(5, ROLE_REALFILE);
    EXPECT_EQ("", DmCommonFunction::getXMLSpecialElement(file, special(1220)));
    EXPECT_EQ("", DmCommonFunction::getXMLSpecialData(file, special(1220)));
    EXPECT_EQ("", DmCommonFunction::getXMLSpecialData(nullptr, special(1220)));
}

}  // namespace
