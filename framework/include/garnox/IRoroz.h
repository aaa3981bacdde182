// A delivery object as every library sees it: one folder, file, management record or relation
// of a delivery, with its name, object id, kind (ROROZ_TYPE), roles and tree references. The
// object manager owns the objects; tree nodes only refer to them.
#pragma once

#include <garnox/NodeIterator.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RefCountTemplate.h>

#include <cstdint>
#include <string>

class IRorozCoreRole;
class XmlStreamWriter;

class IRoroz : public RefCountTemplate {
public:
    ~IRoroz() override;

    // The walk of the object's main tree node and everything below it.
    virtual NodeIterator getTreeIterator() = 0;
    virtual IRoroz& addRole(IRoroz* role) = 0;
    // The role object registered under exactly `bit`; GarnoxException when there is none.
    virtual IRoroz& getRole(unsigned int bit) = 0;
    virtual bool hasRole(unsigned int bit) = 0;
    // The name and the lock are the core's: a role answers them from its core.
    virtual std::string& getName() = 0;
    virtual void setName(const std::string& name) = 0;
    virtual std::string getImageName() = 0;
    virtual void setImageName(std::string name) = 0;
    virtual void setLock(bool lock) = 0;
    virtual bool isLock() = 0;
    virtual void setID(unsigned int id);
    virtual unsigned int getID();
    virtual ROROZ_TYPE getType();
    virtual void eraseRole(unsigned int bit) = 0;
    // Writes or reads the object's "File" element (an Xcs270XmlNode*).
    virtual bool serialize(void* node) = 0;
    virtual bool deserialize(void* node) = 0;
    // Writes the same "File" element to a stream that is open where it belongs. By default it is
    // built with serialize in the stream's part document, then written.
    virtual bool streamSerialize(XmlStreamWriter& out);
    // The object as a role whose "Role" element holds text fields only, which its writeFields
    // writes (see IRorozCoreRole); null for anything else.
    virtual IRorozCoreRole* fieldForm();

    // Moves whenever an object that a tree node refers to is renamed, changes kind, gains or loses
    // the folder or real-file role, or is deleted: what indexes over the trees key on besides the
    // trees' shape. A change through the reference that getName returns is not seen.
    static uint64_t getKeyChangeCount();

protected:
    explicit IRoroz(ROROZ_TYPE type);
    IRoroz(const IRoroz& other);
    IRoroz& operator=(const IRoroz& other);

    virtual IRoroz& setRole(IRoroz* role) = 0;
    virtual void setType(ROROZ_TYPE type);
    // Counts a change of the name as a change of a key, when a tree node refers to the object.
    void noteNameChange(const std::string& from, const std::string& to);

private:
    // Roles register themselves in their core; the object manager sets roles and kinds.
    friend class IRorozCoreRole;
    friend class ObjectManager;

    ROROZ_TYPE m_type;
    unsigned int m_id;
};
