#include <moldo/CheckerSupport.h>
#include <moldo/DmSentrel.h>

#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <tholm/DmWorkAreaManager.h>

DmSentrel::DmSentrel(IRule* rule, CheckErrReporter* reporter) : Sentrel(rule, reporter) {}

DmSentrel::~DmSentrel() = default;

bool DmSentrel::check(IRoroz*) const { return action(); }

bool DmSentrel::checkFileExt(IRoroz* object) const {
    try {
        return isAllowedExtension(object, true);
    } catch (const BrumeException&) {
        // An extension master that cannot be read checks nothing (it is not read again).
        return true;
    }
}

std::string DmSentrel::getErrorMsg(IRoroz* object) const {
    const CheckMessage::Text found = CheckMessage::find(CheckErrMsgOperator::CDM_EXIST, "1");
    DmWorkAreaManager& area = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    if (!found.masterReadable()) return std::string();
    const std::string path = moldo::realFilePath(object);
    std::string folder = moldo::folderInImage(path, area.getProperties().getProperty("ImagePath").toString(), true);
    if (folder.empty()) folder = kindName(object);
    return CheckMessage::format(found.text, {folder, FileInfoGetter::getExt(path)});
}
