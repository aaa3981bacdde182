/*
 * Base of the XML preview role: it stores the rule through IRuleOperator and does nothing further
 * itself.
 */
#include <axiomet/IXmlPreviewCreater.h>

IXmlPreviewCreater::IXmlPreviewCreater(IRule* rule) : IRuleOperator(rule) {}

IXmlPreviewCreater::IXmlPreviewCreater(const IXmlPreviewCreater& other) = default;

IXmlPreviewCreater& IXmlPreviewCreater::operator=(const IXmlPreviewCreater& other) = default;

IXmlPreviewCreater::~IXmlPreviewCreater() = default;
