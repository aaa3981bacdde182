#include "CSchemaMstDlg.h"

#include <tarrow/ShippedMaster.h>

#include "TarrowModule.h"

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <mfc/winapp.h>
#include <win32/mbstring.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/treeview.h>
#include <win32/window.h>

#include <algorithm>
#include <exception>
#include <list>

IMPLEMENT_DYNCREATE(CSchemaMstDlg, CSizeGripDialog)

BEGIN_MESSAGE_MAP(CSchemaMstDlg, CMasterSettingsDlg)
ON_WM_SIZE()
ON_WM_CTLCOLOR()
ON_NOTIFY(NM_CLICK, 1005, &CSchemaMstDlg::OnClickSpecTree)
ON_BN_CLICKED(1003, &CSchemaMstDlg::OnApply)
ON_BN_CLICKED(1004, &CSchemaMstDlg::OnDefault)
END_MESSAGE_MAP()

namespace {

const char* const kCaption = "管理項目設定";
const char* const kItemCheck = "ITEMCHECK.XML";
const char* const kSurveyDefinition = "SURVEY_S_DEFINITION.XML";
const char* const kSurveyResults = "測量成果管理";
const char* const kLoadFailed = "マスタファイルのロードに失敗しました。";
const char* const kSaveFailed = "チェック状態の保存に失敗しました。";
const int kMarginX = 8;
const int kMarginY = 7;

std::string separator() {
    const std::string text = tarrow::loadModuleString(20012);
    return text.empty() ? std::string("/") : text;
}

void tell(HWND owner, const char* text) { ::MessageBox(owner, text, kCaption, MB_OK | MB_ICONWARNING); }

// The master at the path, wrapped in an editable operator; nulls when it does not load.
void loadCommonLayout(const std::string& path, unsigned int number, std::unique_ptr<IMaster>& master,
                      std::unique_ptr<CommonMasterOperator>& op) {
    op.reset();
    master.reset();
    auto loaded = std::make_unique<IMaster>(MASTER_TYPE{brume::activeProductID(), number});
    if (!loaded->load(path, true)) return;
    master = std::move(loaded);
    auto made = std::make_unique<CommonMasterOperator>(master.get(), true);
    if (made->initData()) op = std::move(made);
}

}  // namespace

CSchemaMstDlg::CSchemaMstDlg(CWnd* pParent) : CMasterSettingsDlg(static_cast<UINT>(IDD), pParent) {}

CSchemaMstDlg::~CSchemaMstDlg() {
    m_surveyOperator.reset();
    m_itemCheckOperator.reset();
}

BOOL CSchemaMstDlg::OnInitDialog() {
    CSizeGripDialog::OnInitDialog();
    // the check boxes are made as the style comes back
    if (CWnd* tree = GetDlgItem(1005)) {
        tree->ModifyStyle(TVS_CHECKBOXES, 0);
        if (!m_noCheckMode) tree->ModifyStyle(0, TVS_CHECKBOXES);
    }
    initControls();
    return TRUE;
}

void CSchemaMstDlg::initControls() {
    startControls(kCaption, IDI_DIALOG, m_specTree);
    m_note.SubclassDlgItem(1016, this);
    m_groups.clear();
}

void CSchemaMstDlg::setNoCheckMode(bool noCheck) {
    m_noCheckMode = noCheck;
    if (noCheck) {
        if (CWnd* tree = GetDlgItem(1005)) tree->ModifyStyle(TVS_CHECKBOXES, 0);
    }
}

CSchemaMstDlg::ItemCheckGroup& CSchemaMstDlg::group(const std::string& key) {
    for (ItemCheckGroup& g : m_groups) {
        if (g.key == key) return g;
    }
    m_groups.push_back(ItemCheckGroup{key, false, {}});
    return m_groups.back();
}

int CSchemaMstDlg::getItemState(HTREEITEM item) const {
    auto found = m_itemStates.find(item);
    return found != m_itemStates.end() ? found->second : 0;
}

std::string CSchemaMstDlg::selectedGroupKey() {
    if (m_categoryTree.GetSafeHwnd() == nullptr) return std::string();
    HTREEITEM item = m_categoryTree.GetSelectedItem();
    HTREEITEM parent = item != nullptr ? m_categoryTree.GetParentItem(item) : nullptr;
    HTREEITEM grand = parent != nullptr ? m_categoryTree.GetParentItem(parent) : nullptr;
    auto text = [this](HTREEITEM h) {
        return h != nullptr ? std::string(m_categoryTree.GetItemText(h).GetString()) : std::string();
    };
    const std::string sep = separator();
    return sep + text(grand) + sep + text(parent) + sep + text(item);
}

