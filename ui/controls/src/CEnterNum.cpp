/*
 * Edit field for an integer or a decimal number that filters what goes in and guards what comes
 * out. Typed characters and pastes are tested against the text they would produce, and refused
 * ones beep. When the focus leaves, the text is rewritten in the display format and then checked
 * against the range; a bad value calls the focus back. Kind, range, format and places together
 * decide how a value is read, printed and described, so their setters rebuild the help text. A
 * field of another kind passes keys and pastes through and counts as in range.
 */
#include "CEnterNum.h"

#include "ClipboardText.h"
#include <win32/modal.h>
#include <win32/path.h>

#include <cctype>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

IMPLEMENT_DYNAMIC(CEnterNum, EntryField)

BEGIN_MESSAGE_MAP(CEnterNum, EntryField)
    ON_WM_CTLCOLOR_REFLECT()
    ON_CONTROL_REFLECT(EN_CHANGE, &CEnterNum::OnChange)
    ON_MESSAGE(WM_CHAR, &CEnterNum::OnChar)
    ON_MESSAGE(WM_KEYDOWN, &CEnterNum::OnKeyDown)
    ON_MESSAGE(WM_PASTE, &CEnterNum::OnPaste)
    ON_WM_SETFOCUS()
    ON_WM_KILLFOCUS()
END_MESSAGE_MAP()

namespace {

// Tolerance at both ends of a decimal range, so a value that rounding leaves a hair outside its
// limit still counts as inside.
const double kSlack = 1e-10;
const COLORREF kOutOfRange = RGB(255, 0, 0);

// Whether a printf format holds exactly one conversion, of an int (decimal = false) or of a
// double: anything else would read an argument that is not there.
bool fitsOneNumber(const std::string& format, bool decimal) {
    int conversions = 0;
    for (size_t i = 0; i < format.size(); ++i) {
        if (format[i] != '%') continue;
        // Steps onto the character after the percent sign; a doubled sign prints as itself and
        // takes no argument, so it is not counted.
        if (++i < format.size() && format[i] == '%') continue;
        while (i < format.size() && std::strchr("-+ #0", format[i])) ++i;
        while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
        if (i < format.size() && format[i] == '.') {
            ++i;
            while (i < format.size() && std::isdigit(static_cast<unsigned char>(format[i]))) ++i;
        }
        if (decimal && i < format.size() && format[i] == 'l') ++i;  // "%lf" is a double too
        // The zero test must come before strchr, which would find a zero character at the end of
        // its own list.
        if (i >= format.size() || format[i] == '\0') return false;
        if (!std::strchr(decimal ? "fFeEgG" : "di", format[i])) return false;
        ++conversions;
    }
    // For a decimal, "%5.2f mm" counts one and passes; "%f/%f" counts two and plain text none, so
    // both fail.
    return conversions == 1;
}

// Prints value when decimal is set and whole otherwise. The format must hold one conversion of
// that type, which usedFormat ensures. Output longer than 511 bytes is cut, and a printing error
// gives an empty string.
std::string printNumber(const std::string& format, bool decimal, int whole, double value) {
    char buffer[512];
    int n = decimal ? std::snprintf(buffer, sizeof buffer, format.c_str(), value)
                    : std::snprintf(buffer, sizeof buffer, format.c_str(), whole);
    return n < 0 ? std::string() : std::string(buffer);
}

// Reads leading digits and clamps instead of wrapping: "3000000000" becomes 2147483647, not a
// negative number. Empty text gives 0.
int toInt(const CString& text) {
    long long v = std::strtoll(text, nullptr, 10);
    return static_cast<int>(v < INT_MIN ? INT_MIN : v > INT_MAX ? INT_MAX : v);
}

}  // namespace

CEnterNum::CEnterNum() = default;

CEnterNum::~CEnterNum() = default;

void CEnterNum::setValueKind(int kind) {
    m_nKind = kind;
    makeRangeGuidance();
}

void CEnterNum::setIntRange(int minimum, int maximum) {
    m_nIntMin = minimum;
    m_nIntMax = maximum;
    makeRangeGuidance();
}

void CEnterNum::setDoubleRange(double minimum, double maximum) {
    m_dMin = minimum;
    m_dMax = maximum;
    makeRangeGuidance();
}

void CEnterNum::setFormat(LPCTSTR format) {
    m_strFormat = format ? format : "";
    makeRangeGuidance();
}

void CEnterNum::setDecimalPlaces(int places) {
    // A negative count is taken as 0, and with 0 places typing and pasting both refuse a point.
    m_nPlaces = places < 0 ? 0 : places;
    makeRangeGuidance();
}

void CEnterNum::setGuidance(LPCTSTR text) {
    m_strGuidance = text ? text : "";
    makeRangeGuidance();
}

