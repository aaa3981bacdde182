#include <moldo/RoleAccess.h>
#include <moldo/STEPFileReader.h>
#include <moldo/SXFutyConvKanjiC.h>

#include "DrawingLines.h"
#include "SxfNames.h"

#include <tholm/DmCommonFunction.h>

#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozRealFile.h>

#include <brume/FileInfoGetter.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <stdexcept>

using moldo_sxf::replaceEvery;
using moldo_sxf::usableName;

namespace {

const char kImageName[] = "画像";

struct Markers {
    std::string_view raster;
    std::string_view userAttribute;
    std::string_view attributeFigure;
    std::string_view imageToken;
};

const Markers kP21Markers = {"('$$SXF_G_$$RASTER$$", "('$$SXF_G_$$ATRU$$", "('$$SXF_G_$$ATRF$$",
                             "$$\\X2\\753B50CF\\X0\\$$"};
const Markers kSfcMarkers = {"\\'$$RASTER$$", "\\'$$ATRU$$", "\\'$$ATRF$$", "$$画像$$"};

std::string convert(const char* mode, const std::string& text) {
    std::string out;
    SXFutyConvKanjiC::ConvKanji(mode, text, out);
    return out;
}

// The first 7 characters of the base, the number, then the base from its ninth character: the
// eighth character of an eight-character base name gives way to the number. std::out_of_range
// for a base under 8 characters.
std::string numberedName(const std::string& base, int number) {
    return base.substr(0, 7) + std::to_string(number) + base.substr(8);
}

std::string withExtension(const std::string& name, const std::string& extension) {
    return FileInfoGetter::getFileNameOnly(name) + "." + extension;
}

std::string rootAttribute(XmlDOMDocument& document, const std::string& name) {
    return document.getDocument().getDocumentElement().getAttribute(name);
}

std::shared_ptr<XmlDOMDocument> loadDocument(const std::string& path) {
    std::shared_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document || !document->load(path, false)) return nullptr;
    return document;
}

void removeTemporary(const std::string& path) {
    if (!path.empty()) DeleteFileA(path.c_str());
}

}  // namespace

STEPFileReader::STEPFileReader(IRoroz* drawing)
    : m_drawing(drawing),
      m_sxfLevel(2),
      m_extOK(false),
      m_safLoaded(false),
      m_extType(EXT_P21),
      m_maxRasterCnt(-1),
      m_safFileExist(false),
      m_rasterMode(false) {}

STEPFileReader::STEPFileReader(const STEPFileReader& other) = default;
STEPFileReader& STEPFileReader::operator=(const STEPFileReader& other) = default;
STEPFileReader::~STEPFileReader() = default;

bool STEPFileReader::IsExtOK() { return m_extOK; }
bool STEPFileReader::IsSAFFile() { return m_safLoaded; }
STEPFileReader::ENUM_EXT STEPFileReader::getExtType() { return m_extType; }
int STEPFileReader::getSXFLevel() { return m_sxfLevel; }
void STEPFileReader::setMaxRasterCnt(int count) { m_maxRasterCnt = count; }
void STEPFileReader::setDrawSaveVer(std::string version) { m_drawSaveVer = version; }
void STEPFileReader::setSafFileExist(bool exists) { m_safFileExist = exists; }

std::string STEPFileReader::drawingPath() const {
    RorozRealFile* file = getRole<RorozRealFile>(m_drawing, ROLE_REALFILE);
    return file == nullptr ? std::string() : file->getPath();
}

std::string STEPFileReader::newDrawingName() const {
    return DmCommonFunction::getXMLSpecialData(m_drawing, SchemaDefsType::SPECIAL_FILE_NAME);
}

std::string STEPFileReader::drawingFolder() const {
    return FileInfoGetter::getParentPath(drawingPath());
}

bool STEPFileReader::takeExtension(const std::string& path) {
    const std::string extension = rz::upperPath(FileInfoGetter::getExt(path));
    if (extension == "P21") {
        m_extType = EXT_P21;
    } else if (extension == "SFC") {
        m_extType = EXT_SFC;
    } else {
        return false;
    }
    m_extOK = true;
    return true;
}

