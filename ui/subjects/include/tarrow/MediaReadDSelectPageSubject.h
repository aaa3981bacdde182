// Page 8, the drawing-check settings: the CAD-definition master (113, the page master: the
// catalogue of work kinds and the checker's settings key of each guideline) and the CAD-setting
// master (114: the chosen responsible parties and work kinds), both of the guideline in force.
// The choices change the loaded master; 1050 saves it when a work kind and a responsible party
// are chosen. The request gets "責任主体:<n>" with the party's setting and "対象工種:<code>" for
// every chosen work kind.
#pragma once

#include <tarrow/MediaReadCheckPageBaseSubject.h>

#include <string>

class IMaster;

class MediaReadDSelectPageSubject : public MediaReadCheckPageBaseSubject {
public:
    explicit MediaReadDSelectPageSubject(unsigned int productID);
    ~MediaReadDSelectPageSubject() override;

    bool getData(Properties* properties) override;
    // The master path of a number for the guideline in force: its class's common master file of
    // group 2; empty when the guideline names none.
    std::string getMasterPath(unsigned int kind) override;

    IMaster* getSettingMaster() const { return m_pSettingMaster; }
    void setSettingMaster(IMaster* master) { m_pSettingMaster = master; }

protected:
    SubjectFilter* createFilter() override;

private:
    IMaster* m_pSettingMaster = nullptr;
};

class MediaReadDSelectPageSubjectFilter : public MediaReadCheckPageBaseSubjectFilter {
public:
    explicit MediaReadDSelectPageSubjectFilter(Subject* subject);
    ~MediaReadDSelectPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
    // The page base's activation, then both masters again.
    bool onSetActive(CommandParameter* parameter) override;
    bool initialize() override;

    // Command::SaveDrawingSetting: saves the setting master when isSelected, else warns (true).
    virtual bool onSave(CommandParameter* parameter);
    // Loads (or keeps) the masters 114 and 113 of the guideline in force.
    virtual bool initData();
    virtual bool onAllSelect(CommandParameter* parameter);
    virtual bool clearSelDrawingKind(CommandParameter* parameter);
    virtual bool appendSelDrawingKind(CommandParameter* parameter);
    virtual bool onSurvey(CommandParameter* parameter);
    virtual bool onDesign(CommandParameter* parameter);
    virtual bool onConstruction(CommandParameter* parameter);
    virtual bool onMaintenance(CommandParameter* parameter);
    virtual bool setRespSubject(CommandParameter* parameter, unsigned int party);
    // A work kind and a responsible party with a setting other than 0.
    virtual bool isSelected();
};
