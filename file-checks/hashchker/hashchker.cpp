// hashchker: the photograph credibility program's stand-in. It reads the argument file named on
// its command line (section "PIC": "res" the result file, "num" the number of entries, "Name%d"
// the photographs) and answers 9, not examined, for every photograph it was given: it holds no
// means of telling an altered photograph from an original one.
#include <win32/profile.h>

#include <cstdio>
#include <cstdlib>
#include <string>

int main(int argc, char** argv) {
    if (argc < 2) return 2;
    const char* argFile = argv[1];
    char value[4096] = {0};
    GetPrivateProfileString("PIC", "res", "", value, sizeof value, argFile);
    const std::string resFile = value;
    if (resFile.empty()) return 2;
    GetPrivateProfileString("PIC", "num", "0", value, sizeof value, argFile);
    const long count = std::strtol(value, nullptr, 10);
    // The entries are the check's parameter groups: a handful, never thousands.
    if (count < 0 || count > 100000) return 2;
    for (long k = 1; k <= count; ++k) {
        const std::string name = "Name" + std::to_string(k);
        if (GetPrivateProfileString("PIC", name.c_str(), "", value, sizeof value, argFile) == 0) continue;
        if (!WritePrivateProfileString("PIC", ("ret" + std::to_string(k)).c_str(), "9", resFile.c_str())) return 1;
    }
    return 0;
}
