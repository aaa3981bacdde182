// Base of every role class: a role object answers everything common to the whole delivery
// object (name, id, references, roles) from its core; only its kind (its own single role bit)
// is its own. A role made with a core registers itself there.
#pragma once

#include <garnox/FieldSink.h>
#include <garnox/IRoroz.h>

class IRorozCoreRole : public IRoroz {
public:
    // Registers the role in `core`; when the core refuses, the exception reaches the caller.
    IRorozCoreRole(ROROZ_TYPE type, IRoroz* core);
    explicit IRorozCoreRole(ROROZ_TYPE type);
    IRorozCoreRole(const IRorozCoreRole& other);
    IRorozCoreRole& operator=(const IRorozCoreRole& other);
    ~IRorozCoreRole() override;

    // Forwarded to the core; GarnoxException for a role without a core.
    bool addRef(TreeNode* node) override;
    bool removeRef(TreeNode* node) override;
    TreeNode* getTreeMainRef() override;
    unsigned int getRefCount() override;
    NodeIterator getTreeIterator() override;
    IRoroz& addRole(IRoroz* role) override;
    IRoroz& getRole(unsigned int bit) override;
    bool hasRole(unsigned int bit) override;
    std::string& getName() override;
    void setName(const std::string& name) override;
    std::string getImageName() override;
    void setImageName(std::string name) override;
    void setLock(bool lock) override;
    bool isLock() override;
    void setID(unsigned int id) override;
    unsigned int getID() override;
    void eraseRole(unsigned int bit) override;
    // The role's "Role" element: the fields that writeFields gives, each an element holding its
    // text. Final, so that the streamed save (which calls writeFields) writes what this writes.
    bool serialize(void* node) final;
    IRorozCoreRole* fieldForm() override;
    // The role's fields in order; a role without fields writes nothing. False stops the save.
    virtual bool writeFields(garnox::FieldSink& sink);
    // A role without fields reads nothing.
    bool deserialize(void* node) override;

    IRoroz* getCore() const;

protected:
    // A role holds no roles: GarnoxException.
    IRoroz& setRole(IRoroz* role) override;

private:
    friend class IRorozCore;

    IRoroz& core() const;

    IRoroz* m_core;
};
