// The extension settings dialog's model: the masters of every guideline shown since the dialog
// opened, by key (the class path, "/", the guideline and "/", the version): the extension and
// structure masters of an ordinary guideline, the survey class master (with the cached table
// the grid shows) of a survey guideline; the masters changed since the last Apply, each once; the
// application master with the list of known extensions; whether the masters are still the
// shipped ones; and whether a reading has completed (then nothing is edited).
#pragma once

#include <fennix/Subject.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class IMaster;
class SpecOperator;
class SurveyClassOperator;
class WorkdefMasterOperator;

class ExtSettingSubject : public Subject {
public:
    // BrumeException naming the file when the application master cannot be loaded.
    explicit ExtSettingSubject(unsigned int productID);
    ~ExtSettingSubject() override;

    virtual void setCurrentKey(const std::string& key) { m_currentKey = key; }
    virtual const std::string& getCurrentKey() const { return m_currentKey; }

    // Both masters of the key's pair (taken over; an earlier pair of the key is deleted unless it
    // is given again).
    virtual void setMasterPair(IMaster* first, IMaster* second);
    virtual IMaster* getFirstMaster();
    virtual IMaster* getSecondMaster();
    virtual void setCurrentMaster(IMaster* master);
    virtual IMaster* getCurrentMaster();
    virtual void setCurrentOperator(SurveyClassOperator* table);
    virtual SurveyClassOperator* getCurrentOperator();
    // Deletes the key's cached survey table.
    virtual void dropCurrentOperator();

    // The key's extension master with the extension and note (a folder kind without a record is
    // left alone); the master is listed as changed. False without a master.
    virtual bool appendFolderExt(unsigned int rorozID, const std::string& ext, const std::string& note);
    virtual bool removeFolderExt(unsigned int rorozID, const std::string& ext);
    virtual bool hasFolderExt(unsigned int rorozID);
    virtual bool appendSurveyExt(const std::string& className, const std::string& parentPath, const std::string& ext,
                                 const std::string& note);
    virtual bool removeSurveyExt(const std::string& className, const std::string& parentPath, const std::string& ext);
    virtual bool hasSurveyExt(const std::string& className, const std::string& parentPath);

    // False when the master is listed already.
    virtual bool addChangedMaster(IMaster* master);
    virtual void removeChangedMaster(IMaster* master);
    const std::vector<IMaster*>& getChangedMasters() const { return m_changed; }
    // Writes every listed master; one that cannot be written is logged with its path and stays
    // listed, and its path goes into `failed`. False when one failed.
    virtual bool saveChangedMasters(std::vector<std::string>& failed);
    virtual bool saveApplicationMaster();

    virtual IMaster* getApplicationMaster() { return m_appMaster.get(); }
    virtual WorkdefMasterOperator* getWorkdefOperator() { return m_workdef.get(); }
    // Made when first asked for (it reads the product's guideline settings).
    virtual SpecOperator* getSpecOperator();

    // 3: folders of an ordinary guideline, rows by folder kind; 5: classes of a survey guideline.
    virtual int getEditKind() const { return m_editKind; }
    virtual void setEditKind(int kind) { m_editKind = kind; }
    virtual void setListSelection(int index, const std::string& text) {
        m_listIndex = index;
        m_listText = text;
    }
    virtual int getListIndex() const { return m_listIndex; }
    virtual const std::string& getListText() const { return m_listText; }
    virtual bool isMasterDefault() const { return m_masterDefault; }
    virtual void setMasterDefault(bool shipped) { m_masterDefault = shipped; }
    virtual bool isReadOnly() const { return m_readOnly; }
    virtual void setReadOnly(bool readOnly) { m_readOnly = readOnly; }

    // Deletes the key's extension master (or survey class master with its table), taking it off
    // the changed list; the key keeps its structure master.
    virtual void dropFirstMaster();
    virtual void dropCurrentMaster();

protected:
    SubjectFilter* createFilter() override;

private:
    struct Pair {
        std::unique_ptr<IMaster> first;
        std::unique_ptr<IMaster> second;
    };
    std::string m_currentKey;
    std::map<std::string, Pair> m_pairs;
    std::map<std::string, std::unique_ptr<IMaster>> m_surveyMasters;
    std::map<std::string, std::unique_ptr<SurveyClassOperator>> m_tables;
    std::vector<IMaster*> m_changed;
    int m_editKind = 3;
    int m_listIndex = 0;
    std::string m_listText;
    bool m_masterDefault = false;
    bool m_readOnly = false;
    std::unique_ptr<IMaster> m_appMaster;
    std::unique_ptr<WorkdefMasterOperator> m_workdef;
    std::unique_ptr<SpecOperator> m_spec;
};
