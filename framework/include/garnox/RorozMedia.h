// Role bit 16: a medium of the delivery, holding its medium number (saved as "MediaNum").
#pragma once

#include <garnox/IRorozCoreRole.h>

class RorozMedia : public IRorozCoreRole {
public:
    RorozMedia(ROROZ_TYPE type, IRoroz* core);
    explicit RorozMedia(ROROZ_TYPE type);
    RorozMedia(const RorozMedia& other);
    RorozMedia& operator=(const RorozMedia& other);
    ~RorozMedia() override;

    bool writeFields(garnox::FieldSink& sink) override;
    bool deserialize(void* node) override;

    virtual unsigned int getMediaNum();
    virtual void setMediaNum(unsigned int number);

private:
    unsigned int m_mediaNum;
};
