#include "OriginalText.h"

#include <quenta/Xcs270XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/filereader.h>
#include <win32/filewriter.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <minizip/unzip.h>

#include <cstdlib>
#include <map>
#include <memory>

namespace sentrel {

namespace {

// A zip archive open for reading; closed on every path.
class ZipReader {
public:
    explicit ZipReader(const std::string& path) : zip_(unzOpen64(rz::osPath(path).c_str())) {}
    ~ZipReader() {
        if (zip_) unzClose(zip_);
    }
    ZipReader(const ZipReader&) = delete;
    ZipReader& operator=(const ZipReader&) = delete;
    bool ok() const { return zip_ != nullptr; }

    // The member's bytes; false when it is missing, damaged or larger than the limit.
    bool read(const std::string& name, std::string& bytes) {
        bytes.clear();
        if (unzLocateFile(zip_, name.c_str(), 0) != UNZ_OK) return false;
        unz_file_info64 info;
        if (unzGetCurrentFileInfo64(zip_, &info, nullptr, 0, nullptr, 0, nullptr, 0) != UNZ_OK) return false;
        if (info.uncompressed_size > kOriginalTextLimit) return false;
        if (unzOpenCurrentFile(zip_) != UNZ_OK) return false;
        char buffer[65536];
        bool good = true;
        for (;;) {
            const int n = unzReadCurrentFile(zip_, buffer, sizeof buffer);
            if (n == 0) break;
            // The stated size may lie: the cap holds for what actually inflates.
            if (n < 0 || bytes.size() + static_cast<size_t>(n) > kOriginalTextLimit) {
                good = false;
                break;
            }
            bytes.append(buffer, static_cast<size_t>(n));
        }
        if (unzCloseCurrentFile(zip_) != UNZ_OK) good = false;  // a wrong CRC
        return good;
    }

private:
    unzFile zip_;
};

// A zip member loaded through the XML wrapper: it reads files only, so the member goes to a file
// of a private folder of its own, removed when the document is done.
class MemberDocument {
public:
    MemberDocument() : folder_(rz::makePrivateFolder("ORG")) {}
    ~MemberDocument() {
        if (!folder_.empty()) rz::removeTree(folder_, rz::tempFolder());
    }
    MemberDocument(const MemberDocument&) = delete;
    MemberDocument& operator=(const MemberDocument&) = delete;

