// The management-item settings dialog's model: the schema masters shown since the dialog opened,
// by key (the class path, "/", the guideline and "/", the version); the masters changed since the
// last Apply, each once; whether the masters are still the shipped ones; and whether a reading
// has completed (then nothing is edited).
#pragma once

#include <fennix/Subject.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class SchemaMaster;
class SpecOperator;
class WorkdefMasterOperator;

class SchemaMstSubject : public Subject {
public:
    explicit SchemaMstSubject(unsigned int productID);
    ~SchemaMstSubject() override;

    virtual void setCurrentKey(const std::string& key) { m_currentKey = key; }
    virtual const std::string& getCurrentKey() const { return m_currentKey; }
    // The key's master, or null.
    virtual SchemaMaster* getSchemaMaster();
    // Taken over under the current key; the master it replaces is deleted and leaves the changed list.
    virtual void setSchemaMaster(SchemaMaster* master);
    // The element of the item record named `item` set to the value; nothing without a master or item.
    virtual bool setElementValue(const std::string& item, const std::string& element, const std::string& value);

    // False when the master is listed already.
    virtual bool addChangedMaster(SchemaMaster* master);
    virtual void removeChangedMaster(SchemaMaster* master);
    const std::vector<SchemaMaster*>& getChangedMasters() const { return m_changed; }
    // Writes every listed master; one that cannot be written is logged with its path and stays
    // listed, and its path goes into `failed`. False when one failed.
    virtual bool saveChangedMasters(std::vector<std::string>& failed);

    virtual WorkdefMasterOperator* getWorkdefOperator() { return m_workdef.get(); }
    virtual SpecOperator* getSpecOperator();
    virtual bool isMasterDefault() const { return m_masterDefault; }
    virtual void setMasterDefault(bool shipped) { m_masterDefault = shipped; }
    virtual bool isReadOnly() const { return m_readOnly; }
    virtual void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

protected:
    SubjectFilter* createFilter() override;

private:
    std::string m_currentKey;
    std::map<std::string, std::unique_ptr<SchemaMaster>> m_masters;
    std::vector<SchemaMaster*> m_changed;
    bool m_masterDefault = false;
    bool m_readOnly = false;
    std::unique_ptr<WorkdefMasterOperator> m_workdef;
    std::unique_ptr<SpecOperator> m_spec;
};
