#include "CBukkenInfoPage.h"

#include "CWebMapSheet.h"

#include <tarrow/CommonMasterValues.h>

#include <brume/CoreMain.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <mfc/hostapp.h>
#include <mfc/winapp.h>
#include <win32/combobox.h>
#include <win32/edit.h>
#include <win32/mbstring.h>
#include <win32/shellapi.h>

#include <cstdlib>
#include <vector>

IMPLEMENT_DYNAMIC(CBukkenInfoPage, CPageCmResize)

namespace {

struct Row {
    int number;
    int label;
    int control;
};

const Row kRows[] = {{1, 1157, 1075},  {2, 1158, 1162},  {3, 1159, 1122},  {4, 1160, 1164},  {5, 1161, 1165},  {6, 1166, 1167},
                     {7, 1168, 1169},  {8, 1170, 1171},  {9, 1186, 1163},  {10, 1172, 1173}, {11, 1174, 1175}, {12, 1176, 1177},
                     {13, 1178, 1179}, {14, 1180, 1181}, {15, 1182, 1183}, {16, 1184, 1185}};

unsigned int appType() {
    CoreMain* core = CoreMain::getInstance();
    return core != nullptr ? core->getAppType(core->getActiveProductID()) : 0;
}

bool sameNoCase(const std::string& a, const std::string& b) {
    return a.size() == b.size() && _mbsicmp(a, b) == 0;
}

// A master message with its "%s" and "%d" places filled in order from `values`; any other
// directive stays as written (the text is never used as a format).
std::string filled(const std::string& text, const std::vector<std::string>& values) {
    std::string out;
    size_t next = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 1 < text.size() && (text[i + 1] == 's' || text[i + 1] == 'd')) {
            if (next < values.size()) out += values[next++];
            ++i;
            continue;
        }
        out += text[i];
    }
    return out;
}

