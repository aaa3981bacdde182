#include <tarrow/DmImageReceivers.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/ResourceHandleGuard.h>

#include "CDmImageReadDlg.h"

#include <moldo/DmImageOperator.h>

#include <brume/ManagerAccess.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/ProgressCounter.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/ThreadManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <mfc/winapp.h>
#include <win32/path.h>
#include <win32/shellapi.h>

#include <exception>
#include <memory>
#include <string>
#include <vector>

namespace {

const char kUnexpected[] = "予期せぬエラーが発生しました。";
const char kReplaceQuestion[] =
    "発注図書作成先[%s]には既に発注図書があります(%s)。\n今ある発注図書を削除して、新しく作成する発注図書で置き換えますか？";

// The pages' data (Command::DmCollectPageData) into `pageData`; false when no page could give it.
bool collectPageData(unsigned int product, Properties* pageData) {
    auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::DmCollectPageData, 0});
    bag->setParameter("PropParameter", new TParameter<Properties*>(pageData));
    return runDefaultCommand(product, Command::DmCollectPageData, bag);
}

// The three guideline records; FennixException without "SpecInfo", false with fewer than three.
bool guidelines(CommandParameter* parameter, SPEC_INFO* (&specs)[3]) {
    getTParameter<SPEC_INFO*>(parameter, "SpecInfo");
    CommandParameter::PARAMETER_LIST* list = parameter->getParameter("SpecInfo");
    if (list == nullptr || list->size() < 3) return false;
    size_t i = 0;
    for (Parameter* entry : *list) {
        if (i == 3) break;
        auto* spec = dynamic_cast<TParameter<SPEC_INFO*>*>(entry);
        if (spec == nullptr || spec->getValue() == nullptr) return false;
        specs[i++] = spec->getValue();
    }
    return true;
}

// One run of the job behind the progress dialog (0 reading, 1 making): the dialog's end, or -1
// when the worker could not start. Returns only once the worker has ended.
int runJob(int create, SPEC_INFO* (&specs)[3], Properties* pageData) {
    ThreadManager& threads = brume::activeManager<ThreadManager>(MANAGER_THREAD);
    auto* job = new DmImageOperator(specs[0], specs[1], specs[2], pageData);
    CDmImageReadDlg dialog(create, job, nullptr);
    DmImageThread* worker = nullptr;
    try {
        // the worker owns the job from here on
        worker = new DmImageThread(job, create != 0 ? &DmImageOperator::createImage : &DmImageOperator::readImage,
                                   &dialog, &CDmImageReadDlg::onProgress, true);
    } catch (...) {
        delete job;
        throw;
    }
    dialog.setThread(worker);
    threads.slim();
    threads.setThread(worker);
    int result = IDCANCEL;
    {
        tarrow::ResourceHandleGuard resources;
        result = static_cast<int>(dialog.DoModal());
    }
    // nothing of the job reaches the dialog any more; the job, the page data and the guideline
    // records stay valid until the worker has ended
    worker->abandon();
    threads.waitThread(worker, INFINITE);
    if (create == 0) {
        // the work area must not keep a job the worker deletes
        DmWorkAreaManager& workArea = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
        if (workArea.getParent() == job) workArea.setParent(nullptr);
    }
    return dialog.startFailed() ? -1 : result;
}

void unexpected(const char* what) {
    CommonFunction::errorLogging(std::string(kUnexpected) + " " + what);
    AfxMessageBox(kUnexpected, MB_ICONWARNING);
}

}  // namespace

DmImageReadReceiver::DmImageReadReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

DmImageReadReceiver::~DmImageReadReceiver() = default;

bool DmImageReadReceiver::action() {
    const unsigned int product = getProductID();
    // the Dm work area takes the record over once the reading has started
    auto pageData = std::make_unique<Properties>();
    if (!collectPageData(product, pageData.get())) return false;
    try {
        SPEC_INFO* specs[3] = {};
        if (!guidelines(m_pParameter, specs)) return false;
        const int result = runJob(0, specs, pageData.release());
        if (result == -1) {
            unexpected("発注図書の読込みを開始できませんでした。");
            return false;
        }
        return result == IDOK;
    } catch (const std::exception& error) {
        unexpected(error.what());
        return false;
    }
}

DmImageCreateReceiver::DmImageCreateReceiver(MacroMement* mement, CommandParameter* parameter)
    : Reciver(mement, parameter) {}

DmImageCreateReceiver::~DmImageCreateReceiver() = default;

bool DmImageCreateReceiver::action() {
    const unsigned int product = getProductID();
    m_pageData = std::make_unique<Properties>();
    if (!collectPageData(product, m_pageData.get())) return false;
    const std::string destination =
        m_pageData->isExistPropety("DmCreatePath") ? m_pageData->getProperty("DmCreatePath").toString() : std::string();
    // a medium made before is replaced only when the person says so, and then whole
    const std::vector<std::string> there = DmImageOperator::mediumFolders(destination);
    if (!there.empty()) {
        std::string names;
        for (const std::string& name : there) names += (names.empty() ? "" : ", ") + name;
        const std::string question = formatString(kReplaceQuestion, rz::diskSpelling(destination).c_str(), names.c_str());
        if (AfxMessageBox(question.c_str(), MB_YESNO | MB_ICONWARNING | MB_DEFBUTTON2) != IDYES) return false;
        m_pageData->setProperty("DmReplaceMedium", MasterItem(std::string("1")));
    }
    try {
        SPEC_INFO* specs[3] = {};
        if (!guidelines(m_pParameter, specs)) return false;
        const int result = runJob(1, specs, m_pageData.get());
        if (result == -1) {
            unexpected("発注図書の作成を開始できませんでした。");
            return false;
        }
        if (result != IDOK) return false;
        ShellExecute(nullptr, "explore", destination.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
        return true;
    } catch (const std::exception& error) {
        unexpected(error.what());
        return false;
    }
}
