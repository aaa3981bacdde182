/*
 * Implements a byte string over std::string whose text may mix single and double-byte characters.
 * Lengths and indexes count bytes, while trimming, set searches and replacing walk whole
 * characters by rz::mbCharLen, so the second byte of a pair is not mistaken for a character of its
 * own. Most pointer arguments pass through fromPtr, which reads null as empty. Resource strings
 * come from a process-wide loader behind a mutex, or from rz::loadString when none is set.
 */
#include <mfc/cstring.h>

#include <win32/mbstring.h>
#include <win32/resource.h>
#include <win32/text.h>

#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>
#include <ostream>
#include <stdexcept>
#include <vector>

namespace {

// Building a std::string from a null pointer is undefined, hence the test.
std::string fromPtr(LPCTSTR text) { return text ? std::string(text) : std::string(); }

// The length itself is a valid result, since it names the position just past the end: 7 in a
// 5-byte string gives 5.
int clampIndex(int index, int length) { return index < 0 ? 0 : (index > length ? length : index); }

bool isWhite(unsigned char c) { return c == ' ' || (c >= '\t' && c <= '\r'); }

// The characters of a set, each as a byte or double-byte value.
std::vector<unsigned> charsOf(const std::string& set) {
    std::vector<unsigned> out;
    for (size_t i = 0; i < set.size();) {
        size_t len = rz::mbCharLen(set, i);
        // Packs a pair with the first byte on top, so 0x82 0xA0 becomes 0x82A0. The casts stop
        // bytes above 0x7F from turning negative.
        out.push_back(len == 2 ? (static_cast<unsigned char>(set[i]) << 8 | static_cast<unsigned char>(set[i + 1]))
                               : static_cast<unsigned char>(set[i]));
        i += len;
    }
    return out;
}

// Must build values exactly as charsOf does, because inSet compares the two directly.
unsigned charAt(const std::string& s, size_t i, size_t len) {
    return len == 2 ? (static_cast<unsigned char>(s[i]) << 8 | static_cast<unsigned char>(s[i + 1]))
                    : static_cast<unsigned char>(s[i]);
}

// Tests one character (byte index, length) of a string.
using CharTest = std::function<bool(const std::string&, size_t, size_t)>;

CharTest whiteSpace() {
    return [](const std::string& s, size_t i, size_t len) { return len == 1 && isWhite(static_cast<unsigned char>(s[i])); };
}

CharTest inSet(LPCTSTR targets) {
    // The set is decoded once and shared by copies of the test, which also frees the test from the
    // lifetime of the caller's pointer. A null or empty set matches nothing.
    auto set = std::make_shared<std::vector<unsigned>>(charsOf(fromPtr(targets)));
    return [set](const std::string& s, size_t i, size_t len) {
        unsigned c = charAt(s, i, len);
        for (unsigned t : *set)
            if (t == c) return true;
        return false;
    };
}

CharTest isChar(char target) {
    // Without the cast a char such as 0xE9 could be sign-extended and would never equal the value
    // from charAt.
    unsigned t = static_cast<unsigned char>(target);
    return [t](const std::string& s, size_t i, size_t len) { return len == 1 && charAt(s, i, len) == t; };
}

// Byte length of the leading run of characters that pass (or fail) the test.
size_t leadingRun(const std::string& s, const CharTest& test, bool passing) {
    // Returns the full size when the run covers the whole string, which callers use as "no stop
    // found".
    size_t i = 0;
    while (i < s.size()) {
        size_t len = rz::mbCharLen(s, i);
        if (test(s, i, len) != passing) break;
        i += len;
    }
    return i;
}

// Byte index where the trailing run of passing characters begins.
size_t trailingRunStart(const std::string& s, const CharTest& test) {
    // Scans from the front, because a byte seen from the end cannot be told apart as a single
    // character or the second half of a pair. For "a b  " the run opened at 1 is dropped at 'b',
    // and the one opened at 3 is returned. With no trailing run the result is the size, so erasing
    // from there removes nothing.
    size_t start = s.size();
    bool inRun = false;
    for (size_t i = 0; i < s.size();) {
        size_t len = rz::mbCharLen(s, i);
        if (test(s, i, len)) {
            if (!inRun) start = i;
            inRun = true;
        } else {
            inRun = false;
            start = s.size();
        }
        i += len;
    }
    return start;
}

// Guards g_loader, which LoadString and setStringLoader may reach from different threads.
std::mutex g_loaderMutex;
rz::mfc::StringLoader g_loader;

}  // namespace

