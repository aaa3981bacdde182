// A management file that stands on several media: this medium's copy compared with the copy read
// from an earlier medium, by file (CRC-32 and size, then line by line) or by document (the
// elements that the rule pack names take the earlier copy's text first), and the report of a
// difference. A comparison that cannot be made answers "different".

#include <moldo/CCrc32Static.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/MoldoUtils.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RoleAccess.h>

#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <memory>
#include <utility>
#include <vector>

namespace {

const char* const kDiffers = "%d枚目と%d枚目の管理ファイル[%s]の内容が異なります。";
const char* const kCannotOpen = "管理ファイル[%s]を比較のために開くことができませんでした。";
const char* const kCheckResult = "データチェック結果";
const short kTextNode = 3;

// The lines of a text file as text mode reads them: CR LF counts as LF, and a last line break
// opens no further line.
bool readLines(const std::string& path, std::vector<std::string>& lines) {
    std::string content;
    if (!rz::readWholeFile(path, content)) return false;
    std::string::size_type start = 0;
    while (start < content.size()) {
        std::string::size_type end = content.find('\n', start);
        if (end == std::string::npos) end = content.size();
        std::string line = content.substr(start, end - start);
        if (end < content.size() && !line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
        start = end + 1;
    }
    return true;
}

// Blanks out the values that follow each name: from one character after the name up to the next
// tag mark, and goes on behind that tag.
void eraseValues(std::string& line, const std::list<std::string>& names) {
    line = trimRight(trimLeft(line));
    for (const std::string& name : names) {
        if (name.empty()) continue;
        std::string::size_type from = 0;
        for (;;) {
            const std::string::size_type at = line.find(name, from);
            if (at == std::string::npos || line.size() <= name.size()) break;
            const std::string::size_type value = at + name.size() + 1;
            if (value >= line.size()) break;
            const std::string::size_type open = line.find('<', value);
            const std::string::size_type close = line.find('>', value);
            const std::string::size_type end = open < close ? open : close;
            if (end == std::string::npos) break;
            line.erase(value, end - value);
            from = line.find('>', value);
            if (from == std::string::npos) break;
        }
    }
}

// A folder of our own for one comparison's files, removed with everything in it on every way out.
class ScratchFolder {
public:
    ScratchFolder() : m_path(rz::makePrivateFolder("XX")) {}
    ~ScratchFolder() {
        if (!m_path.empty()) rz::removeTree(m_path, rz::parentPath(m_path));
    }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::string& path() const { return m_path; }

private:
    std::string m_path;
};

bool fileFacts(const std::string& path, DWORD& crc, int64_t& size) {
    if (CCrc32Static::FileCrc32Assembly(path.c_str(), crc) != 0) return false;
    try {
        size = FileInfoGetter::getFileSize(path);
        return true;
    } catch (const BrumeException&) {
        return false;
    }
}

}  // namespace

bool ImageReaderImpl::isPreCompareReadXmlFile(IRoroz* object) {
    if (isCompareReadXmlFile(object)) return true;
    loggingCompareReadXmlFileError(object);
    return false;
}

bool ImageReaderImpl::isCompareReadXmlFile(IRoroz* object) {
    auto& controls = brume::activeManager<ControlXmlManager>(MANAGER_CONTROL_XML);
    try {
        ControlXmlFile* earlier = object == nullptr ? nullptr : controls.getControlXmlFile(object->getID());
        if (earlier == nullptr) return false;
        DWORD crc = 0;
        int64_t size = 0;
        if (fileFacts(m_xmlPath, crc, size) && crc == earlier->getHash() && size == earlier->getSize()) return true;
        XmlDOMDocument* earlierDocument = earlier->getDomData();
        if (m_xmlDom == nullptr || earlierDocument == nullptr) return false;

        const ScratchFolder scratch;
        if (scratch.path().empty()) return false;
        const std::string first = rz::join(scratch.path(), "XX1");
        const std::string second = rz::join(scratch.path(), "XX2");
        const std::string third = rz::join(scratch.path(), "XX3");
        m_xmlDom->setOutputOption(true);
        if (!m_xmlDom->save(second, false)) return false;
        // the published DTD beside the copy; the reload does not validate, so a failure is no stop
        const std::string dtdName = FileInfoGetter::getFileName(rz::normaliseSeparators(m_xmlInfo.dtdFileName));
        const std::string schema = getMasterParentPath();
        if (!dtdName.empty() && !schema.empty()) {
            CopyFileA(rz::join(FileInfoGetter::getParentPath(schema), dtdName).c_str(),
                      rz::join(scratch.path(), dtdName).c_str(), FALSE);
        }
        std::unique_ptr<XmlDOMDocument> copy(XmlDocumentFactory::createDocument());
        if (!copy || !copy->load(second, false)) return false;

        const std::list<std::string> names = isCompareReadXmlFile_getCheckAttr();
        // the files already differ: without names to forgive, so do the documents
        if (names.empty()) return false;
        const Xcs270XmlNode earlierRoot = earlierDocument->getDocument().getDocumentElement();
        const Xcs270XmlNode copyRoot = copy->getDocument().getDocumentElement();
        if (earlierRoot.isNull() || copyRoot.isNull()) return false;
        for (const std::string& name : names) {
            Xcs270XmlNodeList from = earlierRoot.getElementsByTagName(name);
            Xcs270XmlNodeList to = copyRoot.getElementsByTagName(name);
            if (from.getLength() != to.getLength()) return false;
            for (int i = 0; i < from.getLength(); ++i) {
                const Xcs270XmlNode text = from.item(i).getFirstChild();
                Xcs270XmlNode target = to.item(i).getFirstChild();
                if (text.isNull() || target.isNull()) continue;
                if (text.getNodeType() != kTextNode || target.getNodeType() != kTextNode) continue;
                target.setValue(text.getValue());
            }
        }
        copy->setOutputOption(true);
        earlierDocument->setOutputOption(true);
        if (!copy->save(third, false) || !earlierDocument->save(first, false)) return false;
        return moldo::reader::sameFile(first, third);
    } catch (...) {
        return false;
    }
}

bool ImageReaderImpl::isCompareReadXmlFile(const std::string& path) {
    try {
        if (moldo::reader::sameFile(path, m_xmlPath)) return true;
        std::vector<std::string> own;
        std::vector<std::string> other;
        bool opened = true;
        const std::pair<const std::string*, std::vector<std::string>*> files[] = {{&m_xmlPath, &own}, {&path, &other}};
        for (const auto& file : files) {
            if (!readLines(*file.first, *file.second)) {
                CommonFunction::errorLogging(formatString(kCannotOpen, file.first->c_str()));
                opened = false;
            }
        }
        // what cannot be read cannot be said to be the same
        if (!opened || own.size() != other.size()) return false;
        for (size_t i = 0; i < own.size(); ++i) {
            if (rz::mbEqualsNoCase(own[i], other[i])) continue;
            if (!isCompareReadXmlFile_checkAttrData(own[i], other[i])) return false;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool ImageReaderImpl::isCompareReadXmlFile_checkAttrData(const std::string& own, const std::string& other) {
    try {
        const std::list<std::string> names = isCompareReadXmlFile_getCheckAttr();
        if (names.empty()) return false;
        std::string a = own;
        std::string b = other;
        eraseValues(a, names);
        eraseValues(b, names);
        return rz::mbEqualsNoCase(a, b);
    } catch (...) {
        return false;
    }
}

std::list<std::string> ImageReaderImpl::isCompareReadXmlFile_getCheckAttr() { return {}; }

void ImageReaderImpl::loggingCompareReadXmlFileError(IRoroz* object) {
    auto* media = getRole<RorozMedia>(object, ROLE_MEDIA);
    if (media == nullptr) return;
    const std::string message = formatString(kDiffers, static_cast<int>(media->getMediaNum()),
                                             static_cast<int>(m_mediaNum),
                                             FileInfoGetter::getFileName(m_xmlPath).c_str());
    std::unique_ptr<Properties> record(newCheckRecord(Evaluation::Error, message));
    record->setProperty("メディア番号", MasterItem(m_mediaNum));
    imageReadLog(message, PRIORITY_ERROR, nullptr);
    checkLog(kCheckResult, PRIORITY_ERROR, record.get());
    // the check log keeps the record
    record.release();
}
