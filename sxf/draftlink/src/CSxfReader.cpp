#include "CSxfReader.h"

#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <list>
#include <memory>

namespace {

std::string lowerTail(const std::string& path) {
    std::string tail = path.size() >= 4 ? path.substr(path.size() - 4) : path;
    for (char& c : tail)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return tail;
}

std::string replaceMarks(std::string text) {
    for (size_t at = text.find("$$"); at != std::string::npos; at = text.find("$$", at + 2)) text.replace(at, 2, "\r\n");
    return text;
}

}  // namespace

int CSxfReader::Read(const std::string& path, int mode) {
    m_givenPath = m_workingPath = path;
    const std::string tail = lowerTail(m_workingPath);
    if (tail == ".p21" || tail == ".p2z")
        m_flavour = kAp202Flavour;
    else if (tail == ".sfc" || tail == ".sfz")
        m_flavour = kFeatureCommentFlavour;
    else {
        m_flavour = kNoFlavour;
        return 2;
    }
    std::string folder;
    int result = 6;
    try {
        std::string prepared = m_workingPath;
        if (!PrepareInput(prepared, &folder)) return 7;
        m_workingPath = prepared;
        result = ReadOpened(mode);
    } catch (...) {
        result = 6;
    }
    try {
        EndRead(folder);
    } catch (...) {
        result = 6;
    }
    return result;
}

int CSxfReader::ReadOpened(int mode) {
    m_firstHatchPending = true;
    m_hatchOffset = 0;
    if (SxfOpen() != 0) return 5;
    m_open = true;
    const sxf::SxfHeader& header = m_drawing.header();
    m_info.m_headerTexts[0] = header.author;
    m_info.m_headerTexts[1] = header.organization;
    m_info.m_headerTexts[2] = header.preprocessorVersion;
    m_info.m_headerTexts[3] = header.originatingSystem;
    m_info.SetFilePath(m_workingPath);
    m_info.m_version = m_drawing.fileVersion();
    ReadTables();
    ReadCompositeCurves();
    ReadCompositeFigures();
    ReadSheet();
    m_open = false;
    if (SxfClose() != 0) return 5;
    if ((mode == kReadAll || mode == kReadForLayerCheck) && !m_info.GetAttributeFilePath().empty() &&
        !ReadAttributeFile())
        return 1;
    return 0;
}

void CSxfReader::EndRead(const std::string& folder) {
    if (m_open) {
        m_open = false;
        SxfClose();
    }
    if (folder.empty()) return;
    // The raster files and the attribute file of a zipped drawing lie in the folder that goes
    // now: their paths are not reported.
    m_info.m_rasterNames.clear();
    m_info.m_atrfSeen = false;
    RemoveUnpackFolder(folder);
}

void CSxfReader::ReadTables() {
    for (int table = sxf::SxfDrawing::kLayerTable; table <= sxf::SxfDrawing::kLastTable; ++table) {
        bool end = false;
        while (!end) {
            std::string name;
            int result = SxfReadTable(table, name, end);
            if (result < 0) break;  // a call that fails without ending the table ends it here
            if (result > 0 && table == sxf::SxfDrawing::kLayerTable) m_info.AddLayer(name);
        }
    }
}

void CSxfReader::ReadCompositeCurves() {
    bool end = false;
    while (!end) {
        sxf::SxfAssembly* record = nullptr;
        if (SxfReadAssembly(sxf::kCurveAssembly, record, end) < 0) break;
        if (record) ReadFeatures();
    }
}

void CSxfReader::ReadCompositeFigures() {
    bool end = false;
    while (!end) {
        sxf::SxfAssembly* record = nullptr;
        if (SxfReadAssembly(sxf::kFigureAssembly, record, end) < 0) break;
        if (!record || record->name.empty()) continue;
        ReadFeatures();
        m_info.ParseMarkers(record->name);
    }
}

void CSxfReader::ReadSheet() {
    bool end = false;
    sxf::SxfAssembly* record = nullptr;
    if (SxfReadAssembly(sxf::kSheetAssembly, record, end) < 0 || !record) return;
    const sxf::SxfSheet& sheet = record->sheet;
    m_info.SetSheet(sheet.name, sheet.sizeKind, sheet.orientation, sheet.width, sheet.height);
    ReadFeatures();
}

void CSxfReader::ReadFeatures() {
    bool end = false;
    while (!end) {
        sxf::SxfFeature* feature = nullptr;
        int result = SxfReadNextFeature(feature, end);
        if (result < 0) break;
        if (result == 0 || !feature) continue;
        RenumberHatch(*feature);
        const std::string& type = feature->type;
        const std::string text = feature->texts.empty() ? std::string() : feature->texts.front();
        if (type == sxf::type::kAttribute) {
            ReadAttributeFeature(*feature);
        } else if (type == sxf::type::kText || type == sxf::type::kLinearDimension ||
                   type == sxf::type::kCurveDimension || type == sxf::type::kAngularDimension ||
                   type == sxf::type::kRadiusDimension || type == sxf::type::kDiameterDimension) {
            m_info.CheckTextCharacters(text);
        } else if (type == sxf::type::kLabel || type == sxf::type::kBalloon) {
            if (feature->textFlag == 1) m_info.CheckTextCharacters(text);
        }
    }
}

