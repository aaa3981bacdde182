#include <tarrow/DmSpecSelectPageController.h>

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>
#include <tarrow/DmSpecSelectPageObserver.h>
#include <tarrow/DmSpecSelectPageSubject.h>
#include <tarrow/RorozCasts.h>

#include <fennix/CommandParameter.h>
#include <fennix/ICommand.h>
#include <fennix/MacroCommand.h>
#include <fennix/TParameter.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozRelate.h>
#include <tholm/DmWorkAreaManager.h>

#include <grid/VSFlexGrid.h>
#include <grid/GridEvent.h>
#include <grid/grid.h>
#include <mfc/filedialog.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>

#include <cstdio>
#include <exception>

namespace {

const UINT kGuided[] = {CDmSpecSelectPage::IDC_FILE_ADD, CDmSpecSelectPage::IDC_FILE_REMOVE,
                        CDmSpecSelectPage::IDC_MOVE_DOWN, CDmSpecSelectPage::IDC_GRID, CDmSpecSelectPage::IDC_MOVE_UP};
const char kFilter[] = "特記仕様書オリジナルファイル(*.*)|*.*||";

std::function<bool(std::vector<std::string>&)>& chooser() {
    static std::function<bool(std::vector<std::string>&)> choose;
    return choose;
}

bool chooseFiles(std::vector<std::string>& paths) {
    if (chooser()) return chooser()(paths);
    CFileDialog dialog(TRUE, "", "", OFN_HIDEREADONLY | OFN_ALLOWMULTISELECT | OFN_PATHMUSTEXIST | OFN_FILEMUSTEXIST,
                       kFilter);
    if (dialog.DoModal() != IDOK) return false;
    for (POSITION pos = dialog.GetStartPosition(); pos != nullptr;)
        paths.push_back(std::string(dialog.GetNextPathName(pos)));
    return true;
}

// Runs the macro of the commands the bags make, in order; false when none could be made.
bool runMacro(unsigned int id, const std::vector<CommandParameter*>& bags) {
    std::unique_ptr<MacroCommand> macro(createMacroCommandWithParameter(id, true));
    if (macro == nullptr) {
        for (CommandParameter* bag : bags) delete bag;
        return false;
    }
    for (CommandParameter* bag : bags) appendCommandWithParameter(*macro, id, bag);
    runInProcessCommand(macro.get());
    return true;
}

}  // namespace

DmSpecSelectPageController::DmSpecSelectPageController(unsigned int productID, Observer* observer)
    : MediaReadPageController<CDmSpecSelectPage>(productID, observer) {
    if (m_pWnd != nullptr) {
        m_pWnd->setGridEvents([this, alive = m_alive](UINT, DISPID event, const std::vector<COleVariant>& args) {
            return *alive ? gridEvent(event, args) : FALSE;
        });
    }
}

DmSpecSelectPageController::~DmSpecSelectPageController() { *m_alive = false; }

void DmSpecSelectPageController::setFileChooser(std::function<bool(std::vector<std::string>&)> choose) {
    chooser() = std::move(choose);
}

CVSFlexGrid* DmSpecSelectPageController::grid() { return m_pWnd != nullptr ? m_pWnd->getGrid() : nullptr; }

BOOL DmSpecSelectPageController::gridEvent(DISPID event, const std::vector<COleVariant>& args) {
    const rz::grid::GridEventArgs e(event, args);
    if (event != rz::grid::kAfterScroll || e.count < 4) return FALSE;
    onGridScroll(e.row, e.col, e.newRow, e.newCol);
    return TRUE;
}