    bool load(const std::string& bytes) {
        if (folder_.empty()) return false;
        const std::string path = rz::join(folder_, "member.xml");
        rz::FileWriter file;
        if (!file.create(path) || !file.write(bytes.data(), bytes.size()) || !file.close()) return false;
        dom_.reset(new Xcs270XmlDOMDocument());
        const bool loaded = dom_->load(path, false);
        DeleteFileA(path.c_str());
        return loaded;
    }
    Xcs270XmlNode root() { return dom_->getDocument().getDocumentElement(); }

private:
    std::string folder_;
    std::unique_ptr<Xcs270XmlDOMDocument> dom_;
};

// The name of an element without its namespace prefix.
std::string localName(const Xcs270XmlNode& node) {
    const std::string name = node.getValue();
    const size_t colon = name.find(':');
    return colon == std::string::npos ? name : name.substr(colon + 1);
}

// The next node of a depth-first walk below `top`; `descend` false skips the children of `node`.
// Iterative, so deep nesting cannot exhaust the stack.
Xcs270XmlNode nextNode(const Xcs270XmlNode& top, Xcs270XmlNode node, bool descend) {
    if (descend) {
        Xcs270XmlNode child = node.getFirstChild();
        if (!child.isNull()) return child;
    }
    while (!node.isNull() && node != top) {
        Xcs270XmlNode sibling = node.getNextSibling();
        if (!sibling.isNull()) return sibling;
        node = node.getParentNode();
    }
    return Xcs270XmlNode();
}

// The text of the text nodes below `top`, leaving out the subtrees of elements named `skip`.
std::string textBelow(const Xcs270XmlNode& top, const char* skip = nullptr) {
    std::string text;
    for (Xcs270XmlNode node = top.getFirstChild(); !node.isNull();) {
        const short type = node.getNodeType();
        bool descend = true;
        if (type == Xcs270XmlNode::TEXT_NODE || type == Xcs270XmlNode::CDATA_SECTION_NODE) {
            text += node.getValue();
        } else if (type == Xcs270XmlNode::ELEMENT_NODE && skip != nullptr && localName(node) == skip) {
            descend = false;
        }
        node = nextNode(top, node, descend);
    }
    return text;
}

bool loadMember(ZipReader& zip, const std::string& name, MemberDocument& document) {
    std::string bytes;
    return zip.read(name, bytes) && document.load(bytes);
}

// A relationship target of the workbook as a member name.
std::string workbookMember(const std::string& target) {
    if (!target.empty() && target[0] == '/') return target.substr(1);
    std::string member = "xl/" + target;
    // "../" is not used by spreadsheets for sheets; refuse rather than resolve it.
    return member.find("..") == std::string::npos ? member : std::string();
}

}  // namespace

bool readTextFile(const std::string& path, std::string& text) {
    text.clear();
    rz::FileReader file;
    if (file.open(path) != 0) return false;
    int64_t size = 0;
    if (!file.size(size) || size < 0 || static_cast<uint64_t>(size) > kOriginalTextLimit) return false;
    text.resize(static_cast<size_t>(size));
    size_t have = 0;
    while (have < text.size()) {
        size_t got = 0;
        if (file.read(&text[have], text.size() - have, got) != 0) return false;
        if (got == 0) break;
        have += got;
    }
    text.resize(have);
    return true;
}

bool readDocxText(const std::string& path, PagedText& document) {
    document = PagedText();
    ZipReader zip(path);
    MemberDocument xml;
    if (!zip.ok() || !loadMember(zip, "word/document.xml", xml)) return false;
    const Xcs270XmlNode top = xml.root();
    if (top.isNull()) return false;
    bool textSinceMark = false;
    bool firstParagraph = true;
    for (Xcs270XmlNode node = top.getFirstChild(); !node.isNull();) {
        bool descend = true;
        if (node.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
            const std::string name = localName(node);
            if (name == "p") {
                if (!firstParagraph) document.text += "\r\n";
                firstParagraph = false;
            } else if (name == "t") {
                const std::string run = textBelow(node);
                document.text += run;
                if (!run.empty()) textSinceMark = true;
                descend = false;
            } else if (name == "tab") {
                document.text += '\t';
            } else if (name == "cr") {
                document.text += "\r\n";
            } else if (name == "br") {
                if (node.getAttribute("w:type") == "page") {
                    document.breaks.push_back(document.text.size());
                    textSinceMark = false;
                } else {
                    document.text += "\r\n";
                }
            } else if (name == "lastRenderedPageBreak") {
                // Written where a page began when the document was last laid out; right after an
                // explicit break it marks the same page.
                if (textSinceMark) document.breaks.push_back(document.text.size());
                textSinceMark = false;
            } else if (name == "delText" || name == "instrText") {
                descend = false;  // deleted text and field codes are not shown
            }
        }
        node = nextNode(top, node, descend);
    }
    return true;
}

bool readXlsxSheets(const std::string& path, std::vector<std::string>& sheets) {
    sheets.clear();
    ZipReader zip(path);
    if (!zip.ok()) return false;

    std::map<std::string, std::string> targets;
    {
        MemberDocument rels;
        if (!loadMember(zip, "xl/_rels/workbook.xml.rels", rels)) return false;
        const Xcs270XmlNodeList list = rels.root().getElementsByTagName("Relationship");
        for (int i = 0; i < list.getLength(); ++i)
            targets[list.item(i).getAttribute("Id")] = list.item(i).getAttribute("Target");
    }
    std::vector<std::string> shared;
    {
        MemberDocument strings;
        std::string bytes;
        // A workbook without text cells has no shared strings.
        if (zip.read("xl/sharedStrings.xml", bytes)) {
            if (!strings.load(bytes)) return false;
            const Xcs270XmlNodeList items = strings.root().getElementsByTagName("si");
            for (int i = 0; i < items.getLength(); ++i) shared.push_back(textBelow(items.item(i), "rPh"));
        }
    }
    std::vector<std::string> members;
    {
        MemberDocument workbook;
        if (!loadMember(zip, "xl/workbook.xml", workbook)) return false;
        const Xcs270XmlNodeList list = workbook.root().getElementsByTagName("sheet");
        for (int i = 0; i < list.getLength(); ++i) {
            const auto found = targets.find(list.item(i).getAttribute("r:id"));
            members.push_back(found == targets.end() ? std::string() : workbookMember(found->second));
        }
    }
    for (const std::string& member : members) {
        std::string text;
        MemberDocument sheet;
        if (member.empty() || !loadMember(zip, member, sheet)) return false;
        const Xcs270XmlNode top = sheet.root();
        bool firstRow = true;
        bool firstCell = true;
        for (Xcs270XmlNode node = top.getFirstChild(); !node.isNull();) {
            bool descend = true;
            if (node.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
                const std::string name = localName(node);
                if (name == "row") {
                    if (!firstRow) text += "\r\n";
                    firstRow = false;
                    firstCell = true;
                } else if (name == "c") {
                    if (!firstCell) text += '\t';
                    firstCell = false;
                    const std::string type = node.getAttribute("t");
                    if (type == "inlineStr") {
                        text += textBelow(node, "rPh");
                    } else {
                        const Xcs270XmlNodeList values = node.getElementsByTagName("v");
                        const std::string value = values.getLength() > 0 ? textBelow(values.item(0)) : std::string();
                        if (type == "s") {
                            char* end = nullptr;
                            const unsigned long index = std::strtoul(value.c_str(), &end, 10);
                            if (!value.empty() && *end == '\0' && index < shared.size()) text += shared[index];
                        } else {
                            text += value;
                        }
                    }
                    descend = false;
                }
            }
            node = nextNode(top, node, descend);
        }
        sheets.push_back(text);
    }
    return true;
}

size_t findCharacters(const std::string& text, const std::string& needle, size_t from) {
    if (needle.empty()) return std::string::npos;
    size_t at = 0;
    while (at < text.size()) {
        if (at >= from && text.compare(at, needle.size(), needle) == 0) return at;
        at += _ismbblead(static_cast<unsigned char>(text[at])) && at + 1 < text.size() ? 2 : 1;
    }
    return std::string::npos;
}

}  // namespace sentrel
