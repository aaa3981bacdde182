// The two long runs of the ordering-documents wizard: reading the chosen drawings into the
// ordering-documents model (Command::DmImageRead) and making the ordering documents in the chosen folder
// (Command::DmImageCreate, which then opens that folder with "explore"). Each takes the active, creation and
// index guidelines under "SpecInfo" (three entries), collects the pages' data (Command::DmCollectPageData), runs the
// job on a DmImageThread behind the modal progress dialog and returns only after the worker has
// ended. A folder that holds a medium already (DISK folders) is written into only after
// "発注図書作成先[%s]には既に発注図書があります(%s)。…置き換えますか？" is answered Yes. False when the
// data cannot be collected, the person keeps the medium there, the run failed or was cancelled,
// or anything went wrong ("予期せぬエラーが発生しました。", logged at 300).
#pragma once

#include <tarrow/ThreadImpl.h>

#include <fennix/Reciver.h>

#include <memory>

class CDmImageReadDlg;
class DmImageOperator;
class Properties;
class ProgressCounter;

typedef ThreadImpl<DmImageOperator, CDmImageReadDlg, ProgressCounter> DmImageThread;

class DmImageReadReceiver : public Reciver {
public:
    DmImageReadReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DmImageReadReceiver() override;
    bool action() override;
};

class DmImageCreateReceiver : public Reciver {
public:
    DmImageCreateReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DmImageCreateReceiver() override;
    bool action() override;

private:
    std::unique_ptr<Properties> m_pageData;
};