// The error-message master's text for the target and condition; false when the master cannot
// be read.
bool masterMessage(const std::string& target, const std::string& condition, std::string& text) {
    try {
        CommonMasterOperator messages(CommonFunction::getCommonMaster(MASTER_CHECK_MESSAGE), false);
        if (!messages.initData()) return false;
        std::vector<MasterData> records;
        if (messages.getData(records, target, condition) == 0) return false;
        text = records.front().getParam(CommonMasterOperator::DRT_DATA).toString();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

// "low&high" as two integers.
void range(const std::string& text, int& low, int& high) {
    const size_t amp = text.find('&');
    low = std::atoi(text.substr(0, amp).c_str());
    high = amp == std::string::npos ? low : std::atoi(text.substr(amp + 1).c_str());
}

}  // namespace

CBukkenInfoPage::CBukkenInfoPage() : CPageCmResize(IDD) {}

CBukkenInfoPage::~CBukkenInfoPage() = default;

void CBukkenInfoPage::DoDataExchange(CDataExchange* pDX) {
    CPageCmResize::DoDataExchange(pDX);
    DDX_Control(pDX, 1075, m_comboSeed);
    DDX_CBString(pDX, 1075, m_strSeedCode);
}

BOOL CBukkenInfoPage::OnInitDialog() {
    CPageCmResize::OnInitDialog();
    resetResizer();
    m_bInitialized = true;
    bool west = true, east = true, north = true, south = true, other = true;
    const bool full = appType() == 1;
    if (full) fillSeedList();
    m_requiredRows.clear();
    try {
        CommonMasterOperator common(CommonFunction::getCommonMaster(MASTER_COMMON), false);
        if (common.initData()) {
            std::vector<MasterData> records;
            common.getData(records, "物件情報", "");
            for (const MasterData& record : records) {
                const std::string label = record.getParam(CommonMasterOperator::DRT_DATA).toString();
                const std::string number = record.getParam(CommonMasterOperator::DRT_DISP).toString();
                const std::string rule = record.getParam(CommonMasterOperator::DRT_CONDITION).toString();
                for (const Row& row : kRows) {
                    if (!sameNoCase(number, std::to_string(row.number))) continue;
                    bool& flag = row.number == 10 ? west : row.number == 11 ? east : row.number == 12 ? north
                                                   : row.number == 13             ? south
                                                                                  : other;
                    applyRowRule(label, rule, flag, row.label, row.control, row.number == 9 ? 1187 : -1);
                    break;
                }
            }
        }
    } catch (const std::exception&) {
    }
    if (!full) {
        if (CWnd* automatic = GetDlgItem(1036)) automatic->ShowWindow(SW_HIDE);
    }
    CheckRadioButton(1163, 1187, 1163);
    if (m_comboSeed.GetSafeHwnd() != nullptr) m_comboSeed.SetCurSel(m_nSeedIndex);
    const std::pair<int, const std::string*> texts[] = {
        {1162, &m_strContractNumber}, {1122, &m_strName},        {1164, &m_strStartDate},      {1165, &m_strEndDate},
        {1167, &m_strOrderYear},      {1169, &m_strContractAmount}, {1171, &m_strAddress},     {1173, &m_strCoordW},
        {1175, &m_strCoordE},         {1177, &m_strCoordN},      {1179, &m_strCoordS},         {1181, &m_strOrderDepName},
        {1183, &m_strNameOfContractor}, {1185, &m_strProjectOutline}};
    for (const auto& text : texts) SetDlgItemText(text.first, text.second->c_str());
    if (!west && !east && !north && !south) {
        if (CWnd* map = GetDlgItem(1074)) map->EnableWindow(FALSE);
    }
    return TRUE;
}

void CBukkenInfoPage::setReadOnly(int labelID, int controlID, int secondID) {
    if (CWnd* label = GetDlgItem(labelID)) label->EnableWindow(FALSE);
    for (int id : {controlID, secondID}) {
        if (id < 0) continue;
        if (CWnd* control = GetDlgItem(id)) control->SendMessage(EM_SETREADONLY, TRUE, 0);
    }
}

void CBukkenInfoPage::applyRowRule(const std::string& label, const std::string& rule, bool& rowFlag, int labelID,
                                   int controlID, int secondID) {
    SetDlgItemText(labelID, label.c_str());
    if (appType() == 1) {
        if (rule == "1") {
            if (secondID < 0) m_requiredRows[labelID] = controlID;
        } else if (rule == "2") {
            for (int id : {labelID, controlID, secondID}) {
                if (id < 0) continue;
                if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
            }
            rowFlag = false;
        } else if (rule == "3") {
            setReadOnly(labelID, controlID, secondID);
            rowFlag = false;
        }
        return;
    }
    if (labelID == 1157 || labelID == 1168) {
        for (int id : {labelID, controlID}) {
            if (CWnd* control = GetDlgItem(id)) control->ShowWindow(SW_HIDE);
        }
        rowFlag = false;
    }
    static const int kDisplayRows[] = {1158, 1166, 1170, 1172, 1174, 1176, 1178, 1180, 1182, 1184, 1186};
    static const int kNameAndDates[] = {1159, 1160, 1161};
    bool readOnly = false;
    for (int id : kDisplayRows) readOnly = readOnly || id == labelID;
    // outside every guideline the name and the dates stay editable
    if (!sameNoCase(m_strSpecKey, "基準外")) {
        for (int id : kNameAndDates) readOnly = readOnly || id == labelID;
    }
    if (readOnly) {
        setReadOnly(labelID, controlID, secondID);
        rowFlag = false;
    }
}

void CBukkenInfoPage::fillSeedList() {
    if (m_comboSeed.GetSafeHwnd() == nullptr) return;
    m_comboSeed.ResetContent();
    CHostApp* host = AfxGetHostApp();
    if (host == nullptr) return;
    const std::vector<std::string>& industries = host->industryList();
    for (size_t i = 0; i < industries.size(); ++i) {
        const int item = m_comboSeed.AddString(industries[i].c_str());
        if (item >= 0) m_comboSeed.SetItemData(item, static_cast<DWORD_PTR>(i));
    }
    m_comboSeed.SetCurSel(0);
    for (size_t i = 0; i < industries.size(); ++i) {
        if (std::to_string(i) == std::string(m_strSeedCode)) {
            m_comboSeed.SetCurSel(static_cast<int>(i));
            break;
        }
    }
}

BOOL CBukkenInfoPage::OnCommand(WPARAM wParam, LPARAM lParam) {
    if (HIWORD(wParam) == 0) {
        switch (LOWORD(wParam)) {
        case 1074: {
            const std::string address = tarrow::commonWebAddress("地図サイトアドレス");
            if (!address.empty()) ShellExecute(GetSafeHwnd(), "open", address.c_str(), nullptr, nullptr, SW_SHOW);
            return TRUE;
        }
        case 1163:
        case 1187:
            for (int id : {1175, 1179}) {
                if (CWnd* edit = GetDlgItem(id)) edit->EnableWindow(LOWORD(wParam) == 1163);
            }
            break;
        default: break;
        }
    }
    return CPageCmResize::OnCommand(wParam, lParam);
}

BOOL CBukkenInfoPage::OnKillActive() {
    CString west, east, north, south;
    GetDlgItemText(1173, west);
    GetDlgItemText(1175, east);
    GetDlgItemText(1177, north);
    GetDlgItemText(1179, south);
    if (auto* sheet = dynamic_cast<CWebMapSheet*>(GetParentSheet())) {
        sheet->m_strCoordW = west;
        sheet->m_strCoordN = north;
        if (IsDlgButtonChecked(1163) != BST_CHECKED) {
            east = west;
            south = north;
            SetDlgItemText(1175, east);
            SetDlgItemText(1179, south);
        }
        sheet->m_strCoordE = east;
        sheet->m_strCoordS = south;
    }
    return CPageCmResize::OnKillActive();
}

bool CBukkenInfoPage::checkInput(std::string& message) {
    std::map<int, std::string> coordinates;
    for (const auto& row : m_requiredRows) {
        CString text;
        GetDlgItemText(row.second, text);
        if (text.IsEmpty()) {
            CString label;
            GetDlgItemText(row.first, label);
            message = "必須項目「" + std::string(label) + "」が未入力です。";
            return false;
        }
        if (row.first == 1172 || row.first == 1174 || row.first == 1176 || row.first == 1178) coordinates[row.first] = std::string(text);
    }
    if (coordinates.empty()) return true;
    auto labelOf = [this](int id) {
        CString label;
        GetDlgItemText(id, label);
        return std::string(label);
    };
    for (int id : {1172, 1174, 1176, 1178}) {
        const auto found = coordinates.find(id);
        if (found == coordinates.end()) continue;
        const bool longitude = id == 1172 || id == 1174;
        const bool ok = longitude ? checkCoordinate(labelOf(id), found->second, "1535912", "1225559", "-180&180", "0&59", "0&59", message)
                                  : checkCoordinate(labelOf(id), found->second, "453319", "202514", "-90&90", "0&59", "0&59", message);
        if (!ok) return false;
    }
    auto order = [&](int lowID, int highID, int firstLabel, int secondLabel) {
        if (coordinates.count(lowID) == 0 || coordinates.count(highID) == 0) return true;
        const double low = std::strtod(coordinates[lowID].c_str(), nullptr);
        const double high = std::strtod(coordinates[highID].c_str(), nullptr);
        if (high >= low - 0.0001) return true;
        std::string text;
        masterMessage("データ比較チェック", "3", text);
        message = filled(text, {labelOf(firstLabel), labelOf(secondLabel)});
        return false;
    };
    if (!order(1172, 1174, 1174, 1172)) return false;
    if (!order(1178, 1176, 1176, 1178)) return false;
    return true;
}

bool CBukkenInfoPage::checkCoordinate(const std::string& label, const std::string& value, const std::string& upper,
                                      const std::string& lower, const std::string& degreeRange,
                                      const std::string& minuteRange, const std::string& secondRange, std::string& message) {
    if (value.empty() || value == "99999999") return true;
    std::string degrees, minutes, seconds;
    if (!CommonFunction::splitCoordinate(value, degrees, minutes, seconds)) {
        message = label + "は入力書式と一致していません。";
        return false;
    }
    const std::pair<const std::string*, const char*> fields[] = {{&degrees, "1"}, {&minutes, "2"}, {&seconds, "3"}};
    const std::string* ranges[] = {&degreeRange, &minuteRange, &secondRange};
    for (int i = 0; i < 3; ++i) {
        int low = 0, high = 0;
        range(*ranges[i], low, high);
        const int field = std::atoi(fields[i].first->c_str());
        if (field < low || field > high) {
            std::string text;
            masterMessage("緯度経度チェック", fields[i].second, text);
            message = filled(text, {std::to_string(low), std::to_string(high)});
            return false;
        }
    }
    const double decimal = std::strtod(CommonFunction::conversionCoordinateToDecimal(value).c_str(), nullptr);
    const double top = std::strtod(CommonFunction::conversionCoordinateToDecimal(upper).c_str(), nullptr);
    const double bottom = std::strtod(CommonFunction::conversionCoordinateToDecimal(lower).c_str(), nullptr);
    if (bottom <= decimal + 0.0001 && decimal <= top + 0.0001) return true;
    std::string text;
    masterMessage("緯度経度チェック", "4", text);
    message = filled(text, {label});
    return false;
}
