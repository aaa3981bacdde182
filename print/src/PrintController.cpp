#include "PrintFlow.h"

#include <inkra/FindOwnerFile.h>
#include <inkra/PrintController.h>
#include <inkra/PrintDialogs.h>
#include <inkra/PrinterSingle.h>
#include <inkra/ThumbPrinter.h>

#include <tarrow/Command.h>
#include <tarrow/PreviewPanes.h>
#include <tarrow/TarrowExtension.h>
#include <CXTQReferView.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <fennix/COMMAND_TYPE.h>
#include <fennix/FennixException.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SpecdefMasterOperator.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/WorkdefMasterOperator.h>
#include <moldo/RoleAccess.h>

#include <mfc/cmdui.h>
#include <mfc/gdi.h>
#include <mfc/printinfo.h>
#include <mfc/view.h>
#include <mfc/winapp.h>
#include <mfc/wnd.h>

#include <win32/clipboard.h>
#include <win32/path.h>
#include <win32/resource.h>
#include <win32/printer.h>
#include <win32/window.h>

#include <functional>
#include <memory>
#include <string>

namespace {

using inkra::DialogPrinterBlocks;
using inkra::PrinterRestore;
using inkra::ResourceScope;
using inkra::mainWindow;
using inkra::parentWindow;

constexpr unsigned int kPreviewClose = 0xE300;
constexpr unsigned int kPreviewPrint = 0xE304;

constexpr unsigned int kSingleMode = inkra::kClientEdition ? 2 : 0;

const std::vector<uint32_t>& idList(CommandParameter* parameter, const char* key, size_t index) {
    CommandParameter::PARAMETER_LIST* list = parameter->getParameter(key);
    if (list == nullptr || list->size() <= index) throw FennixException(FennixException::NO_PARAMETER);
    auto at = list->begin();
    std::advance(at, index);
    auto* value = dynamic_cast<TParameter<const std::vector<uint32_t>*>*>(*at);
    if (value == nullptr || value->getValue() == nullptr) throw FennixException();
    return *value->getValue();
}

}  // namespace

int PrintController::OnUpdateCmdUI(CCmdUI* cmdUI) {
    // the views offer 印刷 while a printing extension takes their requests
    if (cmdUI == nullptr) return 0;
    if (cmdUI->m_nID != Command::PrintFileList && cmdUI->m_nID != Command::PrintPreviewedFile) return 0;
    cmdUI->Enable(TRUE);
    return 1;
}

int PrintController::OnCommand(unsigned int commandID, void* data) {
    switch (commandID) {
    case Command::PrintPage: return printPage(data) ? 1 : 0;
    case Command::PrintFileList: return printFileList(data) ? 1 : 0;
    case Command::PrintPreviewedFile: return printPreviewedItem(data) ? 1 : 0;
    case Command::PrintEnded: return endPrinting() ? 1 : 0;
    case kPreviewClose: return previewClosed() ? 1 : 0;
    case kPreviewPrint: return previewPrint() ? 1 : 0;
    case Command::PrintCheckResult: return printCheckResult(data) ? 1 : 0;
    default: return 0;
    }
}

bool PrintController::installDialogPrinter(PrintDialogBase& dialog) {
    CWinApp* app = AfxGetApp();
    if (app == nullptr) return false;
    PRINTDLG current{};
    if (app->GetPrinterDeviceDefaults(&current)) {
        // one owner for each block: the copies are the controller's until they are handed back
        if (m_hSavedDevNames != nullptr) GlobalFree(m_hSavedDevNames);
        if (m_hSavedDevMode != nullptr) GlobalFree(m_hSavedDevMode);
        m_hSavedDevNames = rz::print::copyBlock(current.hDevNames);
        m_hSavedDevMode = rz::print::copyBlock(current.hDevMode);
    }
    HGLOBAL names = rz::print::copyBlock(dialog.m_pd.hDevNames);
    HGLOBAL mode = rz::print::copyBlock(dialog.m_pd.hDevMode);
    if (dialog.m_pd.hDevNames != nullptr) GlobalFree(dialog.m_pd.hDevNames);
    if (dialog.m_pd.hDevMode != nullptr) GlobalFree(dialog.m_pd.hDevMode);
    dialog.m_pd.hDevNames = dialog.m_pd.hDevMode = nullptr;
    if (names != nullptr) app->SelectPrinter(names, mode, TRUE);
    return true;
}

bool PrintController::restorePrinter() {
    try {
        CWinApp* app = AfxGetApp();
        if (app == nullptr || m_hSavedDevNames == nullptr) return true;
        app->SelectPrinter(m_hSavedDevNames, m_hSavedDevMode, TRUE);
        m_hSavedDevNames = m_hSavedDevMode = nullptr;
        return true;
    } catch (...) {
        return false;
    }
}

void PrintController::announcePageCount(unsigned int pages) {
    CWnd* main = mainWindow();
    if (main == nullptr) return;
    CommandParameter parameter(COMMAND_TYPE{m_productID, Command::PrintPageCount, 0});
    parameter.setParameter("GeneralUint", new TParameter<unsigned int>(pages));
    main->SendMessage(WM_USER, Command::PrintPageCount, reinterpret_cast<LPARAM>(&parameter));
}

