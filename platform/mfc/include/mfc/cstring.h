// CString: MFC's byte string (code page 932) with MFC's meanings. Character scans, case
// changes and case-insensitive compares are double-byte aware, so a second byte 0x5C is never
// taken for '\'. Indices and lengths count bytes, as in MFC.
#pragma once

#include <win32/types.h>

#include <cstdarg>
#include <functional>
#include <iosfwd>
#include <string>

class CString {
public:
    CString() = default;
    CString(const CString&) = default;
    CString(CString&&) noexcept = default;
    CString& operator=(const CString&) = default;
    CString& operator=(CString&&) noexcept = default;
    ~CString() = default;

    CString(LPCTSTR text);  // null gives an empty string
    CString(const unsigned char* text);
    CString(const std::string& text) : s_(text) {}
    CString(std::string&& text) noexcept : s_(std::move(text)) {}
    explicit CString(char ch, int repeat = 1);
    CString(LPCTSTR text, int length);

    CString& operator=(LPCTSTR text);
    CString& operator=(const unsigned char* text);
    CString& operator=(const std::string& text);
    CString& operator=(char ch);

    // MFC strings convert to their text implicitly.
    operator LPCTSTR() const { return s_.c_str(); }
    LPCTSTR GetString() const { return s_.c_str(); }
    const std::string& str() const { return s_; }

    int GetLength() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }

    // Index == length gives the terminating zero; other indices outside the string throw
    // std::out_of_range (MFC throws an invalid-argument exception).
    char GetAt(int index) const;
    char operator[](int index) const { return GetAt(index); }
    void SetAt(int index, char ch);

    CString& operator+=(const CString& text);
    CString& operator+=(LPCTSTR text);
    CString& operator+=(const std::string& text);
    CString& operator+=(char ch);

    // -1, 0 or 1, by code page 932 character value; CompareNoCase ignores ASCII case.
    int Compare(LPCTSTR text) const;
    int CompareNoCase(LPCTSTR text) const;

    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString Left(int count) const;
    CString Right(int count) const;

    // Byte index of the first (last) match at a character start, or -1.
    int Find(char ch, int start = 0) const;
    int Find(LPCTSTR sub, int start = 0) const;
    int ReverseFind(char ch) const;
    int FindOneOf(LPCTSTR chars) const;
    CString SpanIncluding(LPCTSTR chars) const;
    CString SpanExcluding(LPCTSTR chars) const;

    CString& MakeUpper();
    CString& MakeLower();

    // Answer the number of replacements (removals); an empty `from` replaces nothing.
    int Replace(char from, char to);
    int Replace(LPCTSTR from, LPCTSTR to);
    int Remove(char ch);
    // Answer the new length; indices are clamped to the string.
    int Insert(int index, char ch);
    int Insert(int index, LPCTSTR text);
    int Delete(int index, int count = 1);

    // Without arguments: white space (space, tab, CR, LF, VT, FF).
    CString& Trim();
    CString& Trim(char target);
    CString& Trim(LPCTSTR targets);
    CString& TrimLeft();
    CString& TrimLeft(char target);
    CString& TrimLeft(LPCTSTR targets);
    CString& TrimRight();
    CString& TrimRight(char target);
    CString& TrimRight(LPCTSTR targets);

    void Format(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));
    void FormatV(LPCTSTR format, va_list args) __attribute__((format(printf, 2, 0)));
    void AppendFormat(LPCTSTR format, ...) __attribute__((format(printf, 2, 3)));

    // A writable buffer of at least `minLength` bytes plus a terminating zero, holding the
    // current text; ReleaseBuffer(-1) then takes the text up to the first zero.
    LPTSTR GetBuffer();
    LPTSTR GetBuffer(int minLength);
    LPTSTR GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    // The string of that id in the current resource module's string table; false (the string
    // unchanged) when there is none.
    BOOL LoadString(UINT id);

private:
    std::string s_;
};

bool operator==(const CString& a, const CString& b);
bool operator==(const CString& a, LPCTSTR b);
bool operator==(LPCTSTR a, const CString& b);
bool operator!=(const CString& a, const CString& b);
bool operator!=(const CString& a, LPCTSTR b);
bool operator!=(LPCTSTR a, const CString& b);
bool operator<(const CString& a, const CString& b);
bool operator<(const CString& a, LPCTSTR b);
bool operator<(LPCTSTR a, const CString& b);
bool operator>(const CString& a, const CString& b);
bool operator>(const CString& a, LPCTSTR b);
bool operator>(LPCTSTR a, const CString& b);
bool operator<=(const CString& a, const CString& b);
bool operator<=(const CString& a, LPCTSTR b);
bool operator<=(LPCTSTR a, const CString& b);
bool operator>=(const CString& a, const CString& b);
bool operator>=(const CString& a, LPCTSTR b);
bool operator>=(LPCTSTR a, const CString& b);

CString operator+(const CString& a, const CString& b);
CString operator+(const CString& a, LPCTSTR b);
CString operator+(LPCTSTR a, const CString& b);
CString operator+(const CString& a, char b);
CString operator+(char a, const CString& b);

// GoogleTest printer: shows the text as UTF-8.
void PrintTo(const CString& value, std::ostream* os);

namespace rz::mfc {
// Where CString::LoadString finds its texts: answers false when the id has no string. Until
// a loader is installed (the module state that switches the current resource module), the
// texts come from the program's own string table; an empty function restores that.
using StringLoader = std::function<bool(UINT id, std::string& text)>;
void setStringLoader(StringLoader loader);
}  // namespace rz::mfc