// A custom format is used while it suits the current kind; "%d" on a decimal field is passed over.
// The fallback for two places is "%.2f".
CString CEnterNum::usedFormat() const {
    bool decimal = m_nKind == KIND_DECIMAL;
    if (fitsOneNumber(m_strFormat.str(), decimal)) return m_strFormat;
    return decimal ? CString("%." + std::to_string(m_nPlaces) + "f") : CString("%d");
}

CString CEnterNum::makeRangeGuidance() {
    // Without guidance text the help text is left alone.
    if (m_strGuidance.IsEmpty()) return CString();
    bool decimal = m_nKind == KIND_DECIMAL;
    std::string format = usedFormat().str();
    // the guidance is text, not a format
    std::string line;
    // A percent sign is doubled here and printed back as one, so "50%" survives the formatting
    // below.
    for (char c : m_strGuidance.str()) line += c == '%' ? std::string("%%") : std::string(1, c);
    line = printNumber(line + format, decimal, m_nIntMin, m_dMin);
    // The upper limit is printed by a second call, because a format takes one number.
    line += "～" + printNumber(format, decimal, m_nIntMax, m_dMax);
    line += "の範囲で入力してください。";
    setHelpText(line.c_str());
    return CString(line);
}

bool CEnterNum::isInSameDialog(int controlId) {
    CWnd* dialog = findDialog();
    return dialog && controlId != 0 && ::GetDlgItem(dialog->GetSafeHwnd(), controlId) != nullptr;
}

// The maximum length counts digits; a minus and a point get a place of their own. With a maximum
// of 5, "-123.4" may grow to 7 characters. Zero or less means no limit.
int CEnterNum::allowedLength(char next) {
    if (m_nMaxLength <= 0) return INT_MAX;
    CString text = currentText();
    bool sign = next == '-' || text.Find('-') >= 0;
    bool point = next == '.' || text.Find('.') >= 0;
    return m_nMaxLength + (sign ? 1 : 0) + (point ? 1 : 0);
}

bool CEnterNum::checkDoubleRange(double value) {
    return m_dMin - kSlack <= value && value <= m_dMax + kSlack;
}

bool CEnterNum::checkIntRange(int value) {
    return m_nIntMin <= value && value <= m_nIntMax;
}

// Empty text reads as 0, so an empty numeric field is in range when 0 is. This test is silent,
// which lets painting use it; checkValue adds the message.
bool CEnterNum::isInRange(const CString& text) {
    if (m_nKind == KIND_INTEGER) return checkIntRange(toInt(text));
    if (m_nKind == KIND_DECIMAL) return checkDoubleRange(std::strtod(text, nullptr));
    return true;
}

bool CEnterNum::checkValue() {
    if (isInRange(currentText())) return true;
    // An empty caption makes the check silent. With no error text set, the message is the string
    // resource whose id equals the control's id.
    if (!m_strCaption.IsEmpty()) {
        CString message = m_strError;
        if (message.IsEmpty()) message.LoadString(static_cast<UINT>(GetDlgCtrlID()));
        ::MessageBox(m_hWnd, message, m_strCaption, MB_OK);
    }
    return false;
}

CString CEnterNum::currentText() {
    CString text;
    GetWindowText(text);
    return text;
}

// A number as the field takes it: a minus first where the range has negatives, digits, one point
// where decimals are allowed.
bool CEnterNum::isNumber(const CString& text) const {
    bool negatives = m_nKind == KIND_DECIMAL ? m_dMin < 0 : m_nIntMin < 0;
    bool point = false;
    for (int i = 0; i < text.GetLength(); ++i) {
        char c = text[i];
        // A lone minus passes, as does empty text; the range test then reads either as 0.
        if (c == '-' && i == 0 && negatives) continue;
        if (c == '.' && !point && m_nPlaces > 0) {
            point = true;
            continue;
        }
        if (!std::isdigit(static_cast<unsigned char>(c))) return false;
    }
    return true;
}

CString CEnterNum::formatValue(const CString& text) {
    bool decimal = m_nKind == KIND_DECIMAL;
    CString shown(printNumber(usedFormat().str(), decimal, toInt(text), std::strtod(text, nullptr)));
    // Drops the padding a width in the format adds: 7 printed with "%5d" is shown as "7".
    shown.TrimLeft();
    return shown;
}

