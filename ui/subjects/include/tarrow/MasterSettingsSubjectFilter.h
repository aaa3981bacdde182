// What the filters of both guideline-master settings dialogs share: the start (work definitions
// read, the master state loaded, read-only after a completed reading), Apply (the changed masters
// written, then the master state; one warning naming each master that could not be written), the
// shown master copied back from its shipped file, and the dialog's records in the common master
// ("マスタの状態", "幅", "高さ" under the dialog's caption).
#pragma once

#include <fennix/SubjectFilter.h>

#include <brume/MasterData.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

class CommonMasterOperator;
class IMaster;
class MasterSettingsSubject;

class MasterSettingsSubjectFilter : public SubjectFilter {
public:
    // `caption`: the dialog's caption, the target of its common-master records and the title of
    // its messages; it outlives the filter.
    MasterSettingsSubjectFilter(Subject* subject, const char* caption);
    ~MasterSettingsSubjectFilter() override;

    bool isInclude(CommandParameter* parameter) override;
    // False when the work definitions cannot be read.
    bool initUpdate() override;
    // Writes the changed masters (then what afterMastersSaved adds) and the master state; false,
    // after one warning naming them, when a master could not be written (it stays listed).
    virtual bool onApply(CommandParameter* parameter);
    // The "幅" and "高さ" records; false when the common master cannot be read (or, saving,
    // has no such records or cannot be written).
    virtual bool loadDialogSize(int& width, int& height);
    virtual bool saveDialogSize();
    virtual bool loadMasterState();
    virtual bool saveMasterState();
    // The shown master's file overwritten by its shipped copy; false (with a message naming the
    // shipped file) when that fails, or (logged) when the file is not below the master folder.
    virtual bool restoreMasterFile(std::string& path);

protected:
    // The master "初期設定に戻す" restores; null when none is shown.
    virtual IMaster* shownMaster() = 0;
    // What Apply writes besides the changed masters.
    virtual void afterMastersSaved() {}
    MasterSettingsSubject* settings();
    // A message box under the dialog's caption.
    void tell(const std::string& message, unsigned int icon) const;
    static const char* const kLoadFailed;  // "マスタファイルのロードに失敗しました。\n"

private:
    // The dialog's records in the common master, read through `common` (null, and no records,
    // when the master cannot be opened so).
    std::vector<MasterData> dialogRecords(bool editable, std::unique_ptr<CommonMasterOperator>& common);
    // `use` on the model and the "マスタの状態" record; false without either, else its answer.
    bool withMasterState(bool editable,
                         const std::function<bool(MasterSettingsSubject& model, MasterData& state)>& use);

    const char* m_caption;
};
