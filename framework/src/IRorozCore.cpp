/*
 * Keeps an object's role objects in a list of role bit and pointer, sorted by bit. The roleType
 * mask in its type says which roles the object claims, while the list says which of them have an
 * object; addRole and eraseRole change both, and setRole fills in a bit already claimed. Writing
 * goes through the mask from bit 0 to bit 31 and makes one "Role" element per set bit, in an XML
 * node or directly on a stream. Reading takes a bit from each child element, has the object
 * manager add it to the mask, then lets that role read its own fields.
 */
#include <brume/ManagerAccess.h>
#include "RoleFields.h"

#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRorozCore.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/XmlStreamWriter.h>

#include <algorithm>
#include <string>

namespace {
const char* const kSerializeFailed = "オブジェクトのシリアライズに失敗しました。";
const char* const kDeserializeFailed = "オブジェクトのデシリアライズに失敗しました。";
}  // namespace

IRorozCore::IRorozCore(ROROZ_TYPE type) : IRoroz(type) {
    setName("default");
}

// Roles are deleted while this object's members are still alive, so a role's destructor can still
// reach its core.
IRorozCore::~IRorozCore() {
    free();
}

std::string& IRorozCore::getName() {
    return m_name;
}

void IRorozCore::setName(const std::string& name) {
    // Must come before the assignment: noteNameChange compares the old name with the new one, and
    // afterwards both would be equal and no key change would be counted.
    noteNameChange(m_name, name);
    m_name = name;
}

void IRorozCore::setLock(bool lock) {
    m_lock = lock;
}

bool IRorozCore::isLock() {
    return m_lock;
}

// Gives the first entry whose bit is not below the wanted one, so a caller must check for end()
// and compare the bit. With entries for 1 and 4, asking for 2 gives the entry of 4, which is also
// where 2 would be inserted.
IRorozCore::RoleList::iterator IRorozCore::findRole(unsigned int bit) {
    return std::lower_bound(m_roles.begin(), m_roles.end(), bit,
                            [](const RoleList::value_type& entry, unsigned int wanted) { return entry.first < wanted; });
}

void IRorozCore::putRole(unsigned int bit, IRoroz* role) {
    auto at = findRole(bit);
    if (at != m_roles.end() && at->first == bit) {
        at->second = role;
    } else {
        // Inserting at the place found keeps the list sorted, which the binary search in findRole
        // depends on.
        m_roles.emplace(at, bit, role);
    }
}

NodeIterator IRorozCore::getTreeIterator() {
    return brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY).getNodeIterator(getTreeMainRef());
}

// Claims the role's bit, then stores the object: mask 5 and a role of bit 8 give mask 13. The list
// takes ownership, as free and eraseRole delete what it holds, so the role has to come from new.
IRoroz& IRorozCore::addRole(IRoroz* role) {
    const unsigned int bit = role->getType().roleType;
    ROROZ_TYPE type = getType();
    type.roleType |= bit;
    // The mask is changed through setType so that gaining a folder or real-file role counts as a
    // key change.
    setType(type);
    putRole(bit, role);
    if (auto* coreRole = dynamic_cast<IRorozCoreRole*>(role)) {
        // A role built without a core throws on its forwarded calls until this pointer is set.
        coreRole->m_core = this;
    }
    return *role;
}

// Accepts a role only if its bit is already in the mask, and otherwise throws with the list
// unchanged. It leaves the role's core pointer alone, since the role constructor that calls it has
// set that already.
IRoroz& IRorozCore::setRole(IRoroz* role) {
    const unsigned int bit = role->getType().roleType;
    if ((getType().roleType & bit) == 0) {
        throw GarnoxException();
    }
    putRole(bit, role);
    return *role;
}

// Throws for a bit without an object instead of returning null; serialize relies on this to leave
// such a "Role" element empty.
IRoroz& IRorozCore::getRole(unsigned int bit) {
    auto found = findRole(bit);
    if (found == m_roles.end() || found->first != bit) {
        throw GarnoxException();
    }
    return *found->second;
}

// True only when the bit is both claimed in the mask and backed by an entry in the list.
bool IRorozCore::hasRole(unsigned int bit) {
    if ((getType().roleType & bit) == 0) {
        return false;
    }
    auto found = findRole(bit);
    return found != m_roles.end() && found->first == bit;
}

std::string IRorozCore::getImageName() {
    throw GarnoxException("この関数は実装されていません。");
}

void IRorozCore::setImageName(std::string) {
    throw GarnoxException("この関数は実装されていません。");
}

void IRorozCore::eraseRole(unsigned int bit) {
    auto found = findRole(bit);
    if (found != m_roles.end() && found->first == bit) {
        IRoroz* role = found->second;
        // The entry goes before the object, so nothing that runs in the role's destructor can find
        // a half-destroyed role here.
        m_roles.erase(found);
        delete role;
    }
    ROROZ_TYPE type = getType();
    // The bit is cleared even if no object was stored for it.
    type.roleType &= ~bit;
    setType(type);
}

