#include <garnox/SchemaMaster.h>

#include <brume/StringUtil.h>

#include <quenta/XmlDOMDocument.h>

#include <win32/fileapi.h>

#include <utility>

namespace {
const char* const kMasterFileName = "SCHEMAMST.XML";

const char* const kName = "NAME";
const char* const kVersion = "VERSION";
const char* const kVersionData = "VERSIONDATA";
const char* const kComment = "COMMENT";
const char* const kDate = "DATE";
const char* const kXmlName = "XMLNAME";
const char* const kXslName = "XSLNAME";
const char* const kPreviewXslName = "PREVIEWXSLNAME";

bool fileFound(const std::string& pattern) {
    if (pattern.empty()) return false;
    WIN32_FIND_DATAA data;
    HANDLE find = FindFirstFileA(pattern.c_str(), &data);
    if (find == INVALID_HANDLE_VALUE) return false;
    FindClose(find);
    return true;
}
}  // namespace

SchemaMaster::SchemaMaster(MASTER_TYPE type, std::string specKeyType)
    : IMaster(type), m_specKeyType(std::move(specKeyType)) {}

SchemaMaster::SchemaMaster(MASTER_TYPE type) : IMaster(type) {}

SchemaMaster::SchemaMaster(const SchemaMaster& other) = default;

SchemaMaster& SchemaMaster::operator=(const SchemaMaster& other) {
    if (this == &other) return *this;
    IMaster::operator=(other);
    m_specKeyType = other.m_specKeyType;
    return *this;
}

SchemaMaster::~SchemaMaster() = default;

void SchemaMaster::setHeader(const char* name, const std::string& value) {
    getMasterDocument().setXmlData(name, value, true);
}

std::string SchemaMaster::getHeader(const char* name) { return getMasterDocument().getXmlData(name); }

void SchemaMaster::setDate(std::string value) { setHeader(kDate, value); }
void SchemaMaster::setComment(std::string value) { setHeader(kComment, value); }
void SchemaMaster::setVerData(std::string value) { setHeader(kVersionData, value); }
void SchemaMaster::setVerNo(std::string value) { setHeader(kVersion, value); }
void SchemaMaster::setSchemaName(std::string value) { setHeader(kName, value); }
void SchemaMaster::setXMLName(std::string value) { setHeader(kXmlName, value); }
void SchemaMaster::setXSLName(std::string value) { setHeader(kXslName, value); }
void SchemaMaster::setPreviewXSLName(std::string value) { setHeader(kPreviewXslName, value); }

std::string SchemaMaster::getDate() { return getHeader(kDate); }
std::string SchemaMaster::getComment() { return getHeader(kComment); }
std::string SchemaMaster::getVerData() { return getHeader(kVersionData); }
std::string SchemaMaster::getVerNo() { return getHeader(kVersion); }
std::string SchemaMaster::getSchemaName() { return getHeader(kName); }
std::string SchemaMaster::getXSLName() { return getHeader(kXslName); }
std::string SchemaMaster::getXMLName() { return getHeader(kXmlName); }
std::string SchemaMaster::getPreviewXSLName() { return getHeader(kPreviewXslName); }

// The files named in the header lie in the master's folder: the master's path without its file
// name, followed directly by the name.
bool SchemaMaster::existBeside(const std::string& name) {
    if (name.empty()) return false;
    return fileFound(replaceAll(getPath(), kMasterFileName, "") + name);
}

bool SchemaMaster::existXSLFile() { return existBeside(getXSLName()); }

bool SchemaMaster::existSchemaFile() { return existBeside(getSchemaName()); }

bool SchemaMaster::existMstFile() { return fileFound(getPath()); }

XmlDOMDocument& SchemaMaster::getSchemadata() { return getMasterDocument(); }

XmlDOMDocument& SchemaMaster::getSchemas() { return getMasterDocument(); }

bool SchemaMaster::updateSchema() { return save(); }
