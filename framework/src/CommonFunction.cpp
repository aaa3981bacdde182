#include <brume/ManagerAccess.h>

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozXmlData.h>
#include <garnox/GarnoxException.h>
#include <garnox/LoggingEvent.h>
#include <garnox/RorozNumbers.h>
#include <garnox/LoggingManager.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <brume/MsgLoader.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>

namespace {

const double kTolerance = 0.0001;
const char* const kNoCoordinate = "99999999";
// Deeper than any delivery; stops a copy that a link loop would make endless.
const int kMaxCopyDepth = 128;

// `path` without trailing separators ("/" stays "/").
std::string trimTrailingSeparators(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

// A copy of `from` into `target` would copy into itself; a target that steps up is refused too.
bool copiesIntoItself(const std::string& target, const std::string& from) {
    return rz::hasDotComponent(target) || rz::isSameOrInside(rz::absolutePath(target), from);
}

bool copyTree(const std::string& source, const std::string& target, int depth) {
    if (!rz::folderExists(source)) {
        if (rz::folderExists(target)) {
            return false;
        }
        return CopyFileA(source.c_str(), target.c_str(), FALSE) != FALSE;
    }
    if (depth > kMaxCopyDepth) {
        return false;
    }
    if (!rz::folderExists(target) && !rz::createFolderTree(target)) {
        return false;
    }
    std::vector<rz::FolderEntry> entries;
    if (!rz::listFolder(source, entries)) {
        return false;
    }
    bool ok = true;
    for (const rz::FolderEntry& entry : entries) {
        ok = copyTree(rz::join(source, entry.name), rz::join(target, entry.name), depth + 1) && ok;
    }
    return ok;
}

// Decimal degrees with 8 significant digits; a whole number keeps its point ("135.").
std::string formatDegrees(double value) {
    char text[64];
    std::snprintf(text, sizeof text, "%.8g", value);
    std::string out = text;
    if (out.find_first_of(".eEn") == std::string::npos) {
        out += '.';
    }
    return out;
}

}  // namespace

// --- logging ---------------------------------------------------------------------------------

void CommonFunction::generalLogging(const std::string& message, int priority, Properties* properties) {
    try {
        LoggingEvent event(LoggingManager::SYSTEM_LOG, message, priority, properties);
        generalLogging(event);
    } catch (...) {
        // logging never fails its caller
    }
}

void CommonFunction::generalLogging(LoggingEvent& event) {
    try {
        CoreMain* core = CoreMain::getInstance();
        if (core == nullptr) {
            return;
        }
        auto* manager =
            dynamic_cast<LoggingManager*>(core->getManager(MANAGER_TYPE{core->getActiveProductID(), MANAGER_LOGGING}));
        if (manager == nullptr) {
            return;
        }
        event.categoryName = LoggingManager::SYSTEM_LOG;
        manager->logging(&event);
    } catch (...) {
        // logging never fails its caller
    }
}

void CommonFunction::normalLogging(const std::string& message, Properties* properties) {
    generalLogging(message, PRIORITY_INFO, properties);
}

void CommonFunction::errorLogging(const std::string& message, Properties* properties) {
    generalLogging(message, PRIORITY_ERROR, properties);
}

// --- XML text ------------------------------------------------------------------------------

std::string CommonFunction::getElementTextByTagName(Xcs270XmlNode& node, const std::string& tag) {
    const Xcs270XmlNodeList list = node.getElementsByTagName(tag);
    if (list.getLength() == 0) {
        return std::string();
    }
    const Xcs270XmlNode child = list.item(0).getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

// --- dates -----------------------------------------------------------------------------------

std::string CommonFunction::getJapaneseDateFormat(const SYSTEMTIME* time, const std::string& format) {
    const LCID kJapanese = 1041;
    const int size = GetDateFormatA(kJapanese, DATE_USE_ALT_CALENDAR, time, format.c_str(), nullptr, 0);
    if (size <= 0) {
        return std::string();
    }
    std::string text(static_cast<size_t>(size), '\0');
    const int written = GetDateFormatA(kJapanese, DATE_USE_ALT_CALENDAR, time, format.c_str(), &text[0], size);
    if (written <= 0) {
        return std::string();
    }
    text.resize(static_cast<size_t>(written - 1));
    return text;
}

// --- files and folders -----------------------------------------------------------------------

bool CommonFunction::copyFolder(const std::string& source, std::string destination, bool showErrors) {
    if (source.empty() || destination.empty()) {
        return false;
    }
    destination = trimTrailingSeparators(destination);
    if (source.size() >= 2 && source.compare(source.size() - 2, 2, "/*") == 0) {
        // the content of the folder, into the destination
        const std::string folder = trimTrailingSeparators(source.substr(0, source.size() - 2));
        if (!rz::folderExists(folder) || copiesIntoItself(destination, folder)) {
            return false;
        }
        return copyTree(folder, destination, 0);
    }
    const std::string from = trimTrailingSeparators(source);
    if (!rz::pathExists(from)) {
        return false;
    }
    std::string target = destination;
    if (rz::folderExists(destination)) {
        target = rz::join(destination, rz::fileName(from));
    } else {
        const std::string parent = rz::parentPath(destination);
        if (!parent.empty() && !rz::folderExists(parent) && !rz::createFolderTree(parent)) {
            return false;
        }
    }
    if (rz::folderExists(from) && copiesIntoItself(target, from)) {
        return false;
    }
    return copyTree(from, target, 0);
}

bool CommonFunction::removeFolder(const std::string& path) {
    // The bound of the delete is the folder that holds the target: never the root, never a path
    // that steps up with "..".
    const std::string target = trimTrailingSeparators(path);
    if (target.empty() || target == "/" || !rz::isAbsolute(target) || rz::hasDotComponent(target)) {
        return false;
    }
    const std::string root = rz::parentPath(target);
    if (root.empty()) {
        return false;
    }
    return rz::removeTree(target, root);
}

bool CommonFunction::createFolder(const std::string& path) {
    if (path.empty()) {
        return false;
    }
    // A file in the folder's place is no folder: the caller must not go on to write into it.
    if (rz::pathExists(path)) {
        return rz::folderExists(path);
    }
    return CreateDirectoryA(path.c_str(), nullptr) != FALSE;
}

bool CommonFunction::isFileExist(const std::string& path) {
    return !path.empty() && rz::pathExists(path);
}

std::string CommonFunction::getJoinPath(const std::string& first, const std::string& second) {
    return rz::join(first, second);
}

std::string CommonFunction::getParentFolderFull(const std::string& path) {
    const size_t pos = path.rfind('/');
    if (pos == std::string::npos) {
        return path;
    }
    // the folder above "/x" is the root itself
    return pos == 0 ? std::string("/") : path.substr(0, pos);
}

std::string CommonFunction::getParentFolder(const std::string& path) {
    const size_t pos = path.rfind('/');
    return pos == std::string::npos ? path : path.substr(pos + 1);
}

std::string CommonFunction::getWindowsTempPath() {
    char buffer[MAX_PATH];
    const DWORD size = GetTempPathA(sizeof buffer, buffer);
    std::string path;
    if (size == 0) {
        return path;
    } else if (size >= sizeof buffer) {
        path.resize(size);
        const DWORD again = GetTempPathA(size, &path[0]);
        if (again == 0 || again >= size) {
            return std::string();
        }
        path.resize(again);
    } else {
        path.assign(buffer, size);
    }
    const DWORD longSize = GetLongPathNameA(path.c_str(), nullptr, 0);
    if (longSize == 0) {
        return std::string();
    }
    std::string longPath(longSize, '\0');
    const DWORD written = GetLongPathNameA(path.c_str(), &longPath[0], longSize);
    if (written == 0 || written >= longSize) {
        return std::string();
    }
    longPath.resize(written);
    if (longPath.empty() || longPath.back() != '/') {
        longPath += '/';
    }
    return longPath;
}

unsigned int CommonFunction::getTokenMBString(const std::string& text, std::vector<std::string>& tokens,
                                              unsigned char delimiter) {
    tokens.clear();
    if (text.empty()) {
        return 0;
    }
    size_t start = 0;
    for (;;) {
        const size_t pos = rz::mbFind(text, delimiter, start);
        if (pos == std::string::npos) {
            tokens.push_back(text.substr(start));
            break;
        }
        tokens.push_back(text.substr(start, pos - start));
        start = pos + 1;
    }
    return static_cast<unsigned int>(tokens.size());
}

bool CommonFunction::replacePathSeparator(const std::string& path, const unsigned char& separator,
                                          std::string& output, const std::string& newSeparator) {
    if (path.empty()) {
        return false;
    }
    std::vector<std::string> tokens;
    getTokenMBString(path, tokens, separator);
    // Joined with the new separator, so an empty or longer separator never eats a path character.
    for (size_t i = 0; i < tokens.size(); ++i) {
        if (i != 0) {
            output += newSeparator;
        }
        output += tokens[i];
    }
    return true;
}

// --- disk space ------------------------------------------------------------------------------

void CommonFunction::getAvailableDriveSpace(const std::string& path, int64_t& freeBytes, int64_t& totalBytes) {
    ULARGE_INTEGER available{};
    ULARGE_INTEGER total{};
    if (!GetDiskFreeSpaceExA(path.c_str(), &available, &total, nullptr)) {
        const DWORD error = GetLastError();
        throw GarnoxException(MsgLoader::getMessageStringFromWinAPI(error));
    }
    freeBytes = static_cast<int64_t>(available.QuadPart);
    totalBytes = static_cast<int64_t>(total.QuadPart);
}

bool CommonFunction::isAvailableDrive(const std::string& path, int64_t needed, std::string& message,
                                      unsigned short percentage) {
    if (percentage > 100) {
        message = "パラメータが不正です。";
        return false;
    }
    int64_t freeBytes = 0;
    int64_t totalBytes = 0;
    try {
        getAvailableDriveSpace(path, freeBytes, totalBytes);
    } catch (const GarnoxException& e) {
        message = e.what();
        return false;
    }
    const int64_t remaining = freeBytes - needed;
    const int64_t threshold = totalBytes / 100 * percentage + totalBytes % 100 * percentage / 100;
    if (remaining > threshold) {
        return true;
    }
    message = "ディスク容量が足りません。";
    return false;
}

bool CommonFunction::isAvailableDrive(const std::string& path, int64_t needed, std::string& message,
                                      unsigned int megabytes) {
    int64_t freeBytes = 0;
    int64_t totalBytes = 0;
    try {
        getAvailableDriveSpace(path, freeBytes, totalBytes);
    } catch (const GarnoxException& e) {
        message = e.what();
        return false;
    }
    const int64_t remaining = freeBytes - needed;
    const int64_t threshold = static_cast<int64_t>(megabytes) * 1048576;
    if (remaining > threshold) {
        return true;
    }
    message = "ディスク容量が足りません。";
    return false;
}

// --- coordinates -----------------------------------------------------------------------------

bool CommonFunction::splitCoordinate(const std::string& text, std::string& degrees, std::string& minutes,
                                     std::string& seconds) {
    if (text.empty()) {
        return false;
    }
    if (text == kNoCoordinate) {
        return true;
    }
    size_t degreeLength = 0;
    if (text.find('-') == std::string::npos) {
        if (text.size() == 7) {
            degreeLength = 3;
        } else if (text.size() == 6) {
            degreeLength = 2;
        } else {
            return false;
        }
    } else {
        // the sign stays with the degrees
        if (text.size() - 1 == 7) {
            degreeLength = 4;
        } else if (text.size() - 1 == 6) {
            degreeLength = 3;
        } else {
            return false;
        }
    }
    degrees = text.substr(0, degreeLength);
    minutes = text.substr(degreeLength, 2);
    seconds = text.substr(degreeLength + 2, 2);
    return true;
}

std::string CommonFunction::conversionCoordinateToDecimal(std::string text) {
    if (text.empty() || text == kNoCoordinate) {
        return std::string();
    }
    std::string degrees, minutes, seconds;
    if (!splitCoordinate(text, degrees, minutes, seconds)) {
        return text;
    }
    // A sign belongs to the whole angle: -135 30' is -135.5, not -134.5.
    const double whole = std::strtod(degrees.c_str(), nullptr);
    const double fraction = std::strtod(minutes.c_str(), nullptr) / 60.0 + std::strtod(seconds.c_str(), nullptr) / 3600.0;
    const bool negative = !degrees.empty() && degrees[0] == '-';
    return formatDegrees(negative ? whole - fraction : whole + fraction);
}

std::string CommonFunction::getCenterCoordinate(std::string first, std::string second) {
    if (first.empty() && second.empty()) {
        return std::string();
    }
    if (first.empty()) {
        return second;
    }
    if (second.empty()) {
        return first;
    }
    return formatDegrees((std::atof(first.c_str()) + std::atof(second.c_str())) * 0.5);
}

// --- tolerant comparisons --------------------------------------------------------------------

bool CommonFunction::DOUBLE_EQUAL(double a, double b) {
    return std::fabs(a - b) < kTolerance;
}

bool CommonFunction::DOUBLE_LE(double a, double b) {
    return a - kTolerance <= b;
}

bool CommonFunction::DOUBLE_LT(double a, double b) {
    return a + kTolerance < b;
}

bool CommonFunction::DOUBLE_GE(double a, double b) {
    return b - kTolerance <= a;
}

bool CommonFunction::DOUBLE_GT(double a, double b) {
    return b + kTolerance < a;
}

// --- location map ----------------------------------------------------------------------------

std::string CommonFunction::getCoordinate(SchemaMaster* master, XmlDOMDocument* document, unsigned int special) {
    SchemaMasterOperator schema(master, false);
    if (!schema.initData() || document == nullptr) {
        return std::string();
    }
    const MasterData item = schema.getSpecialElement(special);
    if (item.isNull()) {
        return std::string();
    }
    const std::string name = item.getParam(SchemaMasterOperator::SCM_NAME).toString();
    if (name.empty()) {
        return std::string();
    }
    const Xcs270XmlNode root = document->getDocument().getDocumentElement();
    const Xcs270XmlNode element = root.getElementsByTagName(name).item(0);
    const Xcs270XmlNode text = element.getFirstChild();
    // Only text counts: a child element's name is no coordinate.
    if (text.getNodeType() != Xcs270XmlNode::TEXT_NODE && text.getNodeType() != Xcs270XmlNode::CDATA_SECTION_NODE) {
        return std::string();
    }
    return text.getValue();
}

namespace {

const char* const kMapZoomTarget = "地図ズームレベル";

// A coordinate for the page's script: a number re-formatted, never the text as given; empty
// for an empty text or one that is no finite number (logged).
std::string mapCoordinate(const std::string& text, const char* which) {
    if (text.empty()) {
        return std::string();
    }
    const char* begin = text.c_str();
    char* end = nullptr;
    const double value = std::strtod(begin, &end);
    while (end != nullptr && (*end == ' ' || *end == '\t')) {
        ++end;
    }
    if (end == begin || end == nullptr || *end != '\0' || !std::isfinite(value)) {
        CommonFunction::generalLogging(formatString("地図に表示できない座標を除きました。(%s)", which), 400, nullptr);
        return std::string();
    }
    return formatDegrees(value);
}

// The zoom level of the common master (master 1), or "12". Only a small whole number is taken:
// the value goes into the page's script.
std::string mapZoom() {
    CommonMasterOperator master(CommonFunction::getCommonMaster(1), false);
    if (!master.initData()) {
        return "12";
    }
    std::vector<MasterData> records;
    if (master.getData(records, kMapZoomTarget, "") == 0) {
        return "12";
    }
    const std::string zoom = records.front().getParam(CommonMasterOperator::DRT_DATA).toString();
    if (zoom.empty() || zoom.size() > 2 || zoom.find_first_not_of("0123456789") != std::string::npos) {
        return "12";
    }
    return zoom;
}

std::string lineFeature(const char* color, const std::string& from, const std::string& to) {
    return formatString("{\"type\":\"Feature\",\"properties\":{\"_color\":\"%s\",\"_opacity\":0.5,\"_weight\":3},"
                        "\"geometry\":{\"type\":\"LineString\",\"coordinates\":[[%s],[%s]]}}",
                        color, from.c_str(), to.c_str());
}

std::string position(const std::string& longitude, const std::string& latitude) {
    return formatString("%s,%s", longitude.c_str(), latitude.c_str());
}

}  // namespace

bool CommonFunction::setWebMapProperty(std::string templatePath, std::string outputPath, std::string west,
                                       std::string east, std::string north, std::string south) {
    if (!isFileExist(templatePath)) {
        return false;
    }
    const std::string temp = getWindowsTempPath();
    if (temp.empty() || !rz::liesInside(outputPath, temp)) {
        return false;
    }
    try {
        west = mapCoordinate(west, "西側境界座標経度");
        east = mapCoordinate(east, "東側境界座標経度");
        north = mapCoordinate(north, "北側境界座標緯度");
        south = mapCoordinate(south, "南側境界座標緯度");

        std::vector<std::string> features;
        if (!west.empty()) features.push_back(lineFeature("#000000", position(west, "20"), position(west, "50")));
        if (!east.empty()) features.push_back(lineFeature("#ff0000", position(east, "20"), position(east, "50")));
        if (!north.empty()) features.push_back(lineFeature("#0000ff", position("120", north), position("160", north)));
        if (!south.empty()) features.push_back(lineFeature("#00ff00", position("120", south), position("160", south)));
        if (!west.empty() && !east.empty() && !north.empty() && !south.empty()) {
            features.push_back(formatString(
                "{\"type\":\"Feature\",\"properties\":{\"_color\":\"#000000\",\"_opacity\":0.5,\"_weight\":3,"
                "\"_fillColor\":\"#ff9900\",\"_fillOpacity\":0.5},\"geometry\":{\"type\":\"Polygon\","
                "\"coordinates\":[[[%s],[%s],[%s],[%s],[%s]]]}}",
                position(west, north).c_str(), position(east, north).c_str(), position(east, south).c_str(),
                position(west, south).c_str(), position(west, north).c_str()));
        }
        std::string drawings = "GSI.ClientMode.sakuzuList = [{\"fileName\":\"\",\"visible\":true,\"features\":[";
        for (size_t i = 0; i < features.size(); ++i) {
            if (i > 0) drawings += ',';
            drawings += features[i];
        }
        drawings += "]}];";

        std::string latitude = "33.00";
        std::string longitude = "138.50";
        std::string zoom = "10";
        if ((!west.empty() || !east.empty()) && (!north.empty() || !south.empty())) {
            longitude = getCenterCoordinate(west, east);
            latitude = getCenterCoordinate(north, south);
            zoom = mapZoom();
        }
        std::string query;
        if (!features.empty()) {
            query = formatString("GSI.ClientMode.queryString = \"ll=%s,%s&z=%s&base=std&hc=hifcb&vs=c0j0l0u0\"",
                                 latitude.c_str(), longitude.c_str(), zoom.c_str());
        }

        std::string page;
        if (!rz::readWholeFile(templatePath, page)) {
            return false;
        }
        page = replaceAll(page, "\r\n", "\n");
        page = replaceAll(page, "$RETURN\n", "");
        page = replaceAll(page, "$LATITUDE", latitude);
        page = replaceAll(page, "$LONGITUDE", longitude);
        page = replaceAll(page, "$Z", zoom);
        page = replaceAll(page, "$SAKUZULIST", drawings);
        page = replaceAll(page, "$QUERYSTRING", query);
        return rz::writeFileAtomic(outputPath, replaceAll(page, "\n", "\r\n"));
    } catch (...) {
        return false;
    }
}

IMaster* CommonFunction::getCommonMaster(unsigned int masterNo) {
    CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    return masters.getMaster(MASTER_TYPE{brume::activeProductID(), masterNo});
}

std::string CommonFunction::getXMLSpecialElement(IRoroz* object, SchemaDefsType::SPECIALDATA_ELM special) {
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) {
        return std::string();
    }
    // an ordering-documents object carries an XML data role of another class
    auto* data = dynamic_cast<RorozXmlData*>(&object->getRole(ROLE_XMLDATA));
    if (data == nullptr) {
        return std::string();
    }
    SchemaMasterOperator schema(data->getSchemaMaster(), false);
    if (!schema.initData()) {
        return std::string();
    }
    return schema.getElementName(data->getSectionType(), static_cast<unsigned int>(special));
}

std::string CommonFunction::getXMLSpecialData(IRoroz* object, SchemaDefsType::SPECIALDATA_ELM special) {
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) {
        return std::string();
    }
    const std::string name = getXMLSpecialElement(object, special);
    if (name.empty()) {
        return std::string();
    }
    return static_cast<RorozXmlData&>(object->getRole(ROLE_XMLDATA)).getData(name);
}
