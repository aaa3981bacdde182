#include <garnox/IRoroz.h>

#include <quenta/XmlStreamWriter.h>

#include <atomic>

namespace {
std::atomic<uint64_t> g_keyChanges{0};
}  // namespace

IRoroz::IRoroz(ROROZ_TYPE type) : m_type(type), m_id(0) {}

IRoroz::IRoroz(const IRoroz& other) = default;

IRoroz& IRoroz::operator=(const IRoroz& other) = default;

IRoroz::~IRoroz() {
    // the nodes that referred to it lose their object
    if (RefCountTemplate::getRefCount() != 0) {
        ++g_keyChanges;
    }
}

uint64_t IRoroz::getKeyChangeCount() {
    return g_keyChanges.load();
}

void IRoroz::noteNameChange(const std::string& from, const std::string& to) {
    // an object in no tree yet changes no key
    if (RefCountTemplate::getRefCount() != 0 && from != to) {
        ++g_keyChanges;
    }
}

void IRoroz::setID(unsigned int id) {
    m_id = id;
}

unsigned int IRoroz::getID() {
    return m_id;
}

ROROZ_TYPE IRoroz::getType() {
    return m_type;
}

void IRoroz::setType(ROROZ_TYPE type) {
    // roles beside these two (medium, inspection …) come to every registered file and key nothing
    const unsigned int keyRoles = ROLE_FOLDER | ROLE_REALFILE;
    if (RefCountTemplate::getRefCount() != 0 &&
        (type.productID != m_type.productID || type.rorozID != m_type.rorozID ||
         ((type.roleType ^ m_type.roleType) & keyRoles) != 0)) {
        ++g_keyChanges;
    }
    m_type = type;
}

bool IRoroz::streamSerialize(XmlStreamWriter& out) {
    Xcs270XmlNode parts = out.partRoot();
    const bool saved = serialize(&parts);
    // written at once, before anything streamed after it
    return out.writeParts() && saved;
}

IRorozCoreRole* IRoroz::fieldForm() {
    return nullptr;
}
