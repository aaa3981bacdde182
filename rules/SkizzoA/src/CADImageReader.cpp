#include <skizzoa/CADImageReader.h>
#include <skizzoa/RasterFileRegisterOperator.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/RuleStructure.h>
#include <moldo/STEPFileUtils.h>

#include <axiomet/AbstractIRule.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/Properties.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <memory>

namespace mlit_doboku_sekkei_drawing_H15_07 {

namespace {

const unsigned int kRasterKind = 3100;
const unsigned int kCadDefinitionMaster = 113;
const char* const kSettingsLine = "%s CAD製図基準適合チェック設定情報：[対象工種] %s [責任主体] %s";
const char* const kBodies[] = {"測量", "設計", "施工", "維持管理"};

std::string joined(const std::string& list, const std::string& item) { return list.empty() ? item : list + "," + item; }

}  // namespace

CADImageReader::CADImageReader(IRule* rule) : ImageReaderImpl(rule) {}

CADImageReader::~CADImageReader() = default;

void CADImageReader::loggingXmlCheckInfo() {
    ImageReaderImpl::loggingXmlCheckInfo();
    reportCADCheckInfo();
}

bool CADImageReader::registDependenceFile(std::list<IImageReadItem*>* items, std::string path) {
    return registRasters(path, [&](const std::string& raster) { registRasterNode(items, path, raster); });
}

bool CADImageReader::registRasters(const std::string& path, const std::function<void(const std::string&)>& place) {
    try {
        const std::string folder = FileInfoGetter::getParentPath(path);
        // a bare name is a file the medium does not hold: nothing lies beside it
        if (folder.empty()) return true;
        // a structure master without the raster kind has no place for one
        StructMasterOperator* structure = getStructMasterOperator();
        if (structure == nullptr || structure->getDataByID(kRasterKind).isNull()) return true;
        const std::string raster = rz::join(folder, FileInfoGetter::getFileNameOnly(path) + ".TIF");
        if (raster.size() == path.size() && rz::mbEqualsNoCase(raster, path)) return true;
        if (!FileInfoGetter::isExist(raster)) return true;
        place(raster);
        // on a later medium the same raster again only when it is another file
        std::string other = raster;
        if (STEPFileUtils::isRasterFile(path, other) && !rz::mbEqualsNoCase(other, raster)) place(other);
        return true;
    } catch (...) {
        return false;
    }
}

void CADImageReader::registRasterNode(std::list<IImageReadItem*>* items, std::string drawingPath,
                                      const std::string& rasterPath) {
    std::unique_ptr<RasterFileRegisterOperator> op(new RasterFileRegisterOperator(nullptr, getIRule(), nullptr));
    op->setPath(rasterPath);
    op->setSpecNode(getSpecNode());
    op->setRorozID(kRasterKind);
    op->setMediaNum(getMediaNum());
    op->setDrawingPath(drawingPath);
    op->setRasterName(FileInfoGetter::getFileName(rasterPath));
    std::list<IImageReadItem*>* list = items != nullptr ? items : m_childItems;
    if (list == nullptr) return;
    FileRegisterItem* item = createRegisterItem(op.get());
    if (item == nullptr) return;
    op.release();
    list->push_back(item);
}

bool CADImageReader::isSwitchedOn(const std::string& key) { return getWorkAreaManager()->getProperties().getBoolProperty(key); }

void CADImageReader::reportCADCheckInfo() {
    if (!isSwitchedOn("DataCheck") || !isSwitchedOn(formatString("CheckID:%u", 1004u))) return;
    const std::string works = getKoushuSetting();
    const std::string bodies = getLifeCycleSetting();
    auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
    const std::string control = rule == nullptr ? std::string() : rule->getControlName();
    CheckErrReporterImpl().createReport_FileContents(
        nullptr, Evaluation::Info, formatString(kSettingsLine, control.c_str(), works.c_str(), bodies.c_str()));
}

std::string CADImageReader::getKoushuSetting() {
    IMaster* master = moldo::ruleMaster(getIRule(), kCadDefinitionMaster);
    if (master == nullptr) return std::string();
    Properties& settings = getWorkAreaManager()->getProperties();
    CADDefMasterOperator definitions(master);
    if (!definitions.initData()) return std::string();
    std::string works;
    for (unsigned int i = 1; i <= definitions.getCount(); ++i) {
        const MasterData record = definitions.indexOf(i);
        const std::string target = record.getParam(CommonMasterOperator::DRT_TARGET).toString();
        if (target.size() != CADDefMasterOperator::CAD_CONST_KIND.size() ||
            !rz::mbEqualsNoCase(target, CADDefMasterOperator::CAD_CONST_KIND)) {
            continue;
        }
        const unsigned int condition = static_cast<unsigned int>(
            std::atoi(record.getParam(CommonMasterOperator::DRT_CONDITION).toString().c_str()));
        if (settings.isExistPropety(formatString("対象工種:%u", condition))) {
            works = joined(works, record.getParam(CommonMasterOperator::DRT_DISP).toString());
        }
    }
    return works;
}

std::string CADImageReader::getLifeCycleSetting() {
    Properties& settings = getWorkAreaManager()->getProperties();
    std::string bodies;
    for (unsigned int i = 1; i <= 4; ++i) {
        const std::string key = formatString("責任主体:%u", i);
        if (settings.isExistPropety(key) && settings.getBoolProperty(key)) bodies = joined(bodies, kBodies[i - 1]);
    }
    return bodies;
}

}  // namespace mlit_doboku_sekkei_drawing_H15_07
