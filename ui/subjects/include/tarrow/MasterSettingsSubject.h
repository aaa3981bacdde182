// The model both guideline-master settings dialogs share (extensions, management items): the key
// of the guideline version shown (the class path, "/", the guideline and "/", the version); the
// masters changed since the last Apply, each once; whether the masters are still the shipped
// ones; whether a reading has completed (then nothing is edited); the work definitions and the
// guideline settings the dialogs' trees are filled from.
#pragma once

#include <tarrow/Edition.h>

#include <fennix/Subject.h>

#include <memory>
#include <string>
#include <vector>

class IMaster;
class SpecOperator;
class WorkdefMasterOperator;

class MasterSettingsSubject : public Subject {
public:
    explicit MasterSettingsSubject(unsigned int productID);
    ~MasterSettingsSubject() override;

    virtual void setCurrentKey(const std::string& key) { m_currentKey = key; }
    virtual const std::string& getCurrentKey() const { return m_currentKey; }

    // False when the master is listed already.
    virtual bool addChangedMaster(IMaster* master);
    virtual void removeChangedMaster(IMaster* master);
    const std::vector<IMaster*>& getChangedMasters() const { return m_changed; }
    // Writes every listed master; one that cannot be written is logged with its path and stays
    // listed, and its path goes into `failed`. False when one failed.
    virtual bool saveChangedMasters(std::vector<std::string>& failed);

    // Null when the product has no work definitions.
    virtual WorkdefMasterOperator* getWorkdefOperator() { return m_workdef.get(); }
    // Made when first asked for (it reads the product's guideline settings).
    virtual SpecOperator* getSpecOperator();
    virtual bool isMasterDefault() const { return m_masterDefault; }
    virtual void setMasterDefault(bool shipped) { m_masterDefault = shipped; }
    virtual bool isReadOnly() const { return m_readOnly; }
    virtual void setReadOnly(bool readOnly) { m_readOnly = readOnly; }
    // Whether the dialog only shows the settings: after a reading, in the general edition. The
    // client edition's settings stay editable after a reading, and OK and Apply store them for
    // the next reading.
    bool isViewOnly() const { return !tarrow::kClientEdition && isReadOnly(); }

protected:
    // One listed master written to its file; an exception counts as not written.
    virtual bool writeMaster(IMaster* master);

private:
    std::string m_currentKey;
    std::vector<IMaster*> m_changed;
    bool m_masterDefault = false;
    bool m_readOnly = false;
    std::unique_ptr<WorkdefMasterOperator> m_workdef;
    std::unique_ptr<SpecOperator> m_spec;
};