void CSchemaMstDlg::OnClickSpecTree(NMHDR*, LRESULT* pResult) {
    if (pResult != nullptr) *pResult = 0;
    if (m_noCheckMode || m_specTree.GetSafeHwnd() == nullptr) return;
    POINT at{};
    ::GetCursorPos(&at);
    m_specTree.ScreenToClient(&at);
    HTREEITEM item = m_specTree.HitTest(CPoint(at.x, at.y));
    if (item == nullptr) return;
    CRect text;
    if (!m_specTree.GetItemRect(item, &text, TRUE)) return;
    const CRect box(text.left - text.Height() - 1, text.top, text.left, text.bottom);
    if (!box.PtInRect(at)) return;
    // the states kept here are the ones before the click, whenever the control flips its box
    const int state = getItemState(item) == 1 ? 0 : 1;
    m_itemStates[item] = state;
    m_specTree.SetCheck(item, state == 1 ? TRUE : FALSE);
    HTREEITEM parent = m_specTree.GetParentItem(item);
    const std::string name(m_specTree.GetItemText(parent != nullptr ? parent : item).GetString());
    const std::string sub = parent != nullptr ? std::string(m_specTree.GetItemText(item).GetString()) : std::string();
    ItemCheckGroup* g = nullptr;
    const std::string key = selectedGroupKey();
    for (ItemCheckGroup& candidate : m_groups) {
        if (candidate.key == key) g = &candidate;
    }
    if (g != nullptr) {
        for (ItemCheckEntry& entry : g->entries) {
            if (entry.itemName == name && entry.subName == sub) entry.state = state;
        }
    }
    propagate(item, name, state, g);
}

void CSchemaMstDlg::propagate(HTREEITEM item, const std::string& name, int state, ItemCheckGroup* g) {
    for (HTREEITEM child = m_specTree.GetChildItem(item); child != nullptr;
         child = m_specTree.GetNextSiblingItem(child)) {
        propagate(child, name, state, g);
        m_specTree.SetCheck(child, state == 1 ? TRUE : FALSE);
        m_itemStates[child] = state;
        if (g == nullptr) continue;
        const std::string sub(m_specTree.GetItemText(child).GetString());
        for (ItemCheckEntry& entry : g->entries) {
            if (entry.itemName == name && entry.subName == sub) entry.state = state;
        }
    }
}

std::string CSchemaMstDlg::masterFile(const char* name) const {
    return rz::join(rz::join(CoreMain::getMasterPath(brume::activeProductID()), "CONF"), name);
}

bool CSchemaMstDlg::restoreFile(const char* name) const {
    return tarrow::restoreShippedMaster(brume::activeProductID(), masterFile(name));
}

bool CSchemaMstDlg::restoreItemCheckMaster() { return restoreFile(kItemCheck); }

bool CSchemaMstDlg::restoreSurveyDefinitionMaster() { return restoreFile(kSurveyDefinition); }

bool CSchemaMstDlg::loadItemCheckMaster() {
    m_itemCheckOperator.reset();
    m_itemCheckMaster.reset();
    const std::string path = masterFile(kItemCheck);
    if (!FileInfoGetter::isExist(path) && !restoreItemCheckMaster()) {
        tell(GetSafeHwnd(), kLoadFailed);
        return true;
    }
    loadCommonLayout(path, MASTER_ITEMCHECK, m_itemCheckMaster, m_itemCheckOperator);
    return true;
}

bool CSchemaMstDlg::loadSurveyDefinitionMaster() {
    m_surveyOperator.reset();
    m_surveyMaster.reset();
    const std::string path = masterFile(kSurveyDefinition);
    if (!FileInfoGetter::isExist(path) && !restoreSurveyDefinitionMaster()) {
        tell(GetSafeHwnd(), kLoadFailed);
        return true;
    }
    loadCommonLayout(path, MASTER_SURVEY_DEFINITION, m_surveyMaster, m_surveyOperator);
    return true;
}

