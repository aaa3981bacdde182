#include <moldo/ComboSelectDataCreaterImpl.h>
#include <moldo/RoleAccess.h>

#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <tholm/DmRorozXmlData.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <memory>
#include <vector>

namespace {

const unsigned int kComboMaster = 122;

// The choices of every key in order from one common-layout master; answers how many it added.
unsigned int appendChoices(CommonMasterOperator& op, const std::list<MasterItem>& keys,
                           std::list<SelectListItem>& choices) {
    unsigned int added = 0;
    for (const MasterItem& key : keys) {
        std::vector<MasterData> records;
        op.getData(records, key.toString(), "");
        for (const MasterData& record : records) {
            choices.push_back({record.getParam(CommonMasterOperator::DRT_DATA).toString(),
                               record.getParam(CommonMasterOperator::DRT_DISP).toString()});
            ++added;
        }
    }
    return added;
}

}  // namespace

ComboSelectDataCreaterImpl::ComboSelectDataCreaterImpl(IRule* rule) : IComboSelectDataCreater(rule) {}

ComboSelectDataCreaterImpl::~ComboSelectDataCreaterImpl() = default;

unsigned int ComboSelectDataCreaterImpl::getSelectList(IRoroz* object, const std::string& elementName,
                                                       std::list<SelectListItem>& choices) {
    choices.clear();
    auto* xml = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (xml == nullptr) return 0;
    SchemaMaster* schema = nullptr;
    std::unique_ptr<SchemaMasterOperator> schemaOp;
    try {
        schema = xml->getSchemaMaster();
        if (schema == nullptr) return 0;
        schemaOp = std::make_unique<SchemaMasterOperator>(schema, false);
        if (!schemaOp->initData()) return 0;
    } catch (const BrumeException&) {
        return 0;
    }
    auto& manager = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    std::unique_ptr<CommonMasterOperator> common;
    try {
        IMaster* master9 = manager.getMaster(MASTER_TYPE{brume::activeProductID(), MASTER_CAD_COMMON});
        if (master9 == nullptr) return 0;
        common = std::make_unique<CommonMasterOperator>(master9, false);
        if (!common->initData()) return 0;
    } catch (const BrumeException&) {
        return 0;
    }
    MasterData entry = schemaOp->getElement(elementName);
    if (entry.isNull()) return 0;
    std::list<MasterItem> keys;
    entry.getParam(SchemaMasterOperator::SCM_SPECIAL, keys);

    const std::string comboPath = rz::join(rz::parentPath(schema->getPath()), "COMMBO.XML");
    if (_access(comboPath.c_str(), 0) == 0) {
        IMaster combo(MASTER_TYPE{brume::activeProductID(), kComboMaster});
        try {
            if (combo.load(comboPath, true)) {
                CommonMasterOperator comboOp(&combo, false);
                if (comboOp.initData()) {
                    const unsigned int found = appendChoices(comboOp, keys, choices);
                    if (found > 0) return found;
                }
            }
        } catch (const BrumeException&) {
            // an unreadable file counts as absent
        }
        choices.clear();
    }
    return appendChoices(*common, keys, choices);
}
