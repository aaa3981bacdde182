/*
 * Settles where output is written and opens the result. Both choosers hand back a path ending in
 * .XML even when HTML is chosen, and producedFile then gets the HTML name from
 * OutputCreateOperator::htmlPath. A cancelled dialog gives false and leaves the caller's path and
 * save type unchanged.
 */
#include <tarrow/OutputFiles.h>

#include <brume/CoreMain.h>
#include <garnox/CommonFunction.h>

#include <mfc/filedialog.h>
#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>
#include <win32/shellapi.h>

namespace tarrow {

namespace {

const char kFilter[] = "HTML形式(*.HTML)|*.HTML|XML形式(*.XML)|*.XML||";
const DWORD kSaveFlags = 0x1806;  // overwrite question, no read-only box, the path must exist

// The file-name component upper-cased; the folders as chosen.
std::string upperFileName(const std::string& path) {
    const std::string folder = rz::parentPath(path);
    const std::string name = rz::mbUpper(rz::fileName(path));
    return folder.empty() ? name : rz::join(folder, name);
}

}  // namespace

// CreateDirectory makes only the last level, so the master folder must exist already; a TEMP
// folder that is there is kept.
std::string defaultOutputPath(unsigned int productID, const std::string& baseName) {
    const std::string temp = rz::join(CoreMain::getMasterPath(productID), "TEMP");
    // a folder that cannot be made shows itself when the run writes there
    CreateDirectory(temp.c_str(), nullptr);
    return rz::join(temp, baseName);
}

bool chooseOutputFile(CWnd* owner, const std::string& initialName, std::string& outputPath, SAVE_TYPE& saveType) {
    CFileDialog dialog(FALSE, "HTML", initialName.c_str(), kSaveFlags, kFilter, owner);
    if (dialog.DoModal() != IDOK) return false;
    std::string path = std::string(dialog.GetPathName());
    // nFilterIndex counts from 1 in the order of kFilter: 1 is HTML, 2 is XML.
    if (dialog.m_ofn.nFilterIndex == 2) {
        saveType = SAVE_XML;
        if (!rz::mbEqualsNoCase(rz::extension(path), "XML")) path += ".XML";
    } else {
        saveType = SAVE_HTML;
        // Appended whatever the name ends in: list.HTML becomes list.HTML.XML, then LIST.HTML.XML
        // once upper-cased.
        path += ".XML";
    }
    outputPath = upperFileName(path);
    return true;
}

bool chooseCatalogueFile(CWnd* owner, std::string& outputPath, SAVE_TYPE& saveType) {
    CFileDialog dialog(FALSE, ".XML", "MOKUROKU", kSaveFlags, kFilter, owner);
    if (dialog.DoModal() != IDOK) return false;
    std::string path = upperFileName(std::string(dialog.GetPathName()));
    // An index other than 1 or 2 leaves saveType as the caller set it and adds no extension.
    if (dialog.m_ofn.nFilterIndex == 1) {
        saveType = SAVE_HTML;
        path += ".XML";
    } else if (dialog.m_ofn.nFilterIndex == 2) {
        saveType = SAVE_XML;
        const std::string extension = rz::extension(path);
        if (rz::mbEqualsNoCase(extension, "HTML")) {
            // An HTML ending is replaced here, not extended: LIST.HTML has 9 characters, the
            // extension 4, so the first 5 are kept and LIST.XML results.
            path = path.substr(0, path.size() - extension.size()) + "XML";
        } else if (!rz::mbEqualsNoCase(extension, "XML")) {
            path += ".XML";
        }
    }
    outputPath = path;
    return true;
}

std::string producedFile(const std::string& outputPath, SAVE_TYPE saveType) {
    return saveType == SAVE_HTML ? OutputCreateOperator::htmlPath(outputPath) : outputPath;
}

void openProducedFile(const std::string& file) {
    CWinThread* thread = AfxGetThread();
    CWnd* main = thread != nullptr ? thread->GetMainWnd() : nullptr;
    ShellExecute(main != nullptr ? main->GetSafeHwnd() : nullptr, "open", file.c_str(), nullptr, nullptr, SW_SHOWNORMAL);
}

}  // namespace tarrow