RorozHasCadRefFile& STEPFileReader::ensureRasterRole() {
    if (RorozHasCadRefFile* role = getRole<RorozHasCadRefFile>(m_drawing, ROLE_HASCADREFFILE)) return *role;
    const ROROZ_TYPE type = m_drawing->getType();
    auto* role = new RorozHasCadRefFile(ROROZ_TYPE{type.productID, type.rorozID, ROLE_HASCADREFFILE});
    m_drawing->addRole(role);
    return *role;
}

std::string STEPFileReader::getTempFilePath() {
    char folder[MAX_PATH] = {};
    char path[MAX_PATH] = {};
    const DWORD length = GetTempPathA(sizeof folder, folder);
    if (length == 0 || length >= sizeof folder) return std::string();
    if (GetTempFileNameA(folder, "DEN", 0, path) == 0) return std::string();
    return path;
}

// --- detection -------------------------------------------------------------------------------

size_t STEPFileReader::findLevel2(std::string_view line) const {
    const std::string_view marker = m_extType == EXT_P21 ? kP21Markers.raster : kSfcMarkers.raster;
    const size_t at = line.find(marker);
    return at == std::string_view::npos ? std::string::npos : at + marker.size() - 1;
}

size_t STEPFileReader::findLevel2Check(const std::string& line) {
    return findLevel2(line);
}

int STEPFileReader::findATRU(std::string_view line) const {
    const Markers& markers = m_extType == EXT_P21 ? kP21Markers : kSfcMarkers;
    const size_t at = line.find(markers.userAttribute);
    if (at == std::string_view::npos) return -1;
    const size_t first = line.find("$$", at + markers.userAttribute.size());
    if (first == std::string_view::npos) return -1;
    const size_t second = line.find("$$", first + 2);
    if (second == std::string_view::npos) return -1;
    const std::string_view token = markers.imageToken;
    if (!rz::mbEqualsNoCase(std::string(line.substr(second, token.size())), std::string(token))) return -1;
    return static_cast<int>(second + token.size() - 1);
}

int STEPFileReader::findLevel3CheckATRU(const std::string& line) {
    return findATRU(line);
}

std::string STEPFileReader::getRasterFilename(size_t position, const std::string& line) {
    if (position >= line.size()) return std::string();
    const size_t quote = line.find('\'', position + 1);
    const size_t end = quote == std::string::npos ? line.size() : quote;
    std::string name = line.substr(position + 1, end - position - 1);
    // a backslash that ends the name escapes its closing quote; a trail byte 0x5C is no backslash
    if (!name.empty() && rz::mbReverseFind(name, '\\') == name.size() - 1) name.pop_back();
    return name;
}

bool STEPFileReader::isIncludeRefFile() {
    const std::string path = drawingPath();
    if (m_maxRasterCnt == 0) return false;
    if (!takeExtension(path)) return false;
    moldo_sxf::DrawingLines lines;
    if (!FileInfoGetter::isExist(path) || !lines.open(path)) return false;
    const std::string_view marker = m_extType == EXT_P21 ? kP21Markers.raster : kSfcMarkers.raster;
    std::string_view piece;
    std::string_view ending;
    bool hit = false;
    while (!hit && lines.nextPiece(marker, piece, ending, hit)) {
    }
    if (!hit) return false;
    ensureRasterRole();
    return true;
}

bool STEPFileReader::isIncludeRefFileSXF3() {
    const std::string path = drawingPath();
    if (!takeExtension(path)) return false;
    if (!FileInfoGetter::isExist(path)) return false;
    if (loadSXFAttributeFile(m_drawing)) {
        m_safLoaded = true;
        m_sxfLevel = 3;
    }
    bool hit = false;
    moldo_sxf::DrawingLines lines;
    if (lines.open(path)) {
        std::string_view line;
        std::string_view ending;
        int counter = 0;
        while (!hit && lines.next(line, ending)) {
            if (findLevel2(line) != std::string::npos) {
                m_sxfLevel = 2;
                hit = true;
            } else if (findATRU(line) >= 0) {
                m_sxfLevel = 3;
                hit = true;
            } else if (line.find("$$ATRF$$") != std::string_view::npos) {
                std::string copy(line);
                unsigned int figure = 0;
                if (findLevel3CheckATRF(copy, figure, counter) != nullptr) {
                    m_sxfLevel = 3;
                    hit = true;
                }
            }
        }
        if (lines.failed()) return false;
    }
    if (!hit && !m_safLoaded) return false;
    ensureRasterRole();
    return true;
}

