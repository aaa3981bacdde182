#include <pedrelc/BrgTestCommonViewCreater.h>

#include <brume/MasterItem.h>
#include <garnox/ViewDefMasterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

template <class Base>
BrgTestCommonViewCreater<Base>::BrgTestCommonViewCreater(IRule* rule, unsigned int viewMaster)
    : mlit_doboku_kouji_BORING_TEST_H15_07::BrgTestCommonViewCreater<Base>(rule, viewMaster) {}

template <class Base>
BrgTestCommonViewCreater<Base>::~BrgTestCommonViewCreater() = default;

template <class Base>
IMaster* BrgTestCommonViewCreater<Base>::getViewDefMasterExtend() {
    return this->buildWorkingCopy(false);
}

template <class Base>
unsigned int BrgTestCommonViewCreater<Base>::listFileKind() const {
    return kResultListKind;
}

template <class Base>
bool BrgTestCommonViewCreater<Base>::ImportData(const std::string& path, const std::string& name, MasterData& record,
                                                unsigned int selfKind, unsigned int listedKind) {
    record.setParam(ViewDefMasterOperator::VDM_NODEID, MasterItem(std::to_string(++this->m_nodeID)));
    record.setParam(ViewDefMasterOperator::VDM_PATH, MasterItem(path));
    record.setParam(ViewDefMasterOperator::VDM_NAME, MasterItem(this->getReplaceString_FromSlashToUnderbar(name)));
    record.setParam(ViewDefMasterOperator::VDM_NODE_KIND, MasterItem(std::string("2")));
    record.setParam(ViewDefMasterOperator::VDM_WNDTYPE, MasterItem(std::string("30")));
    if (selfKind != 0) record.setParam(ViewDefMasterOperator::VDM_SELFDENNOID, MasterItem(std::to_string(selfKind)));
    if (listedKind != 0) record.setParam(ViewDefMasterOperator::VDM_DENNOID, MasterItem(std::to_string(listedKind)));
    return true;
}

template class BrgTestCommonViewCreater<ImageViewCreaterImpl>;
template class BrgTestCommonViewCreater<InspectViewCreaterImpl>;

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