CString::CString(LPCTSTR text) : s_(fromPtr(text)) {}
CString::CString(const unsigned char* text) : s_(fromPtr(reinterpret_cast<LPCTSTR>(text))) {}
// A zero or negative repeat gives an empty string instead of a huge unsigned count.
CString::CString(char ch, int repeat) : s_(repeat > 0 ? static_cast<size_t>(repeat) : 0u, ch) {}
CString::CString(LPCTSTR text, int length) {
    // Copies exactly length bytes, nulls included, so the source must really hold that many.
    if (text && length > 0) s_.assign(text, static_cast<size_t>(length));
}

CString& CString::operator=(LPCTSTR text) {
    // The copy is finished before s_ changes, so text may point into this very string.
    s_ = fromPtr(text);
    return *this;
}
CString& CString::operator=(const unsigned char* text) { return *this = reinterpret_cast<LPCTSTR>(text); }
CString& CString::operator=(const std::string& text) {
    s_ = text;
    return *this;
}
CString& CString::operator=(char ch) {
    s_.assign(1, ch);
    return *this;
}

char CString::GetAt(int index) const {
    // An index equal to the length is allowed and reads the terminating null; SetAt refuses it, as
    // that byte must stay null.
    if (index < 0 || index > GetLength()) throw std::out_of_range("CString::GetAt");
    return s_.c_str()[index];
}

void CString::SetAt(int index, char ch) {
    if (index < 0 || index >= GetLength()) throw std::out_of_range("CString::SetAt");
    s_[static_cast<size_t>(index)] = ch;
}

CString& CString::operator+=(const CString& text) {
    s_ += text.s_;
    return *this;
}
CString& CString::operator+=(LPCTSTR text) {
    if (text) s_ += text;
    return *this;
}
CString& CString::operator+=(const std::string& text) {
    s_ += text;
    return *this;
}
CString& CString::operator+=(char ch) {
    s_ += ch;
    return *this;
}

int CString::Compare(LPCTSTR text) const { return rz::mbCompare(s_, fromPtr(text)); }
int CString::CompareNoCase(LPCTSTR text) const { return rz::mbCompareNoCase(s_, fromPtr(text)); }

CString CString::Mid(int first) const { return Mid(first, GetLength()); }

// Out-of-range arguments are clamped, not rejected: Mid(3, 10) on 5 bytes yields 2. Cuts fall on
// bytes, so a caller that must not split a pair has to choose the bounds.
CString CString::Mid(int first, int count) const {
    first = clampIndex(first, GetLength());
    if (count < 0) count = 0;
    // Comparing with what is left avoids adding first and count, which could overflow.
    if (count > GetLength() - first) count = GetLength() - first;
    return CString(s_.substr(static_cast<size_t>(first), static_cast<size_t>(count)));
}

CString CString::Left(int count) const { return Mid(0, count); }

CString CString::Right(int count) const {
    // Right(10) on 5 bytes becomes Mid(0, 5), and a negative count gives an empty string.
    count = clampIndex(count, GetLength());
    return Mid(GetLength() - count, count);
}

int CString::Find(char ch, int start) const {
    if (start < 0) start = 0;
    if (start >= GetLength()) return -1;
    size_t i = rz::mbFind(s_, static_cast<unsigned char>(ch), static_cast<size_t>(start));
    return i == std::string::npos ? -1 : static_cast<int>(i);
}

int CString::Find(LPCTSTR sub, int start) const {
    if (start < 0) start = 0;
    // A start equal to the length is let through here, while the single-character search returns
    // -1 for it.
    if (start > GetLength()) return -1;
    size_t i = rz::mbFind(s_, fromPtr(sub), static_cast<size_t>(start));
    return i == std::string::npos ? -1 : static_cast<int>(i);
}

int CString::ReverseFind(char ch) const {
    size_t i = rz::mbReverseFind(s_, static_cast<unsigned char>(ch));
    return i == std::string::npos ? -1 : static_cast<int>(i);
}

int CString::FindOneOf(LPCTSTR chars) const {
    // Skips the characters outside the set, so the run's length is the index of the first one
    // inside it; a run as long as the string means none was found.
    size_t i = leadingRun(s_, inSet(chars), false);
    return i < s_.size() ? static_cast<int>(i) : -1;
}

CString CString::SpanIncluding(LPCTSTR chars) const { return Left(static_cast<int>(leadingRun(s_, inSet(chars), true))); }

CString CString::SpanExcluding(LPCTSTR chars) const {
    return Left(static_cast<int>(leadingRun(s_, inSet(chars), false)));
}

CString& CString::MakeUpper() {
    s_ = rz::mbUpper(std::move(s_));
    return *this;
}

CString& CString::MakeLower() {
    s_ = rz::mbLower(std::move(s_));
    return *this;
}

