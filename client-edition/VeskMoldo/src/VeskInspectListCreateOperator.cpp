#include <veskmoldo/VeskInspectListCreateOperator.h>

#include <garnox/Evaluation.h>
#include <garnox/Properties.h>

#include <win32/mbstring.h>

VeskInspectListCreateOperator::VeskInspectListCreateOperator(const std::string& path, SAVE_TYPE type)
    : InspectListCreateOperator(path, type) {}

VeskInspectListCreateOperator::~VeskInspectListCreateOperator() = default;

bool VeskInspectListCreateOperator::setCheckResult(Xcs270XmlNode* group, Properties* report, CHECK_COUNT& counts,
                                                   const std::string& typeName) {
    if (rz::mbEqualsNoCase(report->getProperty("評価").toString(), Evaluation::Info)) return true;
    return InspectListCreateOperator::setCheckResult(group, report, counts, typeName);
}
