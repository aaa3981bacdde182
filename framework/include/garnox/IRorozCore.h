// The core of a delivery object: it carries the object's name, id and kind and owns one role
// object per role bit. It also writes and reads the object frame: a "File" element with
// "id", "name" and "rorozId" and one "Role" element per role bit, filled by the role itself.
// Messages: "オブジェクトのシリアライズに失敗しました。", "オブジェクトのデシリアライズに失敗しました。".
#pragma once

#include <garnox/IRoroz.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class IRorozCore : public IRoroz {
public:
    explicit IRorozCore(ROROZ_TYPE type);
    ~IRorozCore() override;

    IRorozCore(const IRorozCore&) = delete;
    IRorozCore& operator=(const IRorozCore&) = delete;

    // BrumeException when there is no hierarchy manager.
    NodeIterator getTreeIterator() override;
    IRoroz& addRole(IRoroz* role) override;
    IRoroz& getRole(unsigned int bit) override;
    bool hasRole(unsigned int bit) override;
    std::string& getName() override;
    void setName(const std::string& name) override;
    void setLock(bool lock) override;
    bool isLock() override;
    std::string getImageName() override;
    void setImageName(std::string name) override;
    // Deletes the role object of `bit` and clears the bit, with or without a role object.
    void eraseRole(unsigned int bit) override;
    bool serialize(void* node) override;
    // The same frame written to the stream as it goes, when every role has the field form;
    // otherwise built as serialize builds it.
    bool streamSerialize(XmlStreamWriter& out) override;
    bool deserialize(void* node) override;
    // Deletes every role object; the role bits stay.
    virtual void free();

protected:
    IRoroz& setRole(IRoroz* role) override;

private:
    // By role bit, ascending: an object has a few roles, and a pair each costs less than a node
    // of a map, thousands of times over in a large delivery.
    typedef std::vector<std::pair<unsigned int, IRoroz*>> RoleList;

    RoleList::iterator findRole(unsigned int bit);
    void putRole(unsigned int bit, IRoroz* role);

    RoleList m_roles;
    std::string m_name;
    bool m_lock = false;
};