bool STEPFileReader::loadSXFAttributeFile(IRoroz* drawing) {
    try {
        RorozRealFile* file = getRole<RorozRealFile>(drawing, ROLE_REALFILE);
        if (file == nullptr) return false;
        const std::string path = file->getPath();
        if (path.size() < 4) return false;
        m_drawingFolder = FileInfoGetter::getParentPath(path);
        const std::string safPath = path.substr(0, path.size() - 4) + ".SAF";
        m_safName = rz::upperPath(FileInfoGetter::getFileName(safPath));
        const std::string newName = DmCommonFunction::getXMLSpecialData(drawing, SchemaDefsType::SPECIAL_FILE_NAME);
        m_newSafName = newName.size() < 4 ? std::string() : rz::upperPath(newName.substr(0, newName.size() - 4)) + ".SAF";
        if (!rz::fileExists(safPath)) return false;
        std::shared_ptr<XmlDOMDocument> document = loadDocument(safPath);
        if (!document) return false;
        if (!rz::mbEqualsNoCase(rootAttribute(*document, "sxfFile"), FileInfoGetter::getFileName(path))) return false;
        m_safDocuments[m_safName] = document;
        return true;
    } catch (...) {
        return false;
    }
}

XmlDOMDocument* STEPFileReader::findLevel3CheckATRF(std::string& line, unsigned int& figureID, int& counter) {
    const unsigned int none = static_cast<unsigned int>(-1);
    try {
        const std::string_view marker = m_extType == EXT_P21 ? kP21Markers.attributeFigure : kSfcMarkers.attributeFigure;
        const size_t at = line.find(marker);
        if (at == std::string::npos) {
            figureID = none;
            return nullptr;
        }
        figureID = none;
        const size_t markerEnd = at + marker.size() - 1;
        const size_t fields = line.find("$$", markerEnd + 1);
        std::string figureText;
        std::string fileName;
        if (fields == std::string::npos) {
            // a figure of the drawing's own SAF file
            figureText = getRasterFilename(markerEnd, line);
            if (m_attributeRenames.empty() && !m_newSafName.empty()) {
                m_attributeRenames.insert({m_safName, m_newSafName});
            }
            fileName = m_safName;
        } else {
            figureText = line.substr(markerEnd + 1, fields - markerEnd - 1);
            fileName = getRasterFilename(fields + 1, line);
            m_rasterMode = false;
            int reused = 0;
            ExchangeFileName(line, m_newSafName, counter, reused, fileName, m_attributeRenames);
            if (m_extType == EXT_P21) fileName = convert("ToJIS", fileName);
        }
        fileName = rz::upperPath(fileName);
        if (!usableName(fileName, drawingPath())) return nullptr;

        std::shared_ptr<XmlDOMDocument> document;
        auto saf = m_safDocuments.find(fileName);
        if (saf != m_safDocuments.end()) {
            document = saf->second;
        } else {
            auto known = m_attributeDocuments.find(fileName);
            if (known != m_attributeDocuments.end()) {
                document = known->second;
            } else {
                const std::string path = rz::join(drawingFolder(), fileName);
                if (!rz::fileExists(path)) return nullptr;
                document = loadDocument(path);
                if (!document) return nullptr;
                m_attributeDocuments[fileName] = document;
            }
            const std::string named = rootAttribute(*document, "sxfFile");
            if (!rz::mbEqualsNoCase(FileInfoGetter::getFileNameOnly(named), FileInfoGetter::getFileNameOnly(m_safName))) {
                return nullptr;
            }
            m_safDocuments[fileName] = document;
            m_safLoaded = true;
        }

        if (m_figureList.getLength() == 0) {
            m_figureDocument = document;
            m_figureList = document->getDocument().getElementsByTagName("Figure");
            for (int i = 0; i < m_figureList.getLength(); ++i) {
                Xcs270XmlNode figure = m_figureList.item(i);
                const std::string id = figure.getAttribute("id");
                if (id.empty()) continue;
                const Xcs270XmlNodeList attributes = figure.getElementsByTagName("Attr");
                for (int j = 0; j < attributes.getLength(); ++j) {
                    if (attributes.item(j).getAttribute("name") == kImageName) m_imageFigureIDs.push_back(id);
                }
            }
        }
        for (const std::string& id : m_imageFigureIDs) {
            if (id == figureText) {
                figureID = static_cast<unsigned int>(std::atoi(figureText.c_str()));
                return document.get();
            }
        }
        return nullptr;
    } catch (...) {
        figureID = none;
        return nullptr;
    }
}

