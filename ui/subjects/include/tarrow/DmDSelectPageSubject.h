// The model of page 10, where the ordering documents begin: the drawing management file of a
// folder (or the folder itself when it holds none) or an intermediate work file, the folder of
// the chosen file and the file Next accepted (the check file, which becomes the sheet's target).
// Its reset also forgets the wizard's shared guideline choice. Collected on Command::DmCollectPageData: "ImagePath",
// "SpecClass", "SpecKey", "DmSpecClass", "DmSpecKey", "DmCtrlName" and "DmFlagExist" for a
// folder; "DmTNXName" and the Dm work area's own values for an intermediate work file.
// Messages: "有効なフォルダを選択してください。", "有効な中間ファイルを選択してください。",
// "指定されたフォルダにINDEXファイルが存在しません。".
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <string>

class DmDSelectPageSubject : public MediaReadPageBaseSubject {
public:
    enum CHECK_TARGET { CHECK_FOLDER = 0, CHECK_TNX = 1 };

    explicit DmDSelectPageSubject(unsigned int productID);
    ~DmDSelectPageSubject() override;

    // Folder mode, nothing chosen, no guideline chosen; true.
    virtual bool initData();
    bool getData(Properties* properties) override;
    unsigned int pageNumber() const override;
    // The work area (manager 7) holds a completed reading; false when asking it throws.
    // BrumeException without the work area.
    bool isMediaRead();

    CHECK_TARGET getCheckTarget() const { return m_checkTarget; }
    void setCheckTarget(CHECK_TARGET target) { m_checkTarget = target; }
    const std::string& getFileName() const { return m_fileName; }
    void setFileName(const std::string& path) { m_fileName = path; }
    const std::string& getCheckDir() const { return m_checkDir; }
    void setCheckDir(const std::string& path) { m_checkDir = path; }
    // The chosen drawing file: its folder becomes the check folder, the path the file name.
    void setDrawingFile(const std::string& path);

protected:
    SubjectFilter* createFilter() override;

private:
    CHECK_TARGET m_checkTarget = CHECK_FOLDER;
    std::string m_fileName;
    std::string m_checkDir;
};

class DmDSelectPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit DmDSelectPageSubjectFilter(Subject* subject);
    ~DmDSelectPageSubjectFilter() override;

    // Next, Back, Cancel, activation of page 10, reset (Command::DmPagesReset) and collection
    // (Command::DmCollectPageData); false for any other command.
    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;
    bool initUpdate() override;
    // The chosen file accepted as the check file, or the refusal told.
    bool onNext(CommandParameter* parameter) override;
    bool getData(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
    // The first file matching `path` (wildcards allowed): `found` is its folder joined with the
    // name. Nothing found: the INDEX message when `show`, false.
    virtual bool isExistFile(const std::string& path, std::string& found, bool show);

private:
    DmDSelectPageSubject* page();
};