int CString::Replace(char from, char to) {
    int count = 0;
    if (from == to) return 0;
    for (size_t i = 0; i < s_.size(); i += rz::mbCharLen(s_, i)) {
        // Replaces single-byte characters only, leaving a pair whole when one of its bytes happens
        // to equal from.
        if (s_[i] == from && rz::mbCharLen(s_, i) == 1) {
            s_[i] = to;
            ++count;
        }
    }
    return count;
}

int CString::Replace(LPCTSTR from, LPCTSTR to) {
    // Null as the new text acts as empty, so matches are simply deleted.
    const std::string f = fromPtr(from), t = fromPtr(to);
    // An empty pattern would not move done forward, so the loop could go on matching at the same
    // place.
    if (f.empty()) return 0;
    int count = 0;
    std::string out;
    size_t done = 0;
    // Searches the unchanged s_ and collects the result in out, so inserted text is not searched
    // again: "aa" with "a" replaced by "aa" ends as "aaaa" with a count of 2.
    for (size_t hit = rz::mbFind(s_, f, 0); hit != std::string::npos; hit = rz::mbFind(s_, f, done)) {
        out.append(s_, done, hit - done);
        out += t;
        done = hit + f.size();
        ++count;
    }
    if (count > 0) {
        // Adds the tail after the last match, which the loop has not copied.
        out.append(s_, done, std::string::npos);
        s_.swap(out);
    }
    return count;
}

int CString::Remove(char ch) {
    int count = 0;
    std::string out;
    out.reserve(s_.size());
    for (size_t i = 0; i < s_.size();) {
        size_t len = rz::mbCharLen(s_, i);
        if (len == 1 && s_[i] == ch)
            ++count;
        else
            out.append(s_, i, len);
        i += len;
    }
    s_.swap(out);
    return count;
}

int CString::Insert(int index, char ch) {
    // Clamping makes a negative index insert at the front and a large one append, where
    // std::string would throw. The new length is returned.
    s_.insert(static_cast<size_t>(clampIndex(index, GetLength())), 1, ch);
    return GetLength();
}

int CString::Insert(int index, LPCTSTR text) {
    s_.insert(static_cast<size_t>(clampIndex(index, GetLength())), fromPtr(text));
    return GetLength();
}

int CString::Delete(int index, int count) {
    index = clampIndex(index, GetLength());
    // erase limits the count to what is left, so Delete(3, 10) on 5 bytes leaves 3. The clamp
    // above keeps the index from raising an exception.
    if (count > 0) s_.erase(static_cast<size_t>(index), static_cast<size_t>(count));
    return GetLength();
}

// Trimming the right end first leaves fewer bytes to shift when the front is erased.
CString& CString::Trim() { return TrimRight().TrimLeft(); }
CString& CString::Trim(char target) { return TrimRight(target).TrimLeft(target); }
CString& CString::Trim(LPCTSTR targets) { return TrimRight(targets).TrimLeft(targets); }

CString& CString::TrimLeft() {
    s_.erase(0, leadingRun(s_, whiteSpace(), true));
    return *this;
}
CString& CString::TrimLeft(char target) {
    s_.erase(0, leadingRun(s_, isChar(target), true));
    return *this;
}
CString& CString::TrimLeft(LPCTSTR targets) {
    s_.erase(0, leadingRun(s_, inSet(targets), true));
    return *this;
}

CString& CString::TrimRight() {
    s_.erase(trailingRunStart(s_, whiteSpace()));
    return *this;
}
CString& CString::TrimRight(char target) {
    s_.erase(trailingRunStart(s_, isChar(target)));
    return *this;
}
CString& CString::TrimRight(LPCTSTR targets) {
    s_.erase(trailingRunStart(s_, inSet(targets)));
    return *this;
}

void CString::Format(LPCTSTR format, ...) {
    va_list args;
    va_start(args, format);
    FormatV(format, args);
    va_end(args);
}

// Formats in two passes, first to measure and then to write. s_ is replaced after the last read of
// the arguments, so the string's own text may be among them. An empty result or a formatting error
// leaves the string empty.
void CString::FormatV(LPCTSTR format, va_list args) {
    va_list copy;
    // The measuring pass uses up its argument list, so it works on a copy and leaves args for the
    // second pass.
    va_copy(copy, args);
    int need = std::vsnprintf(nullptr, 0, format, copy);
    va_end(copy);
    if (need <= 0) {
        s_.clear();
        return;
    }
    std::string out(static_cast<size_t>(need), '\0');
    // need leaves out the terminating null, so the size passed is one more; that null lands on the
    // string's own terminator.
    std::vsnprintf(&out[0], out.size() + 1, format, args);
    s_.swap(out);
}

