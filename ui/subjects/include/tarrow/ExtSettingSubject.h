// The extension settings dialog's model: the masters of every guideline shown since the dialog
// opened, by key (the class path, "/", the guideline and "/", the version): the extension and
// structure masters of an ordinary guideline, the survey class master (with the cached table
// the grid shows) of a survey guideline; the application master with the list of known
// extensions; over what both settings dialogs' models hold.
#pragma once

#include <tarrow/MasterSettingsSubject.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

class IMaster;
class SurveyClassOperator;

class ExtSettingSubject : public MasterSettingsSubject {
public:
    // BrumeException naming the file when the application master cannot be loaded.
    explicit ExtSettingSubject(unsigned int productID);
    ~ExtSettingSubject() override;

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

    virtual bool saveApplicationMaster();

    virtual IMaster* getApplicationMaster() { return m_appMaster.get(); }

    // 3: folders of an ordinary guideline, rows by folder kind; 5: classes of a survey guideline.
    virtual int getEditKind() const { return m_editKind; }
    virtual void setEditKind(int kind) { m_editKind = kind; }
    virtual void setListSelection(int index, const std::string& text) {
        m_listIndex = index;
        m_listText = text;
    }
    virtual int getListIndex() const { return m_listIndex; }
    virtual const std::string& getListText() const { return m_listText; }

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
    std::map<std::string, Pair> m_pairs;
    std::map<std::string, std::unique_ptr<IMaster>> m_surveyMasters;
    std::map<std::string, std::unique_ptr<SurveyClassOperator>> m_tables;
    int m_editKind = 3;
    int m_listIndex = 0;
    std::string m_listText;
    std::unique_ptr<IMaster> m_appMaster;
};