bool CSchemaMstDlg::saveCheckState() {
    bool saved = false;
    try {
        loadItemCheckMaster();
        CommonMasterOperator* checks = m_itemCheckOperator.get();
        if (checks != nullptr) {
            const std::string sep = separator();
            std::vector<std::string> visited;
            for (const ItemCheckGroup& g : m_groups) {
                if (g.visited && !g.key.empty()) visited.push_back(g.key);
            }
            for (unsigned int n = checks->getCount(); n >= 1; --n) {
                const std::string target = checks->indexOf(n).getParam(CommonMasterOperator::DRT_TARGET).toString();
                if (std::find(visited.begin(), visited.end(), target) != visited.end()) checks->removeData(n);
            }
            auto append = [checks](const std::string& target, const std::string& condition) {
                MasterData record = checks->appendData();
                record.setParam(CommonMasterOperator::DRT_TARGET, MasterItem(target));
                record.setParam(CommonMasterOperator::DRT_CONDITION, MasterItem(condition));
            };
            for (const ItemCheckGroup& g : m_groups) {
                if (g.key.empty() || !g.visited) continue;
                for (const ItemCheckEntry& entry : g.entries) {
                    if (entry.state != 1) continue;
                    const std::string condition =
                        entry.subName.empty() ? entry.itemName : entry.itemName + sep + entry.subName;
                    append(g.key, condition);
                    if (entry.subName.empty() || !rz::mbEqualsNoCase(entry.itemName, kSurveyResults)) continue;
                    loadSurveyDefinitionMaster();
                    if (!m_surveyOperator) continue;
                    std::vector<MasterData> records;
                    m_surveyOperator->getData(records, g.key, "");
                    for (const MasterData& survey : records) {
                        try {
                            const std::string data = survey.getParam(CommonMasterOperator::DRT_DATA).toString();
                            if (data.size() != condition.size() || _mbsicmp(data, condition) != 0) continue;
                            std::list<MasterItem> values;
                            survey.getParam(CommonMasterOperator::DRT_CONDITION, values);
                            for (const MasterItem& value : values) append(g.key, value.toString());
                        } catch (const std::exception&) {
                            // this survey record is passed over
                        }
                    }
                }
            }
            saved = m_itemCheckMaster->save();
        }
    } catch (const std::exception& error) {
        CommonFunction::errorLogging(error.what());
        saved = false;
    }
    m_surveyOperator.reset();
    m_surveyMaster.reset();
    m_itemCheckOperator.reset();
    m_itemCheckMaster.reset();
    if (!saved) tell(GetSafeHwnd(), kSaveFailed);
    return saved;
}

void CSchemaMstDlg::OnSize(UINT nType, int cx, int cy) {
    CSizeGripDialog::OnSize(nType, cx, cy);
    CWnd* ok = GetDlgItem(IDOK);
    if (ok == nullptr) return;
    auto rectOf = [this](int id) {
        CRect r;
        if (CWnd* w = GetDlgItem(id)) {
            w->GetWindowRect(&r);
            ScreenToClient(&r);
        }
        return r;
    };
    auto place = [this](int id, int x, int y, int w, int h) {
        if (CWnd* c = GetDlgItem(id)) c->MoveWindow(x, y, w, h, FALSE);
    };
    const CRect button = rectOf(IDOK);
    const int bw = button.Width(), bh = button.Height();
    place(IDOK, cx - 3 * (bw + kMarginX), cy - kMarginY - bh, bw, bh);
    place(IDCANCEL, cx - 2 * (bw + kMarginX), cy - kMarginY - bh, bw, bh);
    const CRect apply = rectOf(1003);
    place(1003, cx - (apply.Width() + kMarginX), cy - kMarginY - apply.Height(), apply.Width(), apply.Height());
    const CRect reset = rectOf(1004);
    place(1004, reset.left, cy - kMarginY - reset.Height(), reset.Width(), reset.Height());
    const CRect note = rectOf(1016);
    place(1016, note.left, cy - 13 - note.Height(), note.Width(), note.Height());
    const CRect line = rectOf(1009);
    place(1009, line.left, cy - 14 - line.Height() - bh, cx - 16, line.Height());
    const CRect info = rectOf(1007);
    place(1007, info.left, info.top, cx - kMarginX - info.left, info.Height());
    for (int id : {1005, 1001, 1044}) {
        const CRect r = rectOf(id);
        const int width = id == 1044 ? cx - kMarginX - r.left : r.Width();
        place(id, r.left, r.top, width, cy - 21 - line.Height() - bh - r.top);
    }
    CRect below(info.left, info.bottom, cx, cy);
    InvalidateRect(&below, TRUE);
}

HBRUSH CSchemaMstDlg::OnCtlColor(CDC* pDC, CWnd* pWnd, UINT nCtlColor) {
    if (nCtlColor == CTLCOLOR_STATIC && pWnd != nullptr && pWnd->GetDlgCtrlID() == 1007) return textGround(pDC);
    return reinterpret_cast<HBRUSH>(Default());
}

void CSchemaMstDlg::OnApply() {
    applyChanges();
    m_modified = false;
}

void CSchemaMstDlg::OnDefault() { restoreDefaults(); }

void CSchemaMstDlg::OnOK() {
    if (!m_noCheckMode) saveCheckState();
    applyChanges();
    EndDialog(IDOK);
}
