// Manager numbers and master numbers. They are different things whose values overlap
// (manager 3 is the common-master manager, master 3 the load map), so each has its own enumeration.
#pragma once

#include <cstdint>

// Managers, reached through CoreMain::getManager({product, number}).
enum RorozManagerNumber : uint32_t {
    MANAGER_HIERARCHY = 1,
    MANAGER_OBJECT = 2,
    MANAGER_COMMON_MASTER = 3,
    MANAGER_SCHEMA_MASTER = 4,
    MANAGER_CONTROL_XML = 5,
    MANAGER_WORKAREA = 7,
    MANAGER_LOGGING = 9,
    MANAGER_VIEW_HIERARCHY = 10,
    MANAGER_THREAD = 11,
    MANAGER_MEDIA_INFO = 12,
    MANAGER_DM_HIERARCHY = 15,
    MANAGER_DM_OBJECT = 16,
    MANAGER_DM_WORKAREA = 17,
    MANAGER_DM_LOGGING = 18,
    MANAGER_DM_SCHEMA_MASTER = 19,
    MANAGER_RULES_FACTORY = 21,
    MANAGER_FILE_CONVERT = 31,
    MANAGER_COMMAND_FACTORY = 101,
    MANAGER_COMMAND = 102,
    MANAGER_CHANGE = 103,
    MANAGER_CONTROLLER = 104,
    MANAGER_WINDOW = 105,
    MANAGER_RESOURCE = 106,
};

// Master files, handed to master managers under these numbers by the product configuration.
enum RorozMasterNumber : uint32_t {
    MASTER_NONE = 0,  // a master read for its content only, under no number
    MASTER_COMMON = 1,
    MASTER_APPLICATION = 2,
    MASTER_LOADMAP = 3,
    MASTER_WORKDEF = 4,
    MASTER_SPECDEF = 5,
    MASTER_INDEX_SELECT = 6,
    MASTER_CHECK_MESSAGE = 7,
    MASTER_GUIDANCE = 8,
    // The drawing side's common master: SXF versions, drawing management files, kept file paths.
    MASTER_CAD_COMMON = 9,
    MASTER_DRAWING_CONVERT = 10,
    MASTER_ITEMCHECK = 13,
    MASTER_SURVEY_DEFINITION = 14,
    MASTER_KEEPCOMMON = 15,
    MASTER_TEST_HOKAN = 17,  // CONF/TESTHOKAN.XML: the stored media of the storage registration
    MASTER_SCHEMA = 101,
    MASTER_STRUCT = 102,
    MASTER_DATACHECK = 103,
    MASTER_CHECKLIST = 111,
    MASTER_PDF_SETTING = 112,
    MASTER_CAD_DEF = 113,
    MASTER_CAD_SETTING = 114,
    MASTER_EXT = 115,
    MASTER_INSPECT_VIEW_DEF = 116,
    MASTER_IMAGE_VIEW_DEF = 117,
    MASTER_INSPECT_ELEMENT = 118,
    MASTER_THUMBNAIL_ITEM = 119,  // per rule pack: the items shown beside each thumbnail, per kind
    MASTER_SURVEY_CLASS = 121,
    MASTER_INSPECT_MAKE_TAB = 138,  // CONF/INSPECTMAKETABMOJI.XML: the inspection-document dialog's tabs
    // The client edition's own masters.
    MASTER_CLIENT_PAIR = 401,
    MASTER_CLIENT_CHECK_MESSAGE = 402,
    MASTER_CLIENT_INDICATION = 601,  // conf/Vesk_INDICATIONSCHEMA.XML: the schema items the client shows
};
