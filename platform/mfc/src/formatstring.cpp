#include <mfc/formatstring.h>

#include <mfc/winapp.h>
#include <win32/path.h>
#include <win32/resource.h>

#include <string>

namespace {

std::string loadFormat(UINT id) {
    std::string text = rz::loadString(AfxGetResourceHandle(), id);
    if (text.empty()) text = rz::loadString(nullptr, id);
    return text;
}

}  // namespace

void AfxFormatStrings(CString& rString, LPCTSTR lpszFormat, LPCTSTR const* rglpsz, int nString) {
    std::string out;
    const char* p = lpszFormat ? lpszFormat : "";
    while (*p) {
        if (p[0] == '%' && p[1] >= '1' && p[1] <= '9') {
            int i = p[1] - '1';
            if (i < nString && rglpsz) {
                if (rglpsz[i]) out += rglpsz[i];
            } else {
                out += '?';
            }
            p += 2;
        } else if (rz::isLeadByte(static_cast<unsigned char>(*p)) && p[1]) {
            out.append(p, 2);
            p += 2;
        } else {
            out += *p++;
        }
    }
    rString = out;
}

void AfxFormatStrings(CString& rString, UINT nIDS, LPCTSTR const* rglpsz, int nString) {
    std::string format = loadFormat(nIDS);
    AfxFormatStrings(rString, format.c_str(), rglpsz, nString);
}

void AfxFormatString1(CString& rString, UINT nIDS, LPCTSTR lpsz1) { AfxFormatStrings(rString, nIDS, &lpsz1, 1); }

void AfxFormatString2(CString& rString, UINT nIDS, LPCTSTR lpsz1, LPCTSTR lpsz2) {
    LPCTSTR args[2] = {lpsz1, lpsz2};
    AfxFormatStrings(rString, nIDS, args, 2);
}
