#include "RoleFields.h"

#include <garnox/RorozInspectionInfo.h>

#include <brume/StringUtil.h>

#include <cstdlib>
#include <utility>

RorozInspectionInfo::RorozInspectionInfo(ROROZ_TYPE type, IRoroz* core)
    : IRorozCoreRole(type, core), m_inspection(false), m_redInfo(false) {}

RorozInspectionInfo::RorozInspectionInfo(ROROZ_TYPE type)
    : IRorozCoreRole(type), m_inspection(false), m_redInfo(false) {}

RorozInspectionInfo::RorozInspectionInfo(const RorozInspectionInfo& other) = default;

RorozInspectionInfo& RorozInspectionInfo::operator=(const RorozInspectionInfo& other) = default;

RorozInspectionInfo::~RorozInspectionInfo() = default;

bool RorozInspectionInfo::isInspectionFlag() const { return m_inspection; }
void RorozInspectionInfo::setInspectionFlag(bool flag) { m_inspection = flag; }
bool RorozInspectionInfo::isExistRedInfo() const { return m_redInfo; }
void RorozInspectionInfo::setExistRedInfo(bool flag) { m_redInfo = flag; }
std::string RorozInspectionInfo::getLabelInfo() const { return m_label; }
void RorozInspectionInfo::setLabelInfo(std::string label) { m_label = std::move(label); }

bool RorozInspectionInfo::writeFields(garnox::FieldSink& sink) {
    sink.field("Inspection", m_inspection ? "1" : "0");
    sink.field("RedInfo", m_redInfo ? "1" : "0");
    sink.field("LabelInfo", m_label);
    return true;
}

bool RorozInspectionInfo::deserialize(void* node) {
    garnox::readFields(*static_cast<Xcs270XmlNode*>(node), [&](const std::string& name, const std::string& text) {
        if (name == "Inspection") {
            m_inspection = std::atoi(text.c_str()) != 0;
        } else if (name == "RedInfo") {
            m_redInfo = std::atoi(text.c_str()) != 0;
        } else if (name == "LabelInfo") {
            m_label = replaceAll(text, "\n\n", "\r\n");
        }
    });
    return true;
}