void CSxfReader::ReadAttributeFeature(const sxf::SxfFeature& feature) {
    if (feature.texts.size() < 9 || feature.numbers.size() < 3) return;
    std::vector<std::string>& out = m_info.m_attributeTexts;
    out.resize(13);
    for (int i = 0; i < 4; ++i) out[i] = replaceMarks(feature.texts[i]);
    const std::string& fifth = feature.texts[4];
    const size_t mark = fifth.find("$$");
    out[4] = fifth.substr(0, mark);
    if (mark != std::string::npos) out[5] = fifth.substr(mark + 2);
    out[6] = replaceMarks(feature.texts[5]);
    out[7] = replaceMarks(feature.texts[6]);
    for (int i = 0; i < 3; ++i) out[8 + i] = std::to_string(feature.numbers[i]);
    out[11] = replaceMarks(feature.texts[7]);
    out[12] = replaceMarks(feature.texts[8]);
}

void CSxfReader::RenumberHatch(sxf::SxfFeature& feature) {
    const std::string& type = feature.type;
    if (type != sxf::type::kFillColour && type != sxf::type::kFillTiles && type != sxf::type::kFillHatching &&
        type != sxf::type::kExternalHatch)
        return;
    if (m_firstHatchPending) {
        m_hatchOffset = feature.outerBoundary - 1 > 0 ? feature.outerBoundary - 1 : 0;
        m_firstHatchPending = false;
    }
    if (m_hatchOffset <= 0) return;
    feature.outerBoundary -= m_hatchOffset;
    for (int32_t& inner : feature.innerBoundaries) inner -= m_hatchOffset;
}

bool CSxfReader::ReadAttributeFile() {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    if (!document || !document->load(m_info.GetAttributeFilePath(), &errors, false)) return false;
    Xcs270XmlDocument root = document->getDocument();

    if (m_info.m_version.empty()) {
        Xcs270XmlNodeList files = root.getElementsByTagName("SxfAttributeXML");
        for (int i = 0; i < files.getLength(); ++i) m_info.m_version = files.item(i).getAttribute("version");
    }
    const bool version3 = m_info.GetVersion() == "3.0";
    Xcs270XmlNodeList figures = root.getElementsByTagName("Figure");
    for (int f = 0; f < figures.getLength(); ++f) {
        Xcs270XmlNode figure = figures.item(f);
        const std::string id = figure.getAttribute("id");
        const bool known = m_info.IsAttributeId(id);
        Xcs270XmlNodeList sets = figure.getElementsByTagName(version3 ? "AttributeSet" : "AttrSetRef");
        for (int s = 0; s < sets.getLength(); ++s) {
            Xcs270XmlNodeList attrs = sets.item(s).getElementsByTagName("Attr");
            for (int a = 0; a < attrs.getLength(); ++a) {
                Xcs270XmlNode attr = attrs.item(a);
                const std::string name = attr.getAttribute("name");
                const std::string value = attr.getFirstChild().getValue();
                if (!known) continue;
                if (name == "画像") {
                    if (version3) m_info.AddRaster(value, 2);
                } else if (name == "緯度") {
                    m_info.AddLatitude(value);
                } else if (name == "経度") {
                    m_info.AddLongitude(value);
                }
            }
        }
    }
    return true;
}

// Wrappers ---------------------------------------------------------------------------------------

int CSxfReader::CheckResult(int result) {
    if (result < 0) m_drawing.popMessage();
    return result;
}

int CSxfReader::SxfOpen() {
    if (m_flavour != kFeatureCommentFlavour && m_flavour != kAp202Flavour) return -1;
    sxf::SxfReadOptions options;
    // Texts without machine-dependent characters are never reported: the drawing need not keep them.
    options.keepText = [this](const std::string& text) { return m_info.HasMachineDependentCharacters(text); };
    const sxf::SxfForm form = m_flavour == kAp202Flavour ? sxf::SxfForm::Ap202 : sxf::SxfForm::FeatureComment;
    return CheckResult(m_drawing.open(m_workingPath, form, options));
}

int CSxfReader::SxfReadTable(int table, std::string& name, bool& end) {
    if (m_flavour != kFeatureCommentFlavour && m_flavour != kAp202Flavour) return -1;
    return CheckResult(m_drawing.readTable(table, name, end));
}

int CSxfReader::SxfReadAssembly(int kind, sxf::SxfAssembly*& record, bool& end) {
    if (m_flavour != kFeatureCommentFlavour && m_flavour != kAp202Flavour) return -1;
    return CheckResult(m_drawing.readAssembly(kind, record, end));
}

int CSxfReader::SxfReadNextFeature(sxf::SxfFeature*& record, bool& end) {
    if (m_flavour != kFeatureCommentFlavour && m_flavour != kAp202Flavour) return -1;
    return CheckResult(m_drawing.readNextFeature(record, end));
}

int CSxfReader::SxfClose() {
    if (m_flavour != kFeatureCommentFlavour && m_flavour != kAp202Flavour) return -1;
    return CheckResult(m_drawing.close());
}