bool DmSpecSelectPageController::WindowProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message != WM_COMMAND) {
        MediaReadPageController<CDmSpecSelectPage>::WindowProc(message, wParam, lParam);
        return false;
    }
    if (HIWORD(wParam) != 0) return false;
    switch (LOWORD(wParam)) {
    case CDmSpecSelectPage::IDC_FILE_ADD: tarrow::guardedWizardStep([this] { onFileAppend(); }); break;
    case CDmSpecSelectPage::IDC_FILE_REMOVE: tarrow::guardedWizardStep([this] { onFileRemove(); }); break;
    case CDmSpecSelectPage::IDC_MOVE_UP: tarrow::guardedWizardStep([this] { onMoveUp(); }); break;
    case CDmSpecSelectPage::IDC_MOVE_DOWN: tarrow::guardedWizardStep([this] { onMoveDown(); }); break;
    default: break;
    }
    return false;
}

bool DmSpecSelectPageController::showGuidance(UINT controlID, std::string& text) {
    for (UINT guided : kGuided) {
        if (guided != controlID) continue;
        std::string found;
        if (tarrow::pageGuidance(controlID, CDmSpecSelectPage::IDD, found)) text = found;
    }
    return true;
}

bool DmSpecSelectPageController::getWorkFolderPath(std::string& path) {
    Properties& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).getProperties();
    path = work.isExistPropety("TempPathDisk1") ? work.getProperty("TempPathDisk1").toString() : std::string();
    if (!path.empty() && GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES) return true;
    const std::string text =
        "作業フォルダが見つかりません。\nファイルの追加ができませんでした。\n作業フォルダ:[" + path + "]";
    AfxMessageBox(text.c_str(), MB_OK);
    return false;
}

bool DmSpecSelectPageController::onFileAppend() {
    std::string work;
    if (!getWorkFolderPath(work)) return false;
    auto* subject = dynamic_cast<DmSpecSelectPageSubject*>(getSubject());
    if (subject == nullptr) return false;
    std::vector<std::string> paths;
    if (!chooseFiles(paths) || paths.empty()) return false;
    if (paths.size() + subject->getFileList().size() > DmSpecSelectPageSubject::kMaxFiles) {
        char text[128];
        std::snprintf(text, sizeof text, "ファイル登録数の上限[%u]を超えるファイル数が設定されました。",
                      DmSpecSelectPageSubject::kMaxFiles);
        AfxMessageBox(text, MB_OK);
        return false;
    }
    std::vector<CommandParameter*> bags;
    for (const std::string& path : paths) {
        auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::FileRegister, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(subject->getParentFolder()));
        bag->setParameter("Path", new TParameter<std::string>(path));
        bags.push_back(bag);
    }
    runMacro(Command::FileRegister, bags);
    return true;
}

bool DmSpecSelectPageController::isSelectFile() {
    CVSFlexGrid* flex = grid();
    if (flex != nullptr && flex->GetRow() > 0) return true;
    AfxMessageBox("対象のファイルを選択してください。", MB_OK);
    return false;
}

IRoroz* DmSpecSelectPageController::getRegistFile(IRoroz* object) {
    if (object == nullptr) return nullptr;
    if (object->hasRole(ROLE_VIRTUALFILE) && object->hasRole(ROLE_RELATE)) {
        auto* relate = getRole<RorozRelate>(object, ROLE_RELATE);
        if (relate == nullptr) return nullptr;
        for (IRoroz* related : relate->getRelateList())
            if (related != nullptr && related->hasRole(ROLE_REALFILE)) return related;
        return nullptr;
    }
    return object->hasRole(ROLE_REALFILE) ? object : nullptr;
}

bool DmSpecSelectPageController::onFileRemove() {
    if (!isSelectFile()) return true;
    if (AfxMessageBox("選択されたファイルを削除します。よろしいですか？", MB_ICONWARNING | MB_YESNO) != IDYES)
        return true;
    try {
        CVSFlexGrid* flex = grid();
        DmObjectManager& objects = getManager<DmObjectManager>();
        const long from = std::min(flex->GetRow(), flex->GetRowSel()), to = std::max(flex->GetRow(), flex->GetRowSel());
        std::vector<CommandParameter*> bags;
        for (long row = from; row <= to; ++row) {
            IRoroz* file =
                getRegistFile(objects.getIRoroz(static_cast<unsigned int>(flex->GetRowData(row).deref().asLong())));
            if (file == nullptr) continue;
            auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::FileRemove, 0});
            bag->setParameter("IRoroz", new TParameter<IRoroz*>(file));
            bags.push_back(bag);
        }
        runMacro(Command::FileRemove, bags);
    } catch (const std::exception&) {
        // the rows stay as they are
    }
    return true;
}

