// The ledger of a copied medium: the medium's "DAITYO" folder copied into its work folder with the
// master's ledger files, the documents renamed by kind and number, and one page per kind listing
// them for the storage service. Everything written stays inside the medium's work folder; the
// medium's own ledger is only read and links in it are never followed.
#include <moldo/ImageOperator.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/FileFacts.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/htmltext.h>

#include <string>
#include <vector>

namespace {

const char* const kLedger = "DAITYO";
const char* const kFolderFailed = "フォルダ作成に失敗しました。";
const char* const kMasterCopyFailed = "マスタファイルのコピーに失敗しました。";
const char* const kListFailed = "ファイルリストの取得に失敗しました。";
const char* const kRenameRefused = "【DAITYO】ファイル名を変更できませんでした。[%s]";
const char* const kTemplate = "HTML_HINAGATA.html";
const char* const kNoData = "<td colspan=3>%s(%s)フォルダにはデータが存在しません。</td>";
const char* const kMasterFiles[] = {"DAITYO.XML", "DAITYO03.DTD", "bg.jpg"};
// Deeper ledgers than this are not copied (a guard against runaway trees).
const int kMaxDepth = 32;

const char* const kRow =
    "\n<tr>"
    "\n<td>%s</td><td align=\"right\">%s</td><td>%s</td>"
    "\n<form name=\"DownloadForm\" id=\"f%d\" method=\"POST\" onsubmit=\"return false;\" "
    "action=\"/xmlsys_c/jsp/hokokuView/downloadFile.jsp\" accept-charset=\"Shift_JIS\">"
    "\n<td>"
    "\n<input type='button' value='ダウンロード' onclick=\"org=document.charset;"
    "\ndocument.charset='Shift_JIS';"
    "\ndocument.getElementById('f%d').submit();document.charset=org;\"></input>"
    "\n<input type='hidden' name=\"varPath\">"
    "\n<input type='hidden' name=\"varFileNm\" value=\"%s/%s\">"
    "\n<input type='hidden' name=\"varDispFileNm\" value=\"%s\">"
    "\n</td>"
    "\n</form>"
    "\n</tr>";

using rz::escapeHtml;

// Copies the content of `source` into `target` (which exists). Links are skipped, never followed.
bool copyLedgerTree(const std::string& source, const std::string& target, int depth) {
    if (depth > kMaxDepth) return false;
    std::vector<rz::FolderEntry> entries;
    if (!rz::listFolder(source, entries)) return false;
    for (const rz::FolderEntry& entry : entries) {
        const std::string from = rz::join(source, entry.name);
        const std::string to = rz::join(target, entry.name);
        if (rz::isSymbolicLink(from)) continue;
        if (entry.folder) {
            if (!rz::folderExists(to) && !CreateDirectoryA(to.c_str(), nullptr)) return false;
            if (rz::isSymbolicLink(to) || !copyLedgerTree(from, to, depth + 1)) return false;
        } else if (!rz::copyFileNoFollow(from, to, false)) {
            return false;
        }
    }
    return true;
}

// Template lines end in LF here; the page is written with CRLF.
std::string withCrLf(const std::string& text) {
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text) {
        if (c == '\n') out += '\r';
        if (c != '\r') out += c;
    }
    return out;
}

}  // namespace

bool ImageOperator::createDaityoHTML(std::string mediumFolder, std::string workFolder) {
    CoreMain* core = CoreMain::getInstance();
    if (core == nullptr || !core->getTestKeepAddinActiveFlg()) return true;
    brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const std::string configuration = CommonFunction::getJoinPath(CoreMain::getMasterPath(brume::activeProductID()), "CONF");
    const std::string source = CommonFunction::getJoinPath(mediumFolder, kLedger);
    const std::string ledger = CommonFunction::getJoinPath(workFolder, kLedger);
    if (!initCopyData(source, workFolder)) {
        CommonFunction::errorLogging(kFolderFailed);
        return false;
    }
    if (!copyMastData(configuration, ledger)) {
        CommonFunction::errorLogging(kMasterCopyFailed);
        return false;
    }
    for (const std::string& kind : m_daityoFolders) {
        const std::string folder = CommonFunction::getJoinPath(ledger, kind);
        if (rz::isSymbolicLink(folder) ||
            (!rz::folderExists(folder) && !CreateDirectoryA(folder.c_str(), nullptr))) {
            CommonFunction::errorLogging(kFolderFailed);
            return false;
        }
        if (!getFileList(kind, folder, m_daityoDocuments[kind], m_daityoNames[kind])) {
            CommonFunction::errorLogging(kListFailed);
            return false;
        }
    }
    return true;
}

