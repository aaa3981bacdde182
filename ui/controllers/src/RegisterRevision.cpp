#include <tarrow/RegisterRevision.h>

#include <brume/StringUtil.h>
#include <garnox/BrastelFolder.h>
#include <garnox/CommonFunction.h>

#include <win32/fileapi.h>
#include <win32/filewriter.h>
#include <win32/folders.h>
#include <win32/handle.h>
#include <win32/mbstring.h>
#include <win32/process.h>
#include <win32/profile.h>
#include <win32/sync.h>

#include <cstring>

namespace tarrow {

const char kRevisionMarks[] = "ZYXWVUTSRQPONMLKJIHGFEDCBA987654321";

namespace {

const char kDefaultProgram[] = "Rudkin";
const UINT kDefaultBoundSeconds = 120;

bool isControl(unsigned char c) { return c < 0x20 || c == 0x7F; }

void takeMark(std::string& free, const std::string& revision) {
    if (revision.empty()) return;
    const size_t at = free.find(revision[0]);
    if (at != std::string::npos) free[at] = ' ';
}

// A program name that stays inside Brastel/: no folder part, no "." or "..", nothing a line
// would break on.
bool isBareName(const std::string& name) {
    if (name.empty() || name == "." || name == ".." || holdsControlCharacter(name)) return false;
    // lint-separators: double-byte aware (a double-byte character is stepped over whole)
    for (size_t i = 0; i < name.size(); ++i) {
        const auto c = static_cast<unsigned char>(name[i]);
        if (_ismbblead(c) && i + 1 < name.size()) {
            ++i;
            continue;
        }
        if (c == '/' || c == '\\' || c == ':') return false;
    }
    return true;
}

// A fresh script name in the temporary folder: the reserved "ztq….tmp" goes, its name ends ".bst".
std::string scriptName() {
    char folder[MAX_PATH] = {};
    if (GetTempPathA(sizeof folder, folder) == 0) return std::string();
    char reserved[MAX_PATH] = {};
    if (GetTempFileNameA(folder, "ztq", 0, reserved) == 0) return std::string();
    DeleteFileA(reserved);
    std::string name = reserved;
    const size_t dot = name.rfind(".tmp");
    if (dot != std::string::npos && dot + 4 == name.size()) name.replace(dot, 4, ".bst");
    return name;
}

bool writeScript(const std::string& file, const std::vector<std::string>& lines) {
    rz::FileWriter writer;
    if (!writer.create(file)) return false;
    for (const std::string& line : lines) {
        writer.write(line.data(), line.size());
        writer.write("\r\n", 2);
    }
    return writer.close();
}

}  // namespace

std::string nextRevisionMark(const std::string& ownRevision, const std::vector<std::string>& copyRevisions) {
    std::string free = kRevisionMarks;
    takeMark(free, ownRevision);
    for (const std::string& revision : copyRevisions) takeMark(free, revision);
    for (char mark : free)
        if (mark != ' ') return std::string(1, mark);
    return std::string();
}

bool holdsControlCharacter(const std::string& text) {
    for (size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (_ismbblead(c) && i + 1 < text.size()) {
            ++i;  // a trail byte is never a control character
            continue;
        }
        if (isControl(c)) return true;
    }
    return false;
}

std::string markupComment(const std::string& comment) {
    std::string out;
    for (size_t i = 0; i < comment.size(); ++i) {
        const auto c = static_cast<unsigned char>(comment[i]);
        if (_ismbblead(c) && i + 1 < comment.size()) {
            out.append(comment, i, 2);
            ++i;
            continue;
        }
        if (isControl(c)) continue;
        if (c == '$') {
            out += "＄";
            continue;
        }
        out.push_back(static_cast<char>(c));
    }
    return out;
}

std::vector<std::string> disposeScript(const std::string& path, const std::string& comment) {
    return {"define    str1 = " + path, "define    str2 = " + comment, "fread     $str1$", "DrDispose $str2$",
            "fwrite    $str1$", "fclose", "fend"};
}

bool runDisposeMarkup(const std::string& path, const std::string& comment) {
    if (holdsControlCharacter(path)) {
        CommonFunction::errorLogging("破棄図面のパスに制御文字が含まれるため、抹消処理を行いません。");
        return false;
    }
    const std::string folder = garnox::brastelFolder();
    const std::string settings = garnox::brastelSettingsPath();
    char program[MAX_PATH] = {};
    GetPrivateProfileStringA("Root", "ExeName", kDefaultProgram, program, sizeof program, settings.c_str());
    if (!isBareName(program)) {
        CommonFunction::errorLogging(formatString("抹消処理のプログラム名[%s]が不正なため起動しません。", program));
        return false;
    }
    const UINT bound = GetPrivateProfileIntA("Root", "MarkupTimeout", kDefaultBoundSeconds, settings.c_str());
    const std::string script = scriptName();
    if (script.empty() || !writeScript(script, disposeScript(path, markupComment(comment)))) {
        if (!script.empty()) DeleteFileA(script.c_str());
        CommonFunction::errorLogging("抹消処理のスクリプトを作成できませんでした。");
        return false;
    }
    const std::vector<std::string> arguments = {folder + program, "/si/bfo", script};
    HANDLE process = rz::startHiddenProgram(arguments);
    bool done = process != nullptr;
    if (process == nullptr) {
        CommonFunction::errorLogging(formatString("Drovakを起動できませんでした。[%s]", rz::joinCommandLine(arguments).c_str()));
    } else {
        if (WaitForSingleObject(process, bound * 1000u) == WAIT_TIMEOUT) {
            TerminateProcess(process, 1);
            WaitForSingleObject(process, INFINITE);
            CommonFunction::errorLogging(
                formatString("Drovakが%u秒で終了しなかったため終了させました。[%s]", bound, rz::joinCommandLine(arguments).c_str()));
            done = false;
        }
        CloseHandle(process);
    }
    if (GetFileAttributesA(script.c_str()) != INVALID_FILE_ATTRIBUTES) DeleteFileA(script.c_str());
    return done;
}

}  // namespace tarrow