void CString::AppendFormat(LPCTSTR format, ...) {
    // Formats into a separate string, so a failed format appends nothing and leaves the present
    // text alone.
    CString more;
    va_list args;
    va_start(args, format);
    more.FormatV(format, args);
    va_end(args);
    s_ += more.s_;
}

LPTSTR CString::GetBuffer() { return &s_[0]; }

// The string really grows to minLength, padded with nulls, until ReleaseBuffer cuts it: "abc" with
// 10 has length 10, and after "hello" is written ReleaseBuffer(-1) makes it 5. The pointer lasts
// until the next change that reallocates.
LPTSTR CString::GetBuffer(int minLength) {
    if (minLength > GetLength()) s_.resize(static_cast<size_t>(minLength), '\0');
    return &s_[0];
}

LPTSTR CString::GetBufferSetLength(int length) {
    s_.resize(length > 0 ? static_cast<size_t>(length) : 0u, '\0');
    return &s_[0];
}

void CString::ReleaseBuffer(int newLength) {
    // A negative length means measure up to the first null. The resize below can shorten but not
    // lengthen, so an oversized value is harmless.
    size_t len = newLength < 0 ? std::strlen(s_.c_str()) : static_cast<size_t>(newLength);
    s_.resize(len < s_.size() ? len : s_.size());
}

BOOL CString::LoadString(UINT id) {
    rz::mfc::StringLoader loader;
    {
        std::lock_guard<std::mutex> lock(g_loaderMutex);
        // Copied under the lock and called outside it, so a loader may itself call LoadString or
        // setStringLoader without deadlock.
        loader = g_loader;
    }
    std::string text;
    // An installed loader decides alone, with no fallback to the resources. Without one, an empty
    // text counts as not found. On failure the string keeps its old value.
    if (loader ? !loader(id, text) : (text = rz::loadString(nullptr, id)).empty()) return FALSE;
    s_.swap(text);
    return TRUE;
}

// Two CStrings are equal when their bytes are, whereas a comparison with a pointer goes through
// Compare.
bool operator==(const CString& a, const CString& b) { return a.str() == b.str(); }
bool operator==(const CString& a, LPCTSTR b) { return a.Compare(b) == 0; }
// The operands are swapped to reach the member Compare; the ordering operators with a pointer on
// the left therefore test the opposite sign.
bool operator==(LPCTSTR a, const CString& b) { return b.Compare(a) == 0; }
bool operator!=(const CString& a, const CString& b) { return !(a == b); }
bool operator!=(const CString& a, LPCTSTR b) { return !(a == b); }
bool operator!=(LPCTSTR a, const CString& b) { return !(a == b); }
bool operator<(const CString& a, const CString& b) { return rz::mbCompare(a.str(), b.str()) < 0; }
bool operator<(const CString& a, LPCTSTR b) { return a.Compare(b) < 0; }
bool operator<(LPCTSTR a, const CString& b) { return b.Compare(a) > 0; }
bool operator>(const CString& a, const CString& b) { return b < a; }
bool operator>(const CString& a, LPCTSTR b) { return a.Compare(b) > 0; }
bool operator>(LPCTSTR a, const CString& b) { return b.Compare(a) < 0; }
bool operator<=(const CString& a, const CString& b) { return !(b < a); }
bool operator<=(const CString& a, LPCTSTR b) { return a.Compare(b) <= 0; }
bool operator<=(LPCTSTR a, const CString& b) { return b.Compare(a) >= 0; }
bool operator>=(const CString& a, const CString& b) { return !(a < b); }
bool operator>=(const CString& a, LPCTSTR b) { return a.Compare(b) >= 0; }
bool operator>=(LPCTSTR a, const CString& b) { return b.Compare(a) <= 0; }

CString operator+(const CString& a, const CString& b) { return CString(a.str() + b.str()); }
CString operator+(const CString& a, LPCTSTR b) { return CString(a.str() + fromPtr(b)); }
CString operator+(LPCTSTR a, const CString& b) { return CString(fromPtr(a) + b.str()); }
CString operator+(const CString& a, char b) { return CString(a.str() + b); }
CString operator+(char a, const CString& b) { return CString(std::string(1, a) + b.str()); }

// Has the form GoogleTest looks for when it prints a value, and converts to UTF-8 so that
// double-byte text stays readable there.
void PrintTo(const CString& value, std::ostream* os) { *os << '"' << rz::toUtf8(value.str()) << '"'; }

namespace rz::mfc {
// Passing an empty loader brings back rz::loadString. A LoadString call already under way finishes
// with the copy it took.
void setStringLoader(StringLoader loader) {
    std::lock_guard<std::mutex> lock(g_loaderMutex);
    g_loader = std::move(loader);
}
}  // namespace rz::mfc
