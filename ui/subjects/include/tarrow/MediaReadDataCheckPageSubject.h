// Page 5, the data checks: the check-list master (111) as the page master, the explanation of
// the selected check, and the reading request's "CheckID:%u" for every checker a record switches
// ("データ" 1 or 3: "1", anything else "0"; a later record for the same checker wins). A click
// in the tree changes the loaded master only; 1038 saves it.
#pragma once

#include <tarrow/MediaReadCheckPageBaseSubject.h>

#include <string>

class MediaReadDataCheckPageSubject : public MediaReadCheckPageBaseSubject {
public:
    explicit MediaReadDataCheckPageSubject(unsigned int productID);
    ~MediaReadDataCheckPageSubject() override;

    std::string getExplain() const { return m_explain; }
    void setExplain(std::string text) { m_explain = std::move(text); }

    // False when the check-list master cannot be had.
    bool getData(Properties* properties) override;

protected:
    SubjectFilter* createFilter() override;

private:
    std::string m_explain;
};

class MediaReadDataCheckPageSubjectFilter : public MediaReadCheckPageBaseSubjectFilter {
public:
    explicit MediaReadDataCheckPageSubjectFilter(Subject* subject);
    ~MediaReadDataCheckPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    // Both load the check-list master of the guideline in force.
    bool initUpdate() override;
    bool initialize() override;

    // Command::SaveCheckSetting: writes the master file; false without a master.
    virtual bool onSave(CommandParameter* parameter);
    virtual bool initData();
    // Command::CheckItemSelected: the explanation of the check "GeneralUlong" (empty for 0).
    virtual bool onSelChanged(CommandParameter* parameter);
    // Command::CheckItemClicked: "データ" of the check "GeneralUlong" := "GeneralUint".
    virtual bool onClick(CommandParameter* parameter);
};
