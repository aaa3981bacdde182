#include <moldo/CheckerSupport.h>
#include <moldo/XslChecker.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>

#include <win32/mbstring.h>
#include <win32/path.h>

XslChecker::XslChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

XslChecker::~XslChecker() = default;

bool XslChecker::check(IRoroz* object) const {
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row)) || !row->getValue("チェックタイプ").empty()) {
            continue;
        }
        if (!checkStylesheet(object, *row)) return false;
    }
    return true;
}

bool XslChecker::checkStylesheet(IRoroz* file, const CheckerItems& row) const {
    RorozXmlData* data = moldo::xmlDataOf(file);
    ControlXmlFile* control = data ? data->getControlFile() : nullptr;
    XmlDOMDocument* document = control ? control->getDomData() : nullptr;
    if (document == nullptr || document->getDocument().isNull()) return false;

    const std::string stylesheet = document->getDocument().getStylesheetName();
    if (stylesheet.empty()) {
        OutputErrMsg_XslChecker(file, std::string(), std::string(), "1");
        return true;
    }
    SchemaMaster* schema = data->getSchemaMaster();
    const std::string xsl = schema ? schema->getXSLName() : std::string();
    if (xsl.empty()) return false;
    if (!rz::mbEqualsNoCase(stylesheet, xsl)) {
        OutputErrMsg_XslChecker(file, std::string(), std::string(), "2");
        return true;
    }
    const std::string image =
        brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getProperties().getProperty("ImagePath").toString();
    const std::string expected = rz::join(rz::join(image, rz::normaliseSeparators(row.getValue("パス"))), xsl);
    if (!FileInfoGetter::isExist(expected)) OutputErrMsg_XslChecker(file, std::string(), std::string(), "3");
    return true;
}

bool XslChecker::OutputErrMsg_XslChecker(IRoroz* object, const std::string& itemName, const std::string& value,
                                         const std::string& messageNumber) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_XSL, messageNumber, {}, message)) return false;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, itemName, value, message);
    return true;
}
