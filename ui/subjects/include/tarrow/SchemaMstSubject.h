// The management-item settings dialog's model: the schema masters shown since the dialog opened,
// by key (the class path, "/", the guideline and "/", the version), over what both settings
// dialogs' models hold.
#pragma once

#include <tarrow/MasterSettingsSubject.h>

#include <map>
#include <memory>
#include <string>

class SchemaMaster;

class SchemaMstSubject : public MasterSettingsSubject {
public:
    explicit SchemaMstSubject(unsigned int productID);
    ~SchemaMstSubject() override;

    // The key's master, or null.
    virtual SchemaMaster* getSchemaMaster();
    // Taken over under the current key; the master it replaces is deleted and leaves the changed list.
    virtual void setSchemaMaster(SchemaMaster* master);
    // The element of the item record named `item` set to the value; nothing without a master or item.
    virtual bool setElementValue(const std::string& item, const std::string& element, const std::string& value);

protected:
    SubjectFilter* createFilter() override;
    // A schema master writes its own file.
    bool writeMaster(IMaster* master) override;

private:
    std::map<std::string, std::unique_ptr<SchemaMaster>> m_masters;
};