bool ImageOperator::initCopyData(std::string ledgerFolder, std::string workFolder) {
    try {
        // a ledger that is a link is not the medium's own: it is not read
        const bool delivered = !rz::isSymbolicLink(ledgerFolder) && rz::folderExists(ledgerFolder);
        const std::string target = CommonFunction::getJoinPath(workFolder, kLedger);
        if ((rz::isSymbolicLink(target) || rz::pathExists(target)) && !rz::removeTree(target, workFolder)) return false;
        CreateDirectoryA(target.c_str(), nullptr);
        if (delivered && (rz::isSymbolicLink(target) || !rz::folderExists(target) ||
                          !copyLedgerTree(ledgerFolder, target, 0))) {
            return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageOperator::copyMastData(std::string source, std::string destination) {
    for (const char* name : kMasterFiles) {
        if (!rz::copyFileNoFollow(CommonFunction::getJoinPath(source, name),
                                  CommonFunction::getJoinPath(destination, name), false)) {
            return false;
        }
    }
    return true;
}

bool ImageOperator::getFileList(std::string kindFolder, std::string kindPath, std::vector<FILE_ATTR_DATA>& documents,
                                std::map<std::string, std::string>& names) {
    int next = m_daityoNextNumbers[kindFolder];
    if (next == 0) next = 1;
    // the whole listing first: files renamed on the way are not met again
    std::vector<rz::FolderEntry> entries;
    if (!rz::listFolder(kindPath, entries)) return true;
    for (const rz::FolderEntry& entry : entries) {
        if (entry.folder) continue;
        const std::string delivered = rz::join(kindPath, entry.name);
        if (rz::isSymbolicLink(delivered)) continue;
        const std::string newName =
            formatString("%s%04d.%s", kindFolder.c_str(), next, FileInfoGetter::getExt(entry.name).c_str());
        std::string onDisk = newName;
        // a name that is taken keeps the delivered one: nothing is ever replaced
        if (newName != entry.name && !MoveFileA(delivered.c_str(), rz::join(kindPath, newName).c_str())) {
            CommonFunction::errorLogging(formatString(kRenameRefused, entry.name.c_str()));
            onDisk = entry.name;
        }
        names[onDisk] = entry.name;
        std::string path = rz::join(kindPath, onDisk);
        FILE_ATTR_DATA document;
        document.fileName = onDisk;
        document.fileSize = formatString("%lld", static_cast<long long>(getFileSize(path)));
        document.updateTime = getFileUpdateTime(path);
        documents.push_back(document);
        ++next;
    }
    m_daityoNextNumbers[kindFolder] = next;
    return true;
}

bool ImageOperator::createDaityoSubHTML(std::string templateFolder, std::string pagePath, std::string kindFolder,
                                        std::string label, std::vector<FILE_ATTR_DATA> documents,
                                        std::map<std::string, std::string> names) {
    try {
        const std::string kind = escapeHtml(kindFolder);
        std::string body;
        if (documents.empty()) {
            body = "<tr>\n" + formatString(kNoData, escapeHtml(label).c_str(), kind.c_str()) + "\n</tr>";
        } else {
            int i = 1;
            for (const FILE_ATTR_DATA& document : documents) {
                const std::string delivered = escapeHtml(names[document.fileName]);
                const std::string name = escapeHtml(document.fileName);
                body += formatString(kRow, delivered.c_str(), escapeHtml(document.fileSize).c_str(),
                                     escapeHtml(document.updateTime).c_str(), i, i, kind.c_str(), name.c_str(),
                                     delivered.c_str());
                ++i;
            }
        }
        std::string page;
        if (!rz::readWholeFile(CommonFunction::getJoinPath(templateFolder, kTemplate), page)) return false;
        page = replaceAll(page, "$SUBFOLDER", escapeHtml(label) + " " + kind);
        page = replaceAll(page, "$HONBUN", body);
        return rz::writeFileAtomic(pagePath + ".html", withCrLf(page));
    } catch (...) {
        return false;
    }
}

int64_t ImageOperator::getFileSize(std::string& path) {
    try {
        const int64_t size = FileInfoGetter::getFileSize(path);
        return size < 0 ? 0 : size;
    } catch (...) {
        return 0;
    }
}

std::string ImageOperator::getFileUpdateTime(std::string& path) { return garnox::fileUpdateDateText(path); }
