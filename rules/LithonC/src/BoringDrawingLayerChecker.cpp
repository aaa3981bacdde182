#include <lithonc/BoringDrawingLayerChecker.h>

#include <lithona/BoringDataFileChecker.h>

#include <moldo/CheckMessage.h>
#include <moldo/DraftlinkLibrary.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdint>
#include <vector>

namespace mlit_doboku_sekkei_BORING_H20_08 {

namespace {

// Draftlink's export ordinal 2: the layer count and the layer names of the drawing at the path.
typedef int (*GetLayerFunc)(std::string, int32_t*, std::vector<std::string>*);
const unsigned int kGetLayer = 2;
const char* const kNoDraftlink = "SXF読込ライブラリ[%s]を読み込めないため、ボーリングの電子簡略柱状図のレイヤを確認できません。";

bool isBoringLayer(const std::string& layer) {
    for (const char* boring : {"S-BGD-BRG", "D-BGD-BRG", "C-BGD-BRG", "M-BGD-BRG"}) {
        if (rz::mbEqualsNoCase(layer, boring)) return true;
    }
    return false;
}

}  // namespace

BoringDrawingLayerChecker::BoringDrawingLayerChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataDiskLastChecker(rule, reporter) {}

BoringDrawingLayerChecker::~BoringDrawingLayerChecker() = default;

bool BoringDrawingLayerChecker::check(IRoroz* target) const {
    if (target != nullptr) const_cast<BoringDrawingLayerChecker*>(this)->setTarget(target);
    const std::string library = moldo::DraftlinkLibrary::path();
    m_draftlink = std::make_unique<moldo::DraftlinkLibrary>();
    // without the library every drawing that would be read is one not checked
    const bool loaded = m_draftlink->loaded();
    if (!loaded) mlit_doboku_sekkei_BORING_H15_07::logOncePerReading(library, formatString(kNoDraftlink, library.c_str()));
    bool inOrder = true;
    try {
        inOrder = checkProcessing();
    } catch (...) {
        m_draftlink.reset();
        throw;
    }
    m_draftlink.reset();
    if (inOrder) return loaded;
    std::string message;
    switch (m_returnValueEx) {
        case RETURN_EX_NOT_CHECKED: message = getErrCheckMsg(CheckErrMsgOperator::CDM_DRAFILE, "1"); break;
        case RETURN_EX_NOT_READ: message = getErrCheckMsg(CheckErrMsgOperator::CDM_DRAFILE, "2"); break;
        case RETURN_EX_ATTRIBUTES:
            message = getErrCheckMsg(CheckErrMsgOperator::CDM_DRAFILE, "3", "SAFファイルエラー");
            break;
        case RETURN_EX_NOT_SXF:
            message = getErrCheckMsg(CheckErrMsgOperator::CDM_DRAFILE, "3", "ファイルタイプエラー");
            break;
        case RETURN_EX_OTHER: message = getErrCheckMsg(CheckErrMsgOperator::CDM_DRAFILE, "3", "不明なエラー"); break;
        case RETURN_EX_NO_BORING_LAYER: message = getErrCheckMsg(CheckErrMsgOperator::CDM_DRAFILE, "4"); break;
        default: return loaded;
    }
    m_pReporter->createReport_FileContents(m_pTarget, Evaluation::Warning, message);
    return loaded;
}

BoringDrawingLayerChecker::ReturnValueEx BoringDrawingLayerChecker::getReturnValueEx() const { return m_returnValueEx; }

void BoringDrawingLayerChecker::setReturnValueEx(ReturnValueEx value) { m_returnValueEx = value; }

bool BoringDrawingLayerChecker::checkProcessing() const {
    m_returnValueEx = RETURN_EX_NOT_CHECKED;
    IRoroz* target = m_pTarget;
    if (target == nullptr) return false;
    RorozRealFile* file = getRole<RorozRealFile>(target, ROLE_REALFILE);
    if (file == nullptr || getRole<RorozXmlData>(target, ROLE_XMLDATA) == nullptr) return false;
    const std::string path = mlit_doboku_sekkei_BORING_H15_07::pathToRead(*file);
    if (path.empty()) return false;
    const std::string extension = FileInfoGetter::getExt(path);
    if (!rz::mbEqualsNoCase(extension, "P21") && !rz::mbEqualsNoCase(extension, "SFC")) return true;
    if (!FileInfoGetter::isExist(path)) {
        m_returnValueEx = RETURN_EX_NOT_IN_MEDIUM;
        return true;
    }
    if (!checkDataFile(path)) return false;
    m_returnValueEx = RETURN_EX_LAYERS_IN_ORDER;
    return true;
}

bool BoringDrawingLayerChecker::checkDataFile(std::string path) const {
    const auto getLayer = m_draftlink == nullptr ? nullptr : m_draftlink->entry<GetLayerFunc>(kGetLayer);
    if (getLayer == nullptr) {
        m_returnValueEx = RETURN_EX_NOT_CHECKED;
        return false;
    }
    try {
        int32_t count = 0;
        std::vector<std::string> layers;
        switch (getLayer(path, &count, &layers)) {
            case 0: break;
            case 1: m_returnValueEx = RETURN_EX_ATTRIBUTES; return false;
            case 2: m_returnValueEx = RETURN_EX_NOT_SXF; return false;
            case 5: m_returnValueEx = RETURN_EX_NOT_READ; return false;
            default: m_returnValueEx = RETURN_EX_OTHER; return false;
        }
        if (count < 0 || static_cast<size_t>(count) > layers.size()) {
            m_returnValueEx = RETURN_EX_NOT_CHECKED;
            return false;
        }
        // a boring drawing holds its column in a boring layer, wherever it stands among the others
        for (int32_t i = 0; i < count; ++i) {
            if (isBoringLayer(layers[static_cast<size_t>(i)])) return true;
        }
        m_returnValueEx = RETURN_EX_NO_BORING_LAYER;
        return false;
    } catch (...) {
        m_returnValueEx = RETURN_EX_NOT_CHECKED;
        return false;
    }
}

bool BoringDrawingLayerChecker::copyFile(const std::string& from, const std::string& to) const {
    return rz::copyFileNoFollow(from, to, false, true);
}

bool BoringDrawingLayerChecker::deleteFile(const std::string& path) const { return DeleteFileA(path.c_str()) != FALSE; }

std::string BoringDrawingLayerChecker::getWindowsTempPath() const { return rz::tempFolder(); }

std::string BoringDrawingLayerChecker::getErrCheckMsg(const char* category, const std::string& number) const {
    return CheckMessage::find(category, number).text;
}

std::string BoringDrawingLayerChecker::getErrCheckMsg(const char* category, const std::string& number,
                                                      const std::string& detail) const {
    return CheckMessage::format(getErrCheckMsg(category, number), {detail});
}

}  // namespace mlit_doboku_sekkei_BORING_H20_08
