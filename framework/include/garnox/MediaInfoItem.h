// One record of the medium-information register: a delivery medium read into the system, the
// folder below the medium-information root that holds its work area, its kind, name, dates and
// who updated it last.
#pragma once

#include <garnox/Properties.h>

#include <cstdint>
#include <string>

struct MediaInfoItem {
    enum MediaType { MEDIA_NONE = 0, MEDIA_DESIGN = 1, MEDIA_CONSTRUCTION = 2, MEDIA_NONSTANDARD = 3 };

    MediaInfoItem();

    // Id 0 marks an empty record.
    bool isNull() const;
    // The last of exactly three "/"-separated parts of the class path decides; 0 otherwise.
    MediaType getMediaType() const;

    uint32_t id;
    int32_t mediaInfo;
    // Relative to the medium-information root.
    std::string folder;
    std::string classPath;
    std::string name;
    std::string updateDate;
    std::string updateUser;
    // "登録番号", "開始日", "終了日" and "実施日" are stored in the register.
    Properties properties;
    // Set on loading when the folder is not there; never stored. Such a record is kept: a
    // removable disk or a network folder may be away only for a while.
    bool folderMissing;
};
