/*
 * Lets a role stand in for the object it belongs to: name, id, lock, tree references and role
 * lookups are passed to the core, so the roles of one object share its state. The type remains the
 * role's own, since its roleType is the bit the core files it under. A role built without a core
 * gets one from IRorozCore::addRole, and until then the forwarded calls throw.
 */
#include "RoleFields.h"

#include <garnox/GarnoxException.h>
#include <garnox/IRorozCoreRole.h>

IRorozCoreRole::IRorozCoreRole(ROROZ_TYPE type, IRoroz* core) : IRoroz(type), m_core(core) {
    if (core != nullptr) {
        // Throws if the core does not claim this role's bit, and then no role is constructed.
        core->setRole(this);
    }
}

IRorozCoreRole::IRorozCoreRole(ROROZ_TYPE type) : IRoroz(type), m_core(nullptr) {}

// A copy points to the same core but is not entered in the core's list, which still holds the
// original.
IRorozCoreRole::IRorozCoreRole(const IRorozCoreRole& other) = default;

IRorozCoreRole& IRorozCoreRole::operator=(const IRorozCoreRole& other) = default;

IRorozCoreRole::~IRorozCoreRole() = default;

IRoroz& IRorozCoreRole::core() const {
    if (m_core == nullptr) {
        throw GarnoxException();
    }
    return *m_core;
}

IRoroz* IRorozCoreRole::getCore() const {
    return m_core;
}

bool IRorozCoreRole::addRef(TreeNode* node) {
    return core().addRef(node);
}

bool IRorozCoreRole::removeRef(TreeNode* node) {
    return core().removeRef(node);
}

TreeNode* IRorozCoreRole::getTreeMainRef() {
    return core().getTreeMainRef();
}

unsigned int IRorozCoreRole::getRefCount() {
    return core().getRefCount();
}

NodeIterator IRorozCoreRole::getTreeIterator() {
    return core().getTreeIterator();
}

IRoroz& IRorozCoreRole::addRole(IRoroz* role) {
    return core().addRole(role);
}

IRoroz& IRorozCoreRole::getRole(unsigned int bit) {
    return core().getRole(bit);
}

bool IRorozCoreRole::hasRole(unsigned int bit) {
    return core().hasRole(bit);
}

std::string& IRorozCoreRole::getName() {
    return core().getName();
}

void IRorozCoreRole::setName(const std::string& name) {
    core().setName(name);
}

std::string IRorozCoreRole::getImageName() {
    return core().getImageName();
}

void IRorozCoreRole::setImageName(std::string name) {
    core().setImageName(name);
}

void IRorozCoreRole::setLock(bool lock) {
    core().setLock(lock);
}

bool IRorozCoreRole::isLock() {
    return core().isLock();
}

void IRorozCoreRole::setID(unsigned int id) {
    core().setID(id);
}

unsigned int IRorozCoreRole::getID() {
    return core().getID();
}

void IRorozCoreRole::eraseRole(unsigned int bit) {
    // If the bit is this role's own, the core deletes this object here, so no member may be
    // touched afterwards.
    core().eraseRole(bit);
}

bool IRorozCoreRole::serialize(void* node) {
    garnox::ElementFields fields(*static_cast<Xcs270XmlNode*>(node));
    return writeFields(fields);
}

IRorozCoreRole* IRorozCoreRole::fieldForm() {
    // Being non-null is what lets IRorozCore::streamSerialize write this role without building
    // nodes.
    return this;
}

// Serves both serialize and the stream, so one override covers both outputs. This default leaves
// the "Role" element empty.
bool IRorozCoreRole::writeFields(garnox::FieldSink&) {
    return true;
}

bool IRorozCoreRole::deserialize(void*) {
    return true;
}

IRoroz& IRorozCoreRole::setRole(IRoroz*) {
    throw GarnoxException();
}
