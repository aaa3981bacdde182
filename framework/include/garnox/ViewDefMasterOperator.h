// Opens a view-definition master for record access: "nodedata" records, one per node of a
// view tree, read and written through the base operations with the field names below. Any
// master number is accepted, since several views each have their own master.
#pragma once

#include <brume/IMasterOperator.h>

class IMaster;

class ViewDefMasterOperator : public IMasterOperator {
public:
    static const char* const VDM_NODEID;
    static const char* const VDM_PATH;
    static const char* const VDM_NAME;
    static const char* const VDM_NAME_ELM;
    static const char* const VDM_NODE_KIND;
    static const char* const VDM_WNDTYPE;
    static const char* const VDM_DENNOID;
    static const char* const VDM_SELFDENNOID;
    static const char* const VDM_BASE_ELM;
    static const char* const VDM_BASE_DATA;
    static const char* const VDM_BASE_OUTSIDE_DATA;

    // Serves the master's own number; BrumeException for a null or unloaded master, or when
    // `editable` and another operator holds the master's write lock.
    ViewDefMasterOperator(IMaster* master, bool editable);
    ViewDefMasterOperator(const ViewDefMasterOperator& other);
    ~ViewDefMasterOperator() override;
};