// --- rewriting -------------------------------------------------------------------------------

void STEPFileReader::ExchangeFileName(std::string& line, std::string newBase, int& newCount, int& reusedCount,
                                      std::string oldName, RenameTable& table) {
    const bool p21 = m_extType == EXT_P21;
    const std::string key = rz::upperPath(p21 ? convert("ToJIS", oldName) : oldName);
    if (!usableName(key, drawingPath())) return;
    std::string quoted;
    const size_t open = line.find('\'');
    if (open != std::string::npos) {
        const size_t close = line.find('\'', open + 1);
        quoted = line.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1);
    }
    if (m_maxRasterCnt == 0 || (newCount == m_maxRasterCnt && reusedCount == m_maxRasterCnt)) return;
    if (m_rasterMode) {
        auto given = m_quotedNames.find(quoted);
        if (given == m_quotedNames.end()) {
            for (given = m_quotedNames.begin(); given != m_quotedNames.end(); ++given) {
                if (line.find(given->first) != std::string::npos) break;
            }
        }
        if (given != m_quotedNames.end()) {
            ++reusedCount;
            replaceEvery(line, oldName, given->second);
            return;
        }
    }
    const std::string base = withExtension(newBase, FileInfoGetter::getExt(key));
    const std::string name = rz::upperPath(numberedName(base, newCount + 1));
    ++newCount;
    const std::string written = p21 ? convert("FromJIS", name) : name;
    replaceEvery(line, oldName, written);
    m_quotedNames[quoted] = written;
    table.insert({key, name});
}

void STEPFileReader::updateSAFGazouAttr(XmlDOMDocument* document, unsigned int figureID, RenameTable& table,
                                        std::string newBase, int& newCount) {
    if (m_maxRasterCnt == 0 || document == nullptr) return;
    try {
        const Xcs270XmlNodeList figures = document->getDocument().getElementsByTagName("Figure");
        for (int i = 0; i < figures.getLength(); ++i) {
            const Xcs270XmlNode figure = figures.item(i);
            const std::string id = figure.getAttribute("id");
            if (id.empty() || static_cast<unsigned int>(std::atoi(id.c_str())) != figureID) continue;
            const Xcs270XmlNodeList attributes = figure.getElementsByTagName("Attr");
            for (int j = 0; j < attributes.getLength(); ++j) {
                if (attributes.item(j).getAttribute("name") != kImageName) continue;
                Xcs270XmlNode value = attributes.item(j).getFirstChild();
                const std::string old = rz::upperPath(value.getValue());
                if (old.size() <= 4 || old.find('.') == std::string::npos) return;
                if (newCount == m_maxRasterCnt) return;
                if (!usableName(old, drawingPath())) return;
                const std::string name =
                    withExtension(numberedName(newBase, newCount + 1), rz::upperPath(FileInfoGetter::getExt(old)));
                ++newCount;
                table.insert({old, name});
                value.setValue(name);
                return;
            }
            return;
        }
    } catch (...) {
        // the attribute keeps its name
    }
}

