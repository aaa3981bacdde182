#include <brume/ManagerAccess.h>
#include "RoleFields.h"

#include <garnox/ObjectManager.h>
#include <garnox/RorozCascadeFile.h>
#include <garnox/RorozNumbers.h>

#include <algorithm>
#include <string>

namespace {
unsigned int objectsOf(const std::list<unsigned int>& ids, std::list<IRoroz*>& out) {
    out.clear();
    if (ids.empty()) {
        return 0;
    }
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    for (unsigned int id : ids) {
        out.push_back(objects.getIRoroz(id));
    }
    return static_cast<unsigned int>(out.size());
}

IRoroz* firstOf(const std::list<unsigned int>& ids) {
    if (ids.empty()) {
        return nullptr;
    }
    return brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(ids.front());
}

bool appendOnce(std::list<unsigned int>& ids, IRoroz* file) {
    if (file == nullptr) {
        return false;
    }
    const unsigned int id = file->getID();
    if (std::find(ids.begin(), ids.end(), id) != ids.end()) {
        return false;
    }
    ids.push_back(id);
    return true;
}
}  // namespace

RorozCascadeFile::RorozCascadeFile(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozCascadeFile::RorozCascadeFile(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozCascadeFile::RorozCascadeFile(const RorozCascadeFile& other) = default;

RorozCascadeFile& RorozCascadeFile::operator=(const RorozCascadeFile& other) = default;

RorozCascadeFile::~RorozCascadeFile() = default;

unsigned int RorozCascadeFile::getHigherFiles(std::list<IRoroz*>& out) {
    return objectsOf(m_higher, out);
}

unsigned int RorozCascadeFile::getLowerFiles(std::list<IRoroz*>& out) {
    return objectsOf(m_lower, out);
}

IRoroz* RorozCascadeFile::getHigherFile() {
    return firstOf(m_higher);
}

IRoroz* RorozCascadeFile::getLowerFile() {
    return firstOf(m_lower);
}

unsigned int RorozCascadeFile::getHigherFilesCount() {
    return static_cast<unsigned int>(m_higher.size());
}

unsigned int RorozCascadeFile::getLowerFilesCount() {
    return static_cast<unsigned int>(m_lower.size());
}

bool RorozCascadeFile::appendHigherFile(IRoroz* file) {
    return appendOnce(m_higher, file);
}

bool RorozCascadeFile::appendLowerFile(IRoroz* file) {
    return appendOnce(m_lower, file);
}

bool RorozCascadeFile::writeFields(garnox::FieldSink& sink) {
    for (unsigned int id : m_higher) {
        sink.field("Higher", std::to_string(id));
    }
    for (unsigned int id : m_lower) {
        sink.field("Lower", std::to_string(id));
    }
    return true;
}

bool RorozCascadeFile::deserialize(void* node) {
    garnox::readFields(*static_cast<Xcs270XmlNode*>(node), [&](const std::string& name, const std::string& text) {
        if (name == "Higher") {
            m_higher.push_back(garnox::readID(text));
        } else if (name == "Lower") {
            m_lower.push_back(garnox::readID(text));
        }
    });
    return true;
}
