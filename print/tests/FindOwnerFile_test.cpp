// The owner file of a delivery object: a related real file first, else the owner file of a related
// object whose kind the object's kind lists, through rings of relations without end.
#include "support/PrintFixture.h"

#include <inkra/FindOwnerFile.h>

#include <brume/BrumeException.h>

#include <gtest/gtest.h>

namespace {

using inkra_test::PrintFixture;
using namespace tarrow_test;

// Records own sub-records, sub-records own records back: a ring.
const char* const kRingMaster =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<StructMaster>\r\n"
    "<example><roroz_object><rorozID/><typename/><roletype/><relateID/></roroz_object></example>\r\n"
    "<roroz_object><rorozID>1204</rorozID><typename>記録</typename><roletype>65632</roletype><relateID>1206</relateID></roroz_object>\r\n"
    "<roroz_object><rorozID>1206</rorozID><typename>副記録</typename><roletype>64</roletype><relateID>1204</relateID></roroz_object>\r\n"
    "</StructMaster>\r\n";

class FindOwnerFileTest : public PrintFixture {};

TEST_F(FindOwnerFileTest, ARelatedFileThenTheFileOfAListedKind) {
    IRoroz* photo = file("P0000001.JPG");
    IRoroz* other = file("P0000002.JPG");

    IRoroz* second = record("二番目", "1", "2");
    IRoroz* sub = make(kSubRecord, ROLE_RELATE, "副");
    relate(second, sub);
    relate(second, photo);
    EXPECT_EQ(findOwnerFile(second), photo) << "the file as the second entry";

    IRoroz* viaFolder = record("副経由", "1", "2");
    IRoroz* sub2 = make(kSubRecord, ROLE_RELATE, "副2");
    relate(sub2, other);
    relate(viaFolder, sub2);
    EXPECT_EQ(findOwnerFile(viaFolder), other) << "through a sub-record its kind lists";

    IRoroz* unlisted = record("対象外", "1", "2");
    IRoroz* folderObject = make(kFolder, ROLE_RELATE, "DATA");
    relate(folderObject, photo);
    relate(unlisted, folderObject);
    EXPECT_EQ(findOwnerFile(unlisted), nullptr) << "a folder its kind does not list";

    EXPECT_EQ(findOwnerFile(make(kRecord, 0, "関連なし")), nullptr) << "no relation role";
}

TEST_F(FindOwnerFileTest, ARingOfRelationsEnds) {
    delete rules->rule.masters[102];
    rules->rule.masters[102] = master(102, "RING.XML", kRingMaster);
    IRoroz* a = record("A", "1", "2");
    IRoroz* b = make(kSubRecord, ROLE_RELATE, "B");
    relate(a, b);
    relate(b, a);
    EXPECT_EQ(findOwnerFile(a), nullptr);
    EXPECT_EQ(findOwnerFile(b), nullptr);
}

TEST_F(FindOwnerFileTest, WithoutARulesFactoryTheCallerHearsIt) {
    drop(MANAGER_RULES_FACTORY);
    rules = nullptr;
    EXPECT_THROW(findOwnerFile(record("A", "1", "2")), BrumeException);
}

}  // namespace
