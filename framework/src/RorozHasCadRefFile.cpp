#include <brume/ManagerAccess.h>
#include "RoleFields.h"

#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozNumbers.h>

#include <win32/fileapi.h>
#include <win32/path.h>

RorozHasCadRefFile::RorozHasCadRefFile(ROROZ_TYPE type, IRoroz* core) : IRorozCoreRole(type, core) {}

RorozHasCadRefFile::RorozHasCadRefFile(ROROZ_TYPE type) : IRorozCoreRole(type) {}

RorozHasCadRefFile::~RorozHasCadRefFile() {
    if (!m_cadTmpPath.empty()) {
        DeleteFileA(m_cadTmpPath.c_str());
    }
    for (const RefFile& file : m_refFiles) {
        if (file.kind == 1) {
            DeleteFileA(file.path.c_str());
        }
    }
}

std::string RorozHasCadRefFile::getDrawingOrgPath() {
    return m_drawingOrgPath;
}

void RorozHasCadRefFile::setDrawingOrgPath(const std::string& path) {
    m_drawingOrgPath = path;
}

std::string RorozHasCadRefFile::getRefOrgPath() {
    return m_refOrgPath;
}

void RorozHasCadRefFile::setRefOrgPath(const std::string& path) {
    m_refOrgPath = path;
}

std::string RorozHasCadRefFile::getCadTmpPath() {
    return m_cadTmpPath;
}

void RorozHasCadRefFile::setCadTmpPath(std::string path) {
    m_cadTmpPath = path;
}

std::string RorozHasCadRefFile::getRefImageName() {
    return m_refImageName;
}

void RorozHasCadRefFile::setRefImageName(std::string name) {
    m_refImageName = name;
}

int RorozHasCadRefFile::addRefFile(RefFile& file) {
    try {
        m_refFiles.push_back(file);
    } catch (...) {
        // out of memory: the entry is missing, the count says so
    }
    return static_cast<int>(m_refFiles.size());
}

int RorozHasCadRefFile::getRefList(std::vector<RefFile>& out) {
    out = m_refFiles;
    return static_cast<int>(out.size());
}

bool RorozHasCadRefFile::fileCopy(const std::string& folder) {
    bool copied = true;
    try {
        for (const RefFile& file : m_refFiles) {
            // a drawing names its references; only a bare name may choose where a copy lands
            if (!rz::isPlainFileName(file.fileName)) {
                copied = false;
                continue;
            }
            const std::string target = rz::join(folder, file.fileName);
            if (!CopyFileA(file.path.c_str(), target.c_str(), FALSE)) {
                copied = false;
            }
        }
    } catch (...) {
        return false;
    }
    return copied;
}

bool RorozHasCadRefFile::writeFields(garnox::FieldSink& sink) {
    sink.field("RasterPath", m_refOrgPath);
    sink.field("DrawPath", m_drawingOrgPath);
    return true;
}

bool RorozHasCadRefFile::deserialize(void* node) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    garnox::readFields(*static_cast<Xcs270XmlNode*>(node), [&](const std::string& name, const std::string& text) {
        if (name == "RasterPath") {
            m_refOrgPath = garnox::relocateIfCopied(workArea, text);
        } else if (name == "DrawPath") {
            m_drawingOrgPath = garnox::relocateIfCopied(workArea, text);
        }
    });
    return true;
}