bool DmSpecSelectPageController::onMoveUp() {
    if (!isSelectFile()) return true;
    auto* observer = dynamic_cast<DmSpecSelectPageObserver*>(getObserver());
    if (observer != nullptr && observer->isUp()) return moveFiles(0);
    AfxMessageBox("これ以上選択行を上に移動できません。", MB_ICONWARNING);
    return false;
}

bool DmSpecSelectPageController::onMoveDown() {
    if (!isSelectFile()) return true;
    auto* observer = dynamic_cast<DmSpecSelectPageObserver*>(getObserver());
    if (observer != nullptr && observer->isDown()) return moveFiles(1);
    AfxMessageBox("これ以上選択行を下に移動できません。", MB_ICONWARNING);
    return false;
}

IRoroz* DmSpecSelectPageController::getMoveTarget(int direction, const std::vector<unsigned int>& selected) {
    auto* subject = dynamic_cast<DmSpecSelectPageSubject*>(getSubject());
    if (subject == nullptr || selected.empty()) return nullptr;
    const std::vector<unsigned int>& files = subject->getFileList();
    DmObjectManager& objects = getManager<DmObjectManager>();
    if (direction == 0) {
        for (size_t i = 1; i < files.size(); ++i)
            if (files[i] == selected.front()) return objects.getIRoroz(files[i - 1]);
        return nullptr;
    }
    for (size_t i = files.size(); i-- > 0;) {
        if (files[i] != selected.back()) continue;
        return i + 2 < files.size() ? objects.getIRoroz(files[i + 2]) : nullptr;
    }
    return nullptr;
}

bool DmSpecSelectPageController::moveFiles(int direction) {
    DmObjectManager& objects = getManager<DmObjectManager>();
    auto* observer = dynamic_cast<DmSpecSelectPageObserver*>(getObserver());
    std::vector<unsigned int> selected;
    if (observer == nullptr || !observer->getSelectFiles(selected) || selected.empty()) return false;
    IRoroz* target = getMoveTarget(direction, selected);
    std::vector<CommandParameter*> bags;
    for (unsigned int id : selected) {
        auto* bag = new CommandParameter(COMMAND_TYPE{m_productID, Command::FileMove, 0});
        bag->setParameter("IRoroz", new TParameter<IRoroz*>(objects.getIRoroz(id)));
        if (target != nullptr) bag->setParameter("RorozObjectID", new TParameter<unsigned int>(target->getID()));
        bags.push_back(bag);
    }
    return runMacro(Command::FileMove, bags);
}

void DmSpecSelectPageController::onGridScroll(long oldTop, long, long newTop, long) {
    scrollList(newTop, newTop > oldTop);
}

bool DmSpecSelectPageController::scrollList(long row, bool down) {
    auto* subject = dynamic_cast<DmSpecSelectPageSubject*>(getSubject());
    CVSFlexGrid* flex = grid();
    if (subject == nullptr || flex == nullptr) return false;
    if (flex->GetRows() == 1) return true;
    IRoroz* object =
        getManager<DmObjectManager>().getIRoroz(static_cast<unsigned int>(flex->GetRowData(row).deref().asLong()));
    CommandParameter bag(COMMAND_TYPE{m_productID, Command::ViewScroll, 0});
    bag.setParameter("IRoroz", new TParameter<IRoroz*>(object));
    bag.setParameter("ViewScroll", new TParameter<long>(flex->GetBottomRow() + row - flex->GetTopRow() - 1));
    bag.setParameter("ViewScrollDirection", new TParameter<unsigned int>(down ? 1u : 0u));
    subject->update(&bag);
    return true;
}