LRESULT CEnterNum::OnChar(WPARAM wParam, LPARAM) {
    auto c = static_cast<unsigned char>(wParam);
    // The second byte of a refused double-byte character arrives as a message of its own and is
    // swallowed here, or it would be judged as a character.
    if (m_bDropTrail) {
        m_bDropTrail = false;
        return 0;
    }
    // Control characters such as backspace and Ctrl+V go to the edit control unfiltered.
    if (c < 0x20 || (m_nKind != KIND_INTEGER && m_nKind != KIND_DECIMAL)) return Default();
    int start = 0, end = 0;
    GetSel(start, end);
    CString rest = currentText();
    // The typed character replaces the selection, so the tests below look at the text without it.
    rest.Delete(start, end - start);
    bool negatives = m_nKind == KIND_DECIMAL ? m_dMin < 0 : m_nIntMin < 0;
    // A minus must come first and be the only one, in a range that has negatives. A point needs
    // decimal places, must be the only one and may not go in front of a minus.
    bool fits = std::isdigit(c) || (c == '-' && start == 0 && negatives && rest.Find('-') < 0) ||
                (c == '.' && m_nPlaces > 0 && rest.Find('.') < 0 && !(start == 0 && rest.Find('-') == 0));
    // With a maximum of 3 and "12." in the field, a typed 4 makes four characters, and the point
    // raises the limit to four.
    if (fits && rest.GetLength() + 1 > allowedLength(static_cast<char>(c))) fits = false;
    if (!fits) {
        m_bDropTrail = rz::isLeadByte(c);
        ::MessageBeep(MB_ICONWARNING);
        return 0;
    }
    return Default();
}

LRESULT CEnterNum::OnKeyDown(WPARAM wParam, LPARAM) {
    if (wParam == VK_DELETE && m_bDeleteAll) {
        SetWindowText("");
        return 0;
    }
    return Default();
}

LRESULT CEnterNum::OnPaste(WPARAM, LPARAM) {
    if (m_nKind != KIND_INTEGER && m_nKind != KIND_DECIMAL) return Default();
    CString pasted(clipboardText(m_hWnd));
    int start = 0, end = 0;
    GetSel(start, end);
    CString result = currentText();
    result.Delete(start, end - start);
    // Builds the text the paste would leave, so the checks see the finished number and not the
    // fragment.
    result.Insert(start, pasted);
    int digits = result.GetLength() - (result.Find('-') >= 0 ? 1 : 0) - (result.Find('.') >= 0 ? 1 : 0);
    // Unlike typing, a paste must also be in range. A typed number passes through smaller values,
    // as 1 on the way to 15 in a range from 10.
    bool fits = !pasted.IsEmpty() && isNumber(result) && isInRange(result) && (m_nMaxLength <= 0 || digits <= m_nMaxLength);
    if (!fits) {
        ::MessageBeep(MB_ICONWARNING);
        return 0;
    }
    ReplaceSel(pasted, TRUE);
    return 0;
}

void CEnterNum::OnSetFocus(CWnd* pOldWnd) {
    EntryField::OnSetFocus(pOldWnd);
    setInputMethod(false);
    // Selects the whole number, so the first key typed replaces it.
    SetSel(0, -1);
}

void CEnterNum::OnKillFocus(CWnd* pNewWnd) {
    EntryField::OnKillFocus(pNewWnd);
    CString text = currentText();
    if ((m_nKind == KIND_INTEGER || m_nKind == KIND_DECIMAL) && !text.IsEmpty()) {
        // The text is reformatted before checkValue reads it, so the check applies to the number
        // as shown: "7" becomes "7.00" under "%.2f". An empty field stays empty.
        CString shown = formatValue(text);
        if (shown != text) SetWindowText(shown);
    }
    HWND next = pNewWnd ? pNewWnd->GetSafeHwnd() : nullptr;
    // No next window means the focus went outside this thread's windows, and nothing is checked.
    if (!next || !::IsWindow(next)) return;
    int id = ::GetDlgCtrlID(next);
    // Cancel may always take the focus; another control of the dialog only with a valid value
    if (id == IDCANCEL || !isInSameDialog(id) || checkValue()) return;
    // Posted, not sent, so the focus moves back after the current change has finished. TRUE says
    // that the first parameter is a window handle.
    if (CWnd* dialog = findDialog()) dialog->PostMessage(WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(m_hWnd), TRUE);
}

void CEnterNum::OnChange() {
    Invalidate();  // the colour follows the range
}

HBRUSH CEnterNum::CtlColor(CDC* pDC, UINT) {
    COLORREF text = isInRange(currentText()) ? ::GetSysColor(COLOR_WINDOWTEXT) : kOutOfRange;
    return colours(pDC, text);
}

BOOL CEnterNum::PreTranslateMessage(MSG* pMsg) {
    if (pMsg->message == WM_KEYDOWN) {
        if (sendEnterEscape(pMsg)) return TRUE;
        bool leaving = pMsg->wParam == VK_TAB || pMsg->wParam == VK_RETURN;
        // With a caption set, Tab and Enter are swallowed on a bad value, before the focus moves.
        // Without one, the check is left to OnKillFocus.
        if (leaving && !m_strCaption.IsEmpty() && !checkValue()) return TRUE;  // the field keeps the focus
        // The base class and the dialog see the configured key instead of Enter.
        if (pMsg->wParam == VK_RETURN) pMsg->wParam = m_nEnterKey;
    }
    return EntryField::PreTranslateMessage(pMsg);
}
