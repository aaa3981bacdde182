// Manager 16: owns the ordering-documents objects, apart from the delivered data's objects
// (manager 2). It makes the ordering-documents XML data role (bit 32) with the section of the
// structure-master record set last, and the cancelled-drawing role (bit 0x100000).
// Messages: "IRorozオブジェクトの生成に失敗しました。" (error), "マスタファイルに不備があります。"
// (warning 400: a role bit without a role class).
#pragma once

#include <garnox/ObjectManager.h>

#include <brume/MasterData.h>

class DmObjectManager : public ObjectManager {
public:
    explicit DmObjectManager(MANAGER_TYPE type);
    ~DmObjectManager() override;

    // The "schemaID" of the record set last, whatever the RorozID; 0 without a record.
    unsigned int getSchemaTypeByRorozID(unsigned int rorozID) override;
    // The structure-master record of the kind of object about to be created.
    virtual void setMasterData(MasterData data);

protected:
    IRoroz* createRole(IRoroz* core, ROROZ_TYPE type) override;
    IRoroz* createSchemaRole(IRoroz* core, ROROZ_TYPE type) override;
    // Null when the record's data cannot be laid out; the role is then dropped from the core.
    IRoroz* createXmlDataRole(IRoroz* core, ROROZ_TYPE type) override;

private:
    MasterData m_masterData;
};