bool STEPFileReader::write() {
    const std::string path = drawingPath();
    if (path.empty() || !FileInfoGetter::isExist(path)) return false;
    RorozHasCadRefFile* role = getRole<RorozHasCadRefFile>(m_drawing, ROLE_HASCADREFFILE);
    if (role == nullptr) return false;
    std::string newName;
    try {
        newName = newDrawingName();
    } catch (...) {
        return false;
    }
    if (!usableName(newName, path)) return false;
    const std::string temporary = getTempFilePath();
    if (temporary.empty()) return false;
    moldo_sxf::DrawingLines in;
    moldo_sxf::DrawingCopy out;
    if (!in.open(path) || !out.create(temporary)) {
        out.close();
        removeTemporary(temporary);
        return false;
    }
    const std::string extension = FileInfoGetter::getExt(path);
    const bool p21 = rz::upperPath(extension) == "P21";
    const std::string rasterName =
        rz::mbEqualsNoCase(FileInfoGetter::getExt(newName), extension) ? withExtension(newName, "TIF") : newName;
    const std::string written = p21 ? convert("FromJIS", rasterName) : rasterName;

    std::string formerName;
    std::string_view line;
    std::string_view ending;
    bool marked = false;
    while (in.nextPiece("$$RASTER$$", line, ending, marked)) {
        if (!marked) {
            out.write(line);  // whole lines without a marker
            continue;
        }
        const size_t marker = line.find("$$RASTER$$");
        std::string changed = rz::upperPath(std::string(line));
        const std::string old = getRasterFilename(marker + 9, changed);
        const std::string former = p21 ? convert("ToJIS", old) : old;
        if (!usableName(former, path)) {
            out.write(line);
            out.write(ending);
            continue;
        }
        replaceEvery(changed, old, written);
        out.write(changed);
        out.write(ending);
        formerName = former;
    }
    if (!out.close() || in.failed()) {
        removeTemporary(temporary);
        return false;
    }
    role->setCadTmpPath(temporary);
    if (!formerName.empty()) {
        role->setRefImageName(rasterName);
        role->setRefOrgPath(rz::join(drawingFolder(), formerName));
        RefFile file;
        file.kind = 0;
        file.path = role->getRefOrgPath();
        file.fileName = rasterName;
        role->addRefFile(file);
    }
    return true;
}

bool STEPFileReader::writeMulti(int& rasterCount, int& attributeCount) {
    const int rasterBefore = rasterCount;
    const int attributeBefore = attributeCount;
    const RenameTable rasterRenames = m_rasterRenames;
    const RenameTable attributeRenames = m_attributeRenames;
    bool written = false;
    try {
        written = writeMultiCopy(rasterCount, attributeCount);
    } catch (...) {
        written = false;
    }
    if (!written) {
        rasterCount = rasterBefore;
        attributeCount = attributeBefore;
        m_rasterRenames = rasterRenames;
        m_attributeRenames = attributeRenames;
    }
    return written;
}

bool STEPFileReader::writeMulti(int& rasterCount, int& attributeCount, RenameTable& renames) {
    if (!writeMulti(rasterCount, attributeCount)) return false;
    if (&renames != &m_rasterRenames) renames = m_rasterRenames;
    return true;
}

bool STEPFileReader::writeMultiCopy(int& rasterCount, int& attributeCount) {
    const std::string path = drawingPath();
    if (path.empty() || !FileInfoGetter::isExist(path)) return false;
    RorozHasCadRefFile* role = getRole<RorozHasCadRefFile>(m_drawing, ROLE_HASCADREFFILE);
    if (role == nullptr) return false;
    const std::string newName = newDrawingName();
    if (!usableName(newName, path)) return false;
    const std::string temporary = getTempFilePath();
    if (temporary.empty()) return false;
    moldo_sxf::DrawingLines in;
    moldo_sxf::DrawingCopy out;
    bool done = false;
    try {
        if (in.open(path) && out.create(temporary)) {
            if (m_safLoaded) {
                for (auto& saf : m_safDocuments) {
                    saf.second->getDocument().getDocumentElement().setAttribute("sxfFile", newName);
                }
            }
            std::set<unsigned int> figures;
            m_quotedNames.clear();
            int reused = 0;
            std::string_view view;
            std::string_view ending;
            while (in.next(view, ending)) {
                const size_t at = m_sxfLevel == 2 ? findLevel2(view) : static_cast<size_t>(findATRU(view));
                if (at != std::string::npos) {
                    std::string line(view);
                    const std::string old = getRasterFilename(at, line);
                    m_rasterMode = true;
                    ExchangeFileName(line, newName, rasterCount, reused, old, m_rasterRenames);
                    out.write(line);
                } else if (m_sxfLevel != 2 && view.find("$$ATRF$$") != std::string_view::npos) {
                    std::string line(view);
                    unsigned int figure = 0;
                    XmlDOMDocument* document = findLevel3CheckATRF(line, figure, attributeCount);
                    if (document != nullptr && figures.insert(figure).second && m_drawSaveVer == "3.0" &&
                        m_safFileExist) {
                        updateSAFGazouAttr(document, figure, m_rasterRenames, newName, rasterCount);
                    }
                    out.write(line);
                } else {
                    out.write(view);
                }
                out.write(ending);
            }
            done = !in.failed();
        }
    } catch (...) {
        done = false;
    }
    if (!out.close() || !done) {
        removeTemporary(temporary);
        return false;
    }
    role->setCadTmpPath(temporary);
    const std::string folder = drawingFolder();
    for (const auto& rename : m_rasterRenames) {
        RefFile file;
        file.kind = 0;
        file.path = rz::join(folder, rename.first);
        file.fileName = rename.second;
        role->addRefFile(file);
    }
    return true;
}

