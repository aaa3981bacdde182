#include <brume/ManagerAccess.h>
#include "RoleFields.h"

#include <garnox/FileFacts.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <brume/FileInfoGetter.h>
#include <win32/path.h>

#include <cstdlib>

RorozRealFile::RorozRealFile(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core), m_size(0), m_pageMax(0) {}

RorozRealFile::RorozRealFile(ROROZ_TYPE type) : IRorozCoreRole(type), m_size(0), m_pageMax(0) {}

RorozRealFile::RorozRealFile(const RorozRealFile& other)
    : IRorozCoreRole(other),
      m_path(other.m_path),
      m_size(other.m_size),
      m_updateTime(other.m_updateTime),
      m_converted(other.m_converted ? new Converted(*other.m_converted) : nullptr),
      m_pageMax(other.m_pageMax) {}

RorozRealFile& RorozRealFile::operator=(const RorozRealFile& other) {
    if (this != &other) {
        IRorozCoreRole::operator=(other);
        m_path = other.m_path;
        m_size = other.m_size;
        m_updateTime = other.m_updateTime;
        m_converted.reset(other.m_converted ? new Converted(*other.m_converted) : nullptr);
        m_pageMax = other.m_pageMax;
    }
    return *this;
}

const std::string& RorozRealFile::pathOf(const std::unique_ptr<Converted>& converted, std::string Converted::*field) {
    static const std::string none;
    return converted ? (*converted).*field : none;
}

void RorozRealFile::setConverted(std::string Converted::*field, const std::string& path) {
    if (!m_converted) {
        if (path.empty()) {
            return;
        }
        m_converted.reset(new Converted());
    }
    (*m_converted).*field = path;
}

RorozRealFile::~RorozRealFile() = default;

std::string RorozRealFile::getPath() {
    return m_path;
}

std::string RorozRealFile::getExt() {
    return FileInfoGetter::getExt(m_path);
}

bool RorozRealFile::isExsit() {
    // a file listed but never found keeps the bare name it was listed with: no file of the
    // delivery, whatever the current folder holds
    return rz::isAbsolute(m_path) && FileInfoGetter::isExist(m_path);
}

std::string RorozRealFile::getFileName() {
    return FileInfoGetter::getFileName(m_path);
}

void RorozRealFile::setPath(const std::string& path) {
    m_path = path;
    setName(getFileName());
}

void RorozRealFile::setOnlyPath(const std::string& path) {
    m_path = path;
}

int64_t RorozRealFile::getSize() {
    if (m_size == 0) {
        m_size = garnox::fileSizeInKilobytes(m_path);
    }
    return m_size;
}

void RorozRealFile::setSize(int64_t size) {
    m_size = size;
}

std::string RorozRealFile::getUpdateTime() {
    if (m_updateTime.empty()) {
        m_updateTime = garnox::fileUpdateTimeText(m_path);
    }
    return m_updateTime;
}

void RorozRealFile::setUpdateTime(const std::string& time) {
    m_updateTime = time;
}

std::string RorozRealFile::getPreviewPath() {
    return pathOf(m_converted, &Converted::previewPath);
}

void RorozRealFile::setPreviewPath(const std::string& path) {
    setConverted(&Converted::previewPath, path);
}

std::string RorozRealFile::getThumbnailPath() {
    return pathOf(m_converted, &Converted::thumbnailPath);
}

void RorozRealFile::setThumbnailPath(const std::string& path) {
    setConverted(&Converted::thumbnailPath, path);
}

std::string RorozRealFile::getMetaPath() {
    return pathOf(m_converted, &Converted::metaPath);
}

void RorozRealFile::setMetaPath(const std::string& path) {
    setConverted(&Converted::metaPath, path);
}

std::string RorozRealFile::getRedPath() {
    return pathOf(m_converted, &Converted::redPath);
}

void RorozRealFile::setRedPath(const std::string& path) {
    setConverted(&Converted::redPath, path);
}

long RorozRealFile::getMaxPage() {
    return m_pageMax;
}

void RorozRealFile::setMaxPage(long pages) {
    m_pageMax = pages;
}

bool RorozRealFile::writeFields(garnox::FieldSink& sink) {
    sink.field("Path", m_path);
    sink.field("PreviewPath", pathOf(m_converted, &Converted::previewPath));
    sink.field("ThumbnailPath", pathOf(m_converted, &Converted::thumbnailPath));
    sink.field("MetaPath", pathOf(m_converted, &Converted::metaPath));
    sink.field("RedPath", pathOf(m_converted, &Converted::redPath));
    sink.field("PageMax", std::to_string(m_pageMax));
    sink.field("Size", std::to_string(m_size));
    sink.field("UpdateTime", m_updateTime);
    return true;
}

bool RorozRealFile::deserialize(void* node) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    garnox::readFields(*static_cast<Xcs270XmlNode*>(node), [&](const std::string& name, const std::string& text) {
        if (name == "Path") {
            m_path = garnox::relocateIfCopied(workArea, text);
        } else if (name == "PreviewPath") {
            setConverted(&Converted::previewPath, workArea.convertFilePath(text));
        } else if (name == "ThumbnailPath") {
            setConverted(&Converted::thumbnailPath, workArea.convertFilePath(text));
        } else if (name == "MetaPath") {
            setConverted(&Converted::metaPath, workArea.convertFilePath(text));
        } else if (name == "RedPath") {
            setConverted(&Converted::redPath, workArea.convertFilePath(text));
        } else if (name == "PageMax") {
            m_pageMax = std::atol(text.c_str());
        } else if (name == "Size") {
            m_size = std::strtoll(text.c_str(), nullptr, 10);
        } else if (name == "UpdateTime") {
            m_updateTime = text;
        }
    });
    return true;
}
