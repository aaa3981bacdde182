// Role 9: the builder of the XML preview.
#pragma once

#include <brume/IRuleOperator.h>

class IXmlPreviewCreater : public IRuleOperator {
public:
    ~IXmlPreviewCreater() override;
    virtual bool action() = 0;

protected:
    explicit IXmlPreviewCreater(IRule* rule);
    IXmlPreviewCreater(const IXmlPreviewCreater& other);
    IXmlPreviewCreater& operator=(const IXmlPreviewCreater& other);
};
