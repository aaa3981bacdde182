#include <garnox/CommonFunction.h>
#include <garnox/MediaInfoItem.h>

#include <vector>

MediaInfoItem::MediaInfoItem() : id(0), mediaInfo(0), folderMissing(false) {}

bool MediaInfoItem::isNull() const {
    return id == 0;
}

MediaInfoItem::MediaType MediaInfoItem::getMediaType() const {
    std::vector<std::string> parts;
    if (CommonFunction::getTokenMBString(classPath, parts, '/') != 3) {
        return MEDIA_NONE;
    }
    if (parts[2] == "設計") {
        return MEDIA_DESIGN;
    }
    if (parts[2] == "工事") {
        return MEDIA_CONSTRUCTION;
    }
    if (parts[2] == "基準外") {
        return MEDIA_NONSTANDARD;
    }
    return MEDIA_NONE;
}
