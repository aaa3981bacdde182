/*
 * Reports a drawing record whose 図面名 holds a half-width comma, as one error with the whole name
 * however many commas it has. A null object, or one without both the real-file and the XML-data
 * role, passes unexamined. A false answer means the check could not be carried out; a reported
 * name still answers true.
 */
#include <skizzoe/ZumenNameChecker.h>

#include <veskmoldo/VeskCheckErrMsgOperator.h>
#include <veskmoldo/VeskCheckMessage.h>

#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozXmlData.h>

#include <string>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

namespace {
const char* const kDrawingName = "図面名";
}  // namespace

ZumenNameChecker::ZumenNameChecker(IRule* rule, CheckErrReporter* reporter) : IDataChecker(rule, reporter) {}

ZumenNameChecker::~ZumenNameChecker() = default;

bool ZumenNameChecker::check(IRoroz* object) const {
    if (object == nullptr || !object->hasRole(ROLE_REALFILE) || !object->hasRole(ROLE_XMLDATA)) return true;
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr) return false;
    const std::string name = data->getData(kDrawingName);
    // a comma byte is never the second byte of a double-byte character
    if (name.find(',') == std::string::npos) return true;
    std::string message;
    // The text is fetched before the report is made, so a failure here leaves the record
    // unreported.
    if (!VeskCheckMessage::reportText(VeskCheckErrMsgOperator::CDM_ZUMENNAME, "1", message)) return false;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, kDrawingName, name, message);
    return true;
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