void IRorozCore::free() {
    RoleList roles;
    // Swapping first leaves m_roles empty while the destructors run, and makes a second call
    // harmless. The mask keeps its bits.
    roles.swap(m_roles);
    for (auto& entry : roles) {
        delete entry.second;
    }
}

// The node must point to the Xcs270XmlNode that receives the "File" element. That element is
// attached before the roles are written, so a false return leaves a partly filled one in the
// parent.
bool IRorozCore::serialize(void* node) {
    Xcs270XmlNode& parent = *static_cast<Xcs270XmlNode*>(node);
    Xcs270XmlDocument document = parent.getOwner();
    Xcs270XmlNode file = document.createElement("File");
    parent.appendChild(file);
    file.setAttribute("id", std::to_string(getID()));
    file.setAttribute("name", getName());
    file.setAttribute("rorozId", std::to_string(getType().rorozID));

    const unsigned int roles = getType().roleType;
    for (unsigned int i = 0; i < 32; ++i) {
        // A mask of 5 gives two "Role" elements, with the ids 1 and 4.
        const unsigned int bit = 1u << i;
        if ((roles & bit) == 0) {
            continue;
        }
        Xcs270XmlNode roleElement = document.createElement("Role");
        file.appendChild(roleElement);
        roleElement.setAttribute("id", std::to_string(bit));
        try {
            if (!getRole(bit).serialize(&roleElement)) {
                CommonFunction::errorLogging(kSerializeFailed);
                return false;
            }
        } catch (const GarnoxException&) {
            // a bit without a role object: its "Role" element stays empty
        } catch (...) {
            CommonFunction::errorLogging(kSerializeFailed);
            return false;
        }
    }
    return true;
}

namespace {
// A role's fields written into its "Role" element on the stream.
class StreamedFields : public garnox::FieldSink {
public:
    explicit StreamedFields(XmlStreamWriter& out) : m_out(out) {}
    void field(const std::string& name, const std::string& value) override {
        // The write stands before the && so that later fields are still attempted after a failed
        // one, while m_ok stays false once any has failed.
        m_ok = m_out.textElement(name, value) && m_ok;
    }
    bool ok() const { return m_ok; }

private:
    XmlStreamWriter& m_out;
    bool m_ok = true;
};
}  // namespace

bool IRorozCore::streamSerialize(XmlStreamWriter& out) {
    // Checked before anything is written, because an opened element cannot be taken back. One role
    // without a field form sends the whole object through the node-based path.
    for (const auto& entry : m_roles) {
        if (entry.second->fieldForm() == nullptr) {
            return IRoroz::streamSerialize(out);
        }
    }
    if (!out.openElement("File", {{"id", std::to_string(getID())},
                                  {"name", getName()},
                                  {"rorozId", std::to_string(getType().rorozID)}})) {
        return false;
    }
    const unsigned int roles = getType().roleType;
    for (unsigned int i = 0; i < 32; ++i) {
        const unsigned int bit = 1u << i;
        if ((roles & bit) == 0) {
            continue;
        }
        if (!out.openElement("Role", {{"id", std::to_string(bit)}})) {
            return false;
        }
        auto found = findRole(bit);
        // a bit without a role object: its "Role" element stays empty
        if (found != m_roles.end() && found->first == bit) {
            StreamedFields fields(out);
            bool written = false;
            try {
                written = found->second->fieldForm()->writeFields(fields);
            } catch (const GarnoxException&) {
                written = true;  // as serialize: the fields written so far stay
            } catch (...) {
                written = false;
            }
            // A role may report success although the stream refused one of its fields, so both
            // results count.
            if (!written || !fields.ok()) {
                CommonFunction::errorLogging(kSerializeFailed);
                return false;
            }
        }
        if (!out.closeElement("Role")) {
            return false;
        }
    }
    return out.closeElement("File");
}

// Sets the id and name first, then adds roles to those the object already has. On a false return,
// what was read up to then stays in the object.
bool IRorozCore::deserialize(void* node) {
    Xcs270XmlNode& file = *static_cast<Xcs270XmlNode*>(node);
    setID(garnox::readID(file.getAttribute("id")));
    setName(file.getAttribute("name"));

    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    for (Xcs270XmlNode child = file.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        // Text between the elements, such as line breaks, also appears as child nodes and has no
        // attributes to read.
        if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) {
            continue;
        }
        const unsigned int bit = garnox::readID(child.getAttribute("id"));
        try {
            // The mask is read anew for each child so that roles add up: from an empty mask,
            // children 1 and 4 ask for 1, then 5. The role object must exist before its fields can
            // be read, hence the hasRole test after this call.
            objects.changeRoles(this, getType().roleType | bit);
            if (hasRole(bit) && !getRole(bit).deserialize(&child)) {
                CommonFunction::errorLogging(kDeserializeFailed);
                return false;
            }
        } catch (const GarnoxException&) {
            // this role cannot be read: the others still can
        } catch (...) {
            CommonFunction::errorLogging(kDeserializeFailed);
            return false;
        }
    }
    return true;
}