bool STEPFileReader::searchSXFAttributeFile(IRoroz* drawing, const std::string& extension) {
    std::vector<std::string> taken;
    try {
        RorozRealFile* file = getRole<RorozRealFile>(drawing, ROLE_REALFILE);
        if (file == nullptr) return false;
        const std::string path = file->getPath();
        const std::string newName = DmCommonFunction::getXMLSpecialData(drawing, SchemaDefsType::SPECIAL_FILE_NAME);
        if (path.size() < extension.size() || newName.size() < extension.size() || !usableName(newName, path)) {
            return false;
        }
        const std::string attributePath = path.substr(0, path.size() - extension.size()) + extension;
        std::string temporary = getTempFilePath();
        if (temporary.empty()) return false;
        taken.push_back(temporary);
        if (!m_safLoaded) {
            moldo_sxf::DrawingLines in;
            moldo_sxf::DrawingCopy out;
            if (!rz::fileExists(attributePath) || !in.open(attributePath) || !out.create(temporary)) {
                out.close();
                for (const std::string& t : taken) removeTemporary(t);
                return false;
            }
            const std::string oldName = rz::upperPath(FileInfoGetter::getFileName(path));
            std::string_view line;
            std::string_view ending;
            while (in.next(line, ending)) {
                const std::string upperLine = rz::upperPath(std::string(line));
                const size_t at = upperLine.find(oldName);
                if (at == std::string::npos || oldName.empty()) {
                    out.write(line);
                } else {
                    out.write(line.substr(0, at));
                    out.write(newName);
                    out.write(line.substr(at + oldName.size()));
                }
                out.write(ending);
            }
            if (!out.close() || in.failed()) {
                for (const std::string& t : taken) removeTemporary(t);
                return false;
            }
        }
        RorozHasCadRefFile* role = getRole<RorozHasCadRefFile>(drawing, ROLE_HASCADREFFILE);
        if (role == nullptr) {
            const ROROZ_TYPE type = drawing->getType();
            role = new RorozHasCadRefFile(ROROZ_TYPE{type.productID, type.rorozID, ROLE_HASCADREFFILE});
            drawing->addRole(role);
            const std::string copy = getTempFilePath();
            if (copy.empty() || !rz::copyFileNoFollow(path, copy, false)) {
                removeTemporary(copy);
                for (const std::string& t : taken) removeTemporary(t);
                return false;
            }
            rz::setFileAttributesNoFollow(copy, FILE_ATTRIBUTE_NORMAL);
            role->setCadTmpPath(copy);
        }
        const std::string attributeName = newName.substr(0, newName.size() - extension.size()) + extension;
        if (m_safLoaded) {
            bool unused = true;  // the temporary file taken first waits for the first document
            for (auto& saf : m_safDocuments) {
                auto renamed = m_attributeRenames.find(saf.first);
                const std::string name = renamed == m_attributeRenames.end() ? std::string() : renamed->second;
                if (!usableName(name, path)) continue;
                if (!unused) {
                    temporary = getTempFilePath();
                    if (temporary.empty()) return false;
                }
                saf.second->getDocument().getDocumentElement().setAttribute("sxfFile", newName);
                if (!saf.second->save(temporary, true)) {
                    unused = true;
                    continue;
                }
                unused = false;
                RefFile refFile;
                refFile.kind = 1;
                refFile.path = temporary;
                refFile.fileName = name;
                role->addRefFile(refFile);
            }
            if (unused) removeTemporary(temporary);
        } else {
            RefFile refFile;
            refFile.kind = 1;
            refFile.path = temporary;
            refFile.fileName = attributeName;
            role->addRefFile(refFile);
        }
        return true;
    } catch (...) {
        return false;
    }
}
