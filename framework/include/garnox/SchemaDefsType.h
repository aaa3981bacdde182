// The codes a schema master gives an item: its input type (which characters a value may use),
// whether it must be filled in, and the numbers of the special items (the site's boundary
// coordinates, a drawing's name and kind, ...). The texts that show the first two come from the
// library's string table.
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
        SPECIAL_FILE_NAME = 1,  // a file's name; of a drawing, the name it is delivered under
        SPECIAL_LIST_ELEMENT = 22,  // what the list printer shows beside the file name
        SPECIAL_WEST_LONGITUDE = 29,
        SPECIAL_EAST_LONGITUDE = 30,
        SPECIAL_NORTH_LATITUDE = 31,
        SPECIAL_SOUTH_LATITUDE = 32,

        // A drawing's items.
        SPECIAL_WORK_TYPE_OLD = 1001,  // the work type of the older drawing schemas
        SPECIAL_LIFE_CYCLE = 1002,
        SPECIAL_SERIAL_NUMBER = 1003,
        SPECIAL_DRAWING_KIND = 1004,
        SPECIAL_REVISION = 1005,
        SPECIAL_DRAWING_NUMBER = 1006,
        SPECIAL_WORK_TYPE = 1211,
        SPECIAL_DRAWING_KIND_FREE = 1218,
        SPECIAL_DRAWING_KIND_NOTE = 1219,
        SPECIAL_STORAGE_FOLDER = 1220,  // the folder below the disk folder that holds the drawing
        SPECIAL_SXF_VERSION = 1240,
        SPECIAL_SXF_ATTRIBUTE = 1241,  // the SXF attribute file
        // Items the order-drawing register never shows as columns.
        SPECIAL_OFF_REGISTER_1 = 1217,
        SPECIAL_OFF_REGISTER_2 = 1238,
        SPECIAL_OFF_REGISTER_3 = 1239,

        // The work kinds (工種) of the order-drawing register's file.
        SPECIAL_KOSHU_CODE = 1213,
        SPECIAL_KOSHU_NAME = 1214,
        SPECIAL_KOSHU_GROUP = 1232,

        // The soil survey's items: a boring's record, its data folder's and its data sheets'.
        SPECIAL_BORING_NAME = 1009,  // ボーリング名
        SPECIAL_LATITUDE_DEGREES = 1010,
        SPECIAL_LONGITUDE_DEGREES = 1011,
        SPECIAL_LATITUDE_MINUTES = 1050,
        SPECIAL_LATITUDE_SECONDS = 1051,
        SPECIAL_LONGITUDE_MINUTES = 1052,
        SPECIAL_LONGITUDE_SECONDS = 1053,
        SPECIAL_BORING_DATA_FILE = 1080,
        SPECIAL_TEST_CODE = 1112,  // 試験コード of a data sheet's record
        SPECIAL_SITE_NAME = 1125,  // 地点名
    };

    // The text of the code; callers pass only the codes above.
    static std::string getInputTypeString(INPUTTYPE type);
    static std::string getRequiredDataString(REQUIREDDATA type);
};
