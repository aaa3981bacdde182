// Manager 2: owns every delivery object of the work area. It makes an object's core and role
// objects from a ROROZ_TYPE, hands out object ids (unique within the product's work area),
// finds objects by id, changes their roles and keeps objects taken out of use until they are
// brought back or deleted. Messages: "IRorozオブジェクトの生成に失敗しました。" (error),
// "マスタファイルに不備があります。" (warning 400: a role bit without a role class).
#pragma once

#include <garnox/ROROZ_TYPE.h>

#include <brume/RorozManager.h>

#include <map>

class IRoroz;

class ObjectManager : public RorozManager {
public:
    explicit ObjectManager(MANAGER_TYPE type);
    ~ObjectManager() override;

    ObjectManager(const ObjectManager&) = delete;
    ObjectManager& operator=(const ObjectManager&) = delete;

    // Deletes every object and restarts the numbering.
    void reInitialize() override;
    // The live object of the id (0: the next free id), else the removed one brought back, else
    // a new object of `type`; null when making it fails.
    virtual IRoroz* create(ROROZ_TYPE type, unsigned int id);
    // Takes the object out of use; it is kept (with its roles and tree nodes) under its id.
    virtual void remove(IRoroz* object);
    virtual void removeAll();
    virtual unsigned int getSchemaTypeByRorozID(unsigned int rorozID);
    // Makes the object's role set `roles`: roles it loses are deleted, roles it gains are made.
    virtual void changeRoles(IRoroz* object, unsigned int roles);
    // Deletes a removed object; false only when deleting it fails.
    virtual bool removeInstance(unsigned int id);

    IRoroz* getIRoroz(unsigned int id);

protected:
    virtual void setRoles(IRoroz* object);
    virtual IRoroz* createRole(IRoroz* core, ROROZ_TYPE type);
    virtual IRoroz* createSchemaRole(IRoroz* core, ROROZ_TYPE type);
    virtual IRoroz* createXmlDataRole(IRoroz* core, ROROZ_TYPE type);
    virtual void deleteObject(IRoroz* object);
    virtual IRoroz* getRemoveIRoroz(unsigned int id);

    // 0 gives the highest id plus one; a larger id becomes the highest.
    unsigned int getObjID(unsigned int id);

    // For derived managers, which are not friends of IRoroz.
    static IRoroz& setRoleOf(IRoroz* object, IRoroz* role);
    static void setTypeOf(IRoroz* object, ROROZ_TYPE type);

private:
    typedef std::map<unsigned int, IRoroz*> ObjectTable;

    static void deleteAll(ObjectTable& table);

    unsigned int m_lastID;
    ObjectTable m_objects;
    ObjectTable m_removed;
};
