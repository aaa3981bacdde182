// Role bit 65536: the inspection state of an object: whether it was inspected, whether red-pen
// notes exist for it, and a label (saved as "Inspection", "RedInfo" and "LabelInfo").
#pragma once

#include <garnox/IRorozCoreRole.h>

#include <string>

class RorozInspectionInfo : public IRorozCoreRole {
public:
    RorozInspectionInfo(ROROZ_TYPE type, IRoroz* core);
    explicit RorozInspectionInfo(ROROZ_TYPE type);
    RorozInspectionInfo(const RorozInspectionInfo& other);
    RorozInspectionInfo& operator=(const RorozInspectionInfo& other);
    ~RorozInspectionInfo() override;

    bool writeFields(garnox::FieldSink& sink) override;
    // A label read back has each pair of line feeds turned into a carriage return and a line feed.
    bool deserialize(void* node) override;

    bool isInspectionFlag() const;
    void setInspectionFlag(bool flag);
    bool isExistRedInfo() const;
    void setExistRedInfo(bool flag);
    std::string getLabelInfo() const;
    void setLabelInfo(std::string label);

private:
    bool m_inspection;
    bool m_redInfo;
    std::string m_label;
};
