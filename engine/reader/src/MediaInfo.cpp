#include <moldo/MediaInfo.h>

MediaInfo::MediaInfo() : mediaNum(0) {}

MediaInfo::MediaInfo(const MediaInfo& other) = default;

MediaInfo& MediaInfo::operator=(const MediaInfo& other) = default;

MediaInfo::~MediaInfo() = default;
