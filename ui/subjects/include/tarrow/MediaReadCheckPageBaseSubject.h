// What the check-settings pages (data checks, PDF check settings, drawing checks) share: each
// edits one master of the common master manager, its page master, which the manager owns; the
// page's observers start once its dialog exists (initObserverUpdate), not when the subject
// starts; and Cancel on such a page never closes the wizard: after a question it returns to the
// design page.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

class IMaster;

class MediaReadCheckPageBaseSubject : public MediaReadPageBaseSubject {
public:
    ~MediaReadCheckPageBaseSubject() override;

    // Makes the filter and starts it; the observers are not started here. False without an
    // observer, or when the filter fails to start (the filter is then dropped).
    bool initUpdate() override;
    // Starts the observers; true when every one did.
    virtual bool initObserverUpdate();

    IMaster* getMaster() const { return m_pMaster; }
    void setMaster(IMaster* master) { m_pMaster = master; }

protected:
    explicit MediaReadCheckPageBaseSubject(unsigned int productID);

private:
    IMaster* m_pMaster = nullptr;
};

class MediaReadCheckPageBaseSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit MediaReadCheckPageBaseSubjectFilter(Subject* subject);
    ~MediaReadCheckPageBaseSubjectFilter() override;

    // "データチェックの設定を中止します。よろしいですか？": the sheet stays open either way; Yes
    // shows the design page (sheet index 1).
    bool onCancel(CommandParameter* parameter) override;
    // Reached through Command::PageInitialize; true.
    virtual bool initialize();

protected:
    // The page master of the number for the guideline in force: a master of the manager loaded
    // from another file is replaced, the same file is loaded once. A guideline naming no file is
    // logged and leaves the page without a master (true); a file that does not load gives false.
    bool initData(unsigned int masterNo);
};
