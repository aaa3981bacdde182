// Permission values of the standard security handler as result bytes 4 to 16.
#include "Permissions.h"

#include <testkit/testkit.h>

namespace {

// Bytes 4, 5, 6, 7, 10, 11, 12, 13, 14, 15, 16 as digits.
std::string allowed(const pagewarden::Permissions& p) {
    std::string s;
    for (bool b : {p.print, p.modify, p.selectText, p.annotationsAndFormFields, p.assemble, p.copy, p.accessibility,
                   p.annotate, p.fillIn, p.sign, p.templatePages})
        s += b ? '1' : '0';
    return s;
}

TEST(Permissions, ValuesAndRevisionsAsResultBytes) {
    struct Case {
        const char* name;
        int64_t value;
        int revision;
        const char* bytes;  // 4 5 6 7 10 11 12 13 14 15 16
    } cases[] = {
        {"everything allowed", -4, 3, "11111111111"},
        {"newer handler withholds all but its reserved bits", -3904, 4, "00110000000"},
        {"the same value without a revision reads as the newer handler", -3904, 0, "00110000000"},
        {"older handler: changing and annotations withheld", -44, 2, "10101111111"},
        {"the same value without a revision reads as the older handler", -44, 0, "10101111111"},
        {"newer handler, the same low bits: annotating instead", -44, 3, "10111110111"},
        {"older handler: copying withheld means selecting text", -24, 2, "01011111111"},
        {"newer handler: copying withheld, accessibility kept", -20, 3, "11111011111"},
        {"newer handler: copying and accessibility withheld", -532, 3, "11111001111"},
        {"changing allowed: form filling and assembly follow it", -3336, 6, "01111111111"},
        {"changing withheld: form filling, signing, templates, assembly too", -3340, 6, "10110111000"},
        {"-128 without a revision is read both ways", -128, 0, "00101010111"},
        {"stored unsigned, the low 32 bits count", 4294963392LL, 4, "00110000000"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(allowed(pagewarden::decodePermissions(c.value, c.revision)), c.bytes) << c.name;
}

}  // namespace
