#include <moldo/CheckerSupport.h>
#include <moldo/DmCommonXmlDataChecker.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <tholm/DmRorozXmlData.h>

DmCommonXmlDataChecker::DmCommonXmlDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CommonXmlDataChecker(rule, reporter) {}

DmCommonXmlDataChecker::~DmCommonXmlDataChecker() = default;

unsigned int DmCommonXmlDataChecker::getParentRepeatData(IRoroz* object, const std::string& item,
                                                         std::list<std::string>& values) const {
    DmRorozXmlData* data = moldo::dmXmlDataOf(object);
    XmlDOMDocument* document = data ? data->getXmlDataDocument() : nullptr;
    if (document == nullptr) return 0;
    try {
        return valuesUnderFirstParent(document->getDocument().getDocumentElement(), item, values);
    } catch (...) {
        return 0;
    }
}