void PrintController::startPrintJob(PrintDialogBase& dialog, CWnd* view) {
    if (view == nullptr) return;
    const bool preview = dialog.m_nResult == 2;
    const LRESULT answer = view->SendMessage(WM_COMMAND, preview ? ID_FILE_PRINT_PREVIEW : ID_FILE_PRINT, 0);
    if (preview && answer != 0) TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_PRINT_PREVIEW;
}

unsigned int PrintController::listRowsPerPage(unsigned int count, HGLOBAL devMode) {
    if (count == 0 || devMode == nullptr) return 0;
    auto* mode = static_cast<DEVMODEA*>(GlobalLock(devMode));
    if (mode == nullptr) return 0;
    const int length = mode->dmOrientation == DMORIENT_PORTRAIT ? mode->dmPaperLength : mode->dmPaperWidth;
    GlobalUnlock(devMode);
    if (length <= 0) return 0;
    const int rows = (length - 350) / 45 - 1;
    return rows > 0 ? unsigned(rows) : 0;
}

unsigned int PrintController::pageCount(unsigned int items, unsigned int rows) {
    if (items == 0 || rows == 0) return 0;
    return (items + rows - 1) / rows;
}

bool PrintController::printFileList(void* data) {
    auto* parameter = static_cast<CommandParameter*>(data);
    const unsigned int kind = getTParameter<unsigned int>(parameter, "GeneralUint")->getValue();
    const std::vector<uint32_t> all = idList(parameter, "ObjectIDList", 0);
    const std::vector<uint32_t> selected = idList(parameter, "ObjectIDList", 1);
    CWnd* view = getTParameter<CWnd*>(parameter, "CWnd")->getValue();
    if (kind == 1) {
        const WORD range = selected.empty() ? 1 : 2;
        printFileRows(view, selected, all, range);
        return true;
    }
    if (kind == 2) {
        m_pThumbPrinter->clearItems();
        printThumbnails(view, all);
        return true;
    }
    return false;
}


bool PrintController::printPreviewedItem(void* data) {
    auto* parameter = static_cast<CommandParameter*>(data);
    CWnd* view = getTParameter<CWnd*>(parameter, "CWnd")->getValue();
    if (auto* preview = dynamic_cast<Preview*>(view)) {
        if (preview->getModify()) {
            ResourceScope resources;
            AfxMessageBox("｢朱書き保存｣が行なわれていないため、保存前の朱書き部分は印刷に反映されません。",
                          MB_ICONINFORMATION);
        }
    }
    const unsigned int id = getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue();
    const std::vector<uint32_t> one{id};
    return printItems(view, one, one, OPTION_NO_SELECTION, 1);
}

bool PrintController::printItems(CWnd* view, const std::vector<uint32_t>& selected, const std::vector<uint32_t>& all,
                                 DWORD options, WORD range) {
    m_nPrintMode = kSingleMode;
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    ResourceScope resources;
    if (selected.empty()) options |= OPTION_NO_SELECTION;
    const std::unique_ptr<PrintDialogLayout> shown = singleItemDialog(options, range);
    PrintDialogLayout& dialog = *shown;
    DialogPrinterBlocks blocks{dialog};
    if (dialog.DoModal() != IDOK) return true;
    INKRA_SINGLE_PRINTER* single = singleItemPrinter();
    single->setAttrState(dialog.m_bAttrState);
    single->setRedState(dialog.m_bRedState);
    single->setFusenState(dialog.m_bFusenState);
    PrinterRestore restore([this] { restorePrinter(); });
    installDialogPrinter(dialog);
    restore.arm();
    const std::vector<uint32_t>* chosen = dialog.m_nRange == 1 ? &all : dialog.m_nRange == 2 ? &selected : nullptr;
    if (chosen == nullptr) {
        CommonFunction::errorLogging("予期せぬエラーが発生しました。");
        return false;
    }
    for (uint32_t id : *chosen) {
        IRoroz* object = objects.getIRoroz(id);
        if (object == nullptr) {
            CommonFunction::errorLogging("ObjectIDが不正です。");
            return false;
        }
        long pages = 0;
        if (object->hasRole(ROLE_PAPERFILE)) {
            pages = 1;
        } else {
            IRoroz* owner = object->hasRole(ROLE_REALFILE) ? object : findOwnerFile(object);
            auto* file = getRole<RorozRealFile>(owner, ROLE_REALFILE);
            if (file == nullptr) break;
            pages = file->getMaxPage();
        }
        // a file without a readable page still prints one: its icon and its lines
        if (pages < 1) pages = 1;
        single->addItem(id);
        // a management file's HTML page takes the pages its layout on the chosen printer needs
        if (single->item().m_nKind == 2) {
            CDC printer;
            if (CWinApp* app = AfxGetApp(); app != nullptr && printer.Attach(app->CreatePrinterDC())) {
                pages = single->pageCountOn(&printer);
                printer.DeleteDC();
            }
        }
        announcePageCount(unsigned(pages));
        startPrintJob(dialog, view);
        if (dialog.m_nResult == 2) {
            // only the first item is previewed; the dialog's printer serves the preview
            restore.dismiss();
            return true;
        }
    }
    return true;
}

