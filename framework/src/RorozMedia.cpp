#include "RoleFields.h"

#include <garnox/RorozMedia.h>

#include <cstdlib>
#include <string>

RorozMedia::RorozMedia(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core), m_mediaNum(0) {}

RorozMedia::RorozMedia(ROROZ_TYPE type) : IRorozCoreRole(type), m_mediaNum(0) {}

RorozMedia::RorozMedia(const RorozMedia& other) = default;

RorozMedia& RorozMedia::operator=(const RorozMedia& other) = default;

RorozMedia::~RorozMedia() = default;

unsigned int RorozMedia::getMediaNum() { return m_mediaNum; }

void RorozMedia::setMediaNum(unsigned int number) { m_mediaNum = number; }

bool RorozMedia::writeFields(garnox::FieldSink& sink) {
    // Written as a signed number, as the stored files have it.
    sink.field("MediaNum", std::to_string(static_cast<int>(m_mediaNum)));
    return true;
}

bool RorozMedia::deserialize(void* node) {
    garnox::readFields(*static_cast<Xcs270XmlNode*>(node), [&](const std::string& name, const std::string& text) {
        if (name == "MediaNum") {
            m_mediaNum = static_cast<unsigned int>(std::atoi(text.c_str()));
        }
    });
    return true;
}
