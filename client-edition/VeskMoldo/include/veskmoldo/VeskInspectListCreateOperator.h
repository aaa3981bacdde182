// The client edition's inspection list: the engine's, leaving out every Evaluation::Info result whatever
// its check kind (the engine leaves out only those of "XML構成").
#pragma once

#include <moldo/InspectListCreateOperator.h>

#include <string>

class VeskInspectListCreateOperator : public InspectListCreateOperator {
public:
    VeskInspectListCreateOperator(const std::string& path, SAVE_TYPE type);
    ~VeskInspectListCreateOperator() override;

protected:
    bool setCheckResult(Xcs270XmlNode* group, Properties* report, CHECK_COUNT& counts,
                        const std::string& typeName) override;
};
