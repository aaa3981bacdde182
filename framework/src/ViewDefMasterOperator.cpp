#include <brume/IMaster.h>
#include <garnox/ViewDefMasterOperator.h>

#include "OwnMasterNumber.h"

const char* const ViewDefMasterOperator::VDM_NODEID = "nodeid";
const char* const ViewDefMasterOperator::VDM_PATH = "パス";
const char* const ViewDefMasterOperator::VDM_NAME = "名称";
const char* const ViewDefMasterOperator::VDM_NAME_ELM = "名称項目名";
const char* const ViewDefMasterOperator::VDM_NODE_KIND = "Node種類";
const char* const ViewDefMasterOperator::VDM_WNDTYPE = "WndType";
const char* const ViewDefMasterOperator::VDM_DENNOID = "RorozID";
const char* const ViewDefMasterOperator::VDM_SELFDENNOID = "SelfRorozID";
const char* const ViewDefMasterOperator::VDM_BASE_ELM = "基準項目名";
const char* const ViewDefMasterOperator::VDM_BASE_DATA = "基準データ";
const char* const ViewDefMasterOperator::VDM_BASE_OUTSIDE_DATA = "基準除外データ";

ViewDefMasterOperator::ViewDefMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, ownMasterNumber(master), editable) {
    setTargetName("nodedata");
}

ViewDefMasterOperator::ViewDefMasterOperator(const ViewDefMasterOperator& other) = default;

ViewDefMasterOperator::~ViewDefMasterOperator() = default;
