// The codes a schema master gives an item: its input type (which characters a value may use),
// whether it must be filled in, and the numbers of the special items that mark the work site's
// boundary coordinates. The texts that show the first two come from the library's string table.
#pragma once

#include <string>

struct SchemaDefsType {
    enum INPUTTYPE {
        INPUTTYPE_NONE = 0,
        INPUTTYPE_HALF_DIGIT = 1,
        INPUTTYPE_HALF_ALNUM = 2,
        INPUTTYPE_HALF_ALNUM_UPPER = 3,
        INPUTTYPE_FULL = 4,
        INPUTTYPE_FULL_HALF_ALNUM = 5,
        INPUTTYPE_FULL_HALF_ALNUM_UPPER = 6,
        INPUTTYPE_FULL_NO_ALNUM = 7,
        INPUTTYPE_HALF_DIGIT_HYPHEN = 8,
    };

    enum REQUIREDDATA {
        REQUIREDDATA_OPTIONAL = 0,
        REQUIREDDATA_REQUIRED = 1,
        REQUIREDDATA_CONDITIONAL = 2,
    };

    // Callers pass numbers beyond the named ones (any special a schema master lists).
    enum SPECIALDATA_ELM : unsigned int {
        SPECIAL_WEST_LONGITUDE = 29,
        SPECIAL_EAST_LONGITUDE = 30,
        SPECIAL_NORTH_LATITUDE = 31,
        SPECIAL_SOUTH_LATITUDE = 32,
    };

    // The text of the code; callers pass only the codes above.
    static std::string getInputTypeString(INPUTTYPE type);
    static std::string getRequiredDataString(REQUIREDDATA type);
};
