#include <brume/ManagerAccess.h>
#include "RoleFields.h"

#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>

#include <algorithm>
#include <string>

RorozRelate::RorozRelate(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozRelate::RorozRelate(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozRelate::RorozRelate(const RorozRelate& other) = default;

RorozRelate& RorozRelate::operator=(const RorozRelate& other) = default;

RorozRelate::~RorozRelate() = default;

bool RorozRelate::addRelate(IRoroz* object) {
    return insertBeforeRelate(object, nullptr);
}

bool RorozRelate::insertBeforeRelate(IRoroz* object, IRoroz* before) {
    if (object == nullptr) {
        return false;
    }
    auto place = m_ids.end();
    if (before != nullptr) {
        place = std::find(m_ids.begin(), m_ids.end(), before->getID());
    }
    m_ids.insert(place, object->getID());
    return true;
}

bool RorozRelate::removeRelate(IRoroz* object) {
    if (!isRelate(object)) {
        return false;
    }
    m_ids.erase(std::find(m_ids.begin(), m_ids.end(), object->getID()));
    return true;
}

bool RorozRelate::isRelate(IRoroz* object) {
    return object != nullptr && std::find(m_ids.begin(), m_ids.end(), object->getID()) != m_ids.end();
}

std::list<IRoroz*>& RorozRelate::getRelateList() {
    m_result.clear();
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    for (unsigned int id : m_ids) {
        m_result.push_back(objects.getIRoroz(id));
    }
    return m_result;
}

unsigned int RorozRelate::getRelateCount() {
    return static_cast<unsigned int>(m_ids.size());
}

unsigned int RorozRelate::getRelateByRorozID(unsigned int rorozID, std::list<IRoroz*>& out) {
    out.clear();
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    for (unsigned int id : m_ids) {
        IRoroz* object = objects.getIRoroz(id);
        if (object != nullptr && object->getType().rorozID == rorozID) {
            out.push_back(object);
        }
    }
    return static_cast<unsigned int>(out.size());
}

bool RorozRelate::writeFields(garnox::FieldSink& sink) {
    for (unsigned int id : m_ids) {
        sink.field("RelateId", std::to_string(id));
    }
    return true;
}

bool RorozRelate::deserialize(void* node) {
    garnox::readFields(*static_cast<Xcs270XmlNode*>(node), [&](const std::string& name, const std::string& text) {
        if (name == "RelateId") {
            m_ids.push_back(garnox::readID(text));
        }
    });
    return true;
}
