// The client edition's drawing file names in the order-drawing register: built from the five
// elements and the delivered file, and taken apart by column id.
#include <tarrow/Edition.h>

#if TARROW_CLIENT_EDITION

#include <testkit/testkit.h>

#include <tarrow/ClientDrawingName.h>

namespace name = client_drawing_name;

// The name is a fixed pattern of 12 characters: one for the life cycle, one for the reference, two
// for the kind, three for the number, one for the revision, then a dot and three for the
// extension. Number 7 is padded to 007. Of the file only the extension is used, so "/m/x.p21" adds
// ".P21". Parts that miss the length, or a number that is not plain digits, give an empty string
// rather than a shortened name.
TEST(ClientDrawingName, BuiltFromTheElementsOrEmpty) {
    const struct {
        const char* what;
        const char *lifeCycle, *reference, *kind, *number, *revision, *file;
        const char* expected;
    } cases[] = {
        {"zero-padded, upper case", "D", "0", "PL", "7", "Z", "/m/x.p21", "D0PL007Z.P21"},
        {"lower-case parts", "c", "0", "pl", "1", "0", "a.sfc", "C0PL0010.SFC"},
        {"four digits: 13 characters", "D", "0", "PL", "1234", "Z", "x.p21", ""},
        {"no number", "D", "0", "PL", "", "Z", "x.p21", ""},
        {"not a number", "D", "0", "PL", "abc", "Z", "x.p21", ""},
        {"a sign", "D", "0", "PL", "-1", "Z", "x.p21", ""},
        {"no revision: 11 characters", "D", "0", "PL", "7", "", "x.p21", ""},
        {"no extension", "D", "0", "PL", "7", "Z", "x", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(name::build(c.lifeCycle, c.reference, c.kind, c.number, c.revision, c.file), c.expected) << c.what;
}

// Parts are cut by position. The number comes back without its padding, so 012 reads as 12, yet
// 000 still reads as 0. A column outside the five, a name too short to reach the part and a number
// with a letter in it all read as empty.
TEST(ClientDrawingName, PartsByColumnId) {
    const struct {
        const char* name;
        unsigned int column;
        const char* expected;
    } cases[] = {
        {"D0PL012Z.P21", 1002, "D"}, {"D0PL012Z.P21", 1003, "0"}, {"D0PL012Z.P21", 1004, "PL"},
        {"D0PL012Z.P21", 1005, "Z"}, {"D0PL012Z.P21", 1006, "12"}, {"D0PL000Z.P21", 1006, "0"},
        {"D0PL012Z.P21", 1001, ""},  {"D0P", 1005, ""},            {"D0PLx12Z.P21", 1006, ""},
    };
    for (const auto& c : cases) EXPECT_EQ(name::part(c.name, c.column), c.expected) << c.name << " " << c.column;
}

// What leaving the register checks: the first row with no proper name, the first repeated name.
TEST(ClientDrawingName, BadAndRepeatedNamesByRow) {
    using Names = std::vector<std::string>;
    // Rows count from 1, and -1 means no such row. The repeat is reported at its later place and
    // ignores case: d0pl001z.p21 in row 3 repeats row 1, so the answer is 3.
    const struct {
        const char* what;
        Names names;
        long bad, duplicate;
    } cases[] = {
        {"all good", {"D0PL001Z.P21", "D0PL002Z.P21"}, -1, -1},
        {"one character too many", {"D0PL001Z.P21", "D0PL007ZA.P21"}, 2, -1},
        {"empty", {"", "D0PL001Z.P21"}, 1, -1},
        {"the second of two", {"D0PL001Z.P21", "D0PL002Z.P21", "d0pl001z.p21"}, -1, 3},
        {"none", {}, -1, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(name::findBadRow(c.names), c.bad) << c.what;
        EXPECT_EQ(name::findDuplicateRow(c.names), c.duplicate) << c.what;
    }
}

#endif  // TARROW_CLIENT_EDITION