bool PrintController::printThumbnails(CWnd* view, const std::vector<uint32_t>& all) {
    m_nPrintMode = 1;
    auto* refer = dynamic_cast<CXTQReferView*>(view);
    const WORD range = refer != nullptr && refer->GetSelectedCount() != 0 ? 2 : 1;
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    ResourceScope resources;
    CPrintDialogEx dialog(FALSE, parentWindow(), OPTION_LAYOUT | OPTION_NO_PAGES, range, 1);
    DialogPrinterBlocks blocks{dialog};
    bool detail = false;
    IRoroz* first = all.empty() ? nullptr : objects.getIRoroz(all.front());
    if (inkra::kClientEdition) {
        if (first != nullptr) {
            detail = isSpecControlItem(first);
            dialog.m_bShowOutputOption = true;
        }
    } else {
        detail = first != nullptr && isSpecControlItem(first);
        dialog.m_bShowOutputOption = detail;
    }
    if (dialog.DoModal() != IDOK) return true;
    PrinterRestore restore([this] { restorePrinter(); });
    // a layout of no columns or rows prints nothing
    if (dialog.m_nLayoutColumns < 1 || dialog.m_nLayoutRows < 1) return false;
    m_pThumbPrinter->m_bRelationLayout = detail;
    m_pThumbPrinter->setAttrState(dialog.m_bAttrState);
    m_pThumbPrinter->setRedState(dialog.m_bRedState);
    m_pThumbPrinter->setFusenState(dialog.m_bFusenState);
    m_pThumbPrinter->m_nColumns = dialog.m_nLayoutColumns;
    m_pThumbPrinter->m_nRows = dialog.m_nLayoutRows;
    installDialogPrinter(dialog);
    restore.arm();
    if (dialog.m_nRange == 1 || refer == nullptr) {
        for (uint32_t id : all)
            if (!m_pThumbPrinter->addItem(id)) return false;
    } else {
        POSITION position = refer->GetFirstSelectedItemPosition();
        while (position != nullptr) {
            const int index = refer->GetNextSelectedItem(position);
            CFerrantFileItem* item = refer->GetMatchItem(index);
            if (item != nullptr && !m_pThumbPrinter->addItem(item->objectID)) return false;
        }
    }
    const unsigned int perPage = unsigned(dialog.m_nLayoutColumns * dialog.m_nLayoutRows);
    announcePageCount(pageCount(unsigned(m_pThumbPrinter->cellCount()), perPage));
    startPrintJob(dialog, view);
    if (dialog.m_nResult == 2) restore.dismiss();
    return true;
}


bool PrintController::isSpecControlItem(IRoroz* object) {
    if (object == nullptr) return false;
    CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    const unsigned int product = CoreMain::getInstance()->getActiveProductID();
    IMaster* workdef = masters.getMaster(MASTER_TYPE{product, MASTER_WORKDEF});
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRuleByRorozID(object->getType().rorozID));
    if (rule == nullptr || workdef == nullptr) return false;
    const std::string key = rules.makeSpecKeyType(rule->getSpecKey(), rule->getControlName(), rule->getRuleID());
    const std::string prefix = key.substr(0, 6);
    WorkAreaManager& work = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string specClass = work.getProperties().getProperty("SpecClass").toString();
    try {
        WorkdefMasterOperator works(workdef, false);
        if (!works.initData()) return false;
        std::vector<WorkdefMasterOperator::SpecMaster> specs;
        works.getSpecMaster(specClass.c_str(), specs);
        for (const auto& spec : specs) {
            if (spec.m_specId != 3) continue;
            IMaster definition(MASTER_TYPE{0, MASTER_SPECDEF});
            const std::string path = rz::join(rz::join(CoreMain::getMasterPath(product), "SPEC"), spec.m_specName);
            if (!definition.load(path, true)) continue;
            SpecdefMasterOperator specdef(&definition, false);
            if (!specdef.initData()) continue;
            std::string mainControl;
            if (!specdef.getMainControlName(prefix.c_str(), mainControl)) continue;
            if (key.find("_" + mainControl + "_") != std::string::npos) return true;
        }
    } catch (...) {
        return false;
    }
    return false;
}

bool PrintController::previewPrint() {
    m_bPreviewPrint = true;
    return false;
}

bool PrintController::endPrinting() {
    if (m_bPreviewPrint) {
        m_bPreviewPrint = false;
        TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_NORMAL;
        restorePrinter();
    }
    return true;
}

bool PrintController::previewClosed() {
    restorePrinter();
    TarrowExtension::m_eFrameMode = TarrowExtension::FRAME_NORMAL;
    return false;
}
