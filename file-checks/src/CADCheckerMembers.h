// The member bodies that the drafting-standard checker and its ordering-documents twin share. The
// twin is a class of its own beside the checker, not derived from it, so each class's members hand
// themselves to CADCheckerMembers, which both classes befriend.
#pragma once

#include "CADCheckerShared.h"

#include <sentrel/CADCheckSteps.h>
#include <sentrel/CADDrawingStandardChecker.h>
#include <sentrel/RedSettingSteps.h>

#include <axiomet/CheckErrReporter.h>

#include <garnox/CADDefMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/LogPriority.h>

#include <cstdio>
#include <list>
#include <map>
#include <string>

namespace sentrel {

template <class Checker>
class CADCheckerMembers {
public:
    using Key = CADDrawingStandardChecker::CADCHECK_KEY;
    using RedSetting = CADDrawingStandardChecker::RED_SETTING_CREATE_RET;

    explicit CADCheckerMembers(const Checker& checker) : m_checker(checker) {}

    // The object being checked.
    IRoroz* target() const { return m_checker.m_pTarget; }

    // A report on the object being checked, Evaluation::Error or Evaluation::Warning.
    bool report(const std::string& level, const std::string& message) const { return reportOn(m_checker, level, message); }

    // The red setting steps reach the checker's virtual members.
    RedSettingSteps redSettingSteps() const {
        const Checker& c = m_checker;
        RedSettingSteps steps;
        steps.checkerVersion3 = c.isCheckerVersion3;
        steps.master = c.getCADDefMasterOperator();
        steps.commonConstKind = [&c](std::list<std::string>& kinds) { return static_cast<int>(c.getCommonConstKind(kinds)); };
        steps.drawKind = [&c] { return c.getDrawKind(); };
        steps.layerRoot = [&c] { return c.getLayerRootPath(); };
        steps.standardName = [&c](const std::string& kind) { return c.getCADsStandardName(kind); };
        steps.templateList = [&c](const std::string& number, const std::string& kind, std::list<MasterItem>& names) {
            return c.getLayerTemplateList(number, kind, names);
        };
        steps.loadTemplate = [&c](const std::string& path, const std::string& lifeCycle,
                                  std::map<std::string, std::string>& found) { return c.loadTemplate2(path, lifeCycle, found); };
        // the steps outlive this helper: they hold the checker itself
        steps.report = [&c](const std::string& level, const std::string& message) { reportOn(c, level, message); };
        return steps;
    }

    bool createDataCheckResult(FILE* file) const {
        const Checker& c = m_checker;
        DataCheckResultReading reading;
        reading.skipLayer = [&c](const std::string& layer) { return c.isSkipLayer(layer); };
        reading.report = [&c](const std::string& message) { c.createReport_FileContents(message, kError); };
        reading.malformed = [] { CommonFunction::generalLogging("", PRIORITY_WARNING, nullptr); };
        return readDataCheckResult(file, reading);
    }

    bool createDataCheckResult(const std::string& path) const {
        const Checker& c = m_checker;
        return readDataCheckResultPath(
            path, target(), [&c](FILE* file) { return c.createDataCheckResult(file); },
            [&c](const std::string& level, const std::string& message) { reportOn(c, level, message); });
    }

    std::string getDrawName(const std::string& classPath) const {
        const Checker& c = m_checker;
        if (c.drawFileName.empty()) c.getDrawKind();
        if (c.drawFileName.empty()) return "";
        CADDefMasterOperator* master = c.getCADDefMasterOperator();
        return master ? drawNameOf(*master, classPath, c.drawFileName) : "";
    }

    // Each finding of the kind's table becomes a report of its kind.
    bool createCADCheckResult(const CZamberResult& result, Key key) const {
        const Checker& c = m_checker;
        if (key < CADDrawingStandardChecker::CK_PAPER || key > CADDrawingStandardChecker::CK_USESHEET) return false;
        ResultWalk walk;
        walk.tableOf = [&](uint32_t page, int kind) { return c.getTableResult(result, page, static_cast<Key>(kind)); };
        walk.report = [&](const std::string& text, int kind) {
            if (kind == CADDrawingStandardChecker::CK_PAPER) {
                c.createCADCheckReport_Paper(text);
            } else if (kind == CADDrawingStandardChecker::CK_SXFMUKI) {
                c.createCADCheckReport_SxfMuki(text);
            } else {
                c.createCADCheckReport(text, static_cast<Key>(kind));
            }
        };
        return walkCADCheckResult(result, key, walk);
    }

    // A finding on a layer that the checker does not skip.
    bool createCADCheckReport_Layer(const std::string& message) const {
        const Checker& c = m_checker;
        std::string layer;
        if (!bracketedLayer(message, layer)) return false;
        if (!c.isSkipLayer(layer)) c.createReport_FileContents(message, kError);
        return true;
    }

    std::string checkFormat(const std::string& fileName) const {
        if (m_checker.getCADDefMasterOperator() == nullptr) return "";
        return drawKindOfFileName(fileName);
    }

    // Each kind to its own report operation.
    bool reportOfKind(const std::string& message, Key key) const {
        const Checker& c = m_checker;
        switch (key) {
            case CADDrawingStandardChecker::CK_FRAME: return c.createCADCheckReport_Frame(message);
            case CADDrawingStandardChecker::CK_LAYER: return c.createCADCheckReport_Layer(message);
            case CADDrawingStandardChecker::CK_DEPENDLAYER: return c.createCADCheckReport_DependLayer(message);
            case CADDrawingStandardChecker::CK_LINETYPE: return c.createCADCheckReport_LineType(message);
            case CADDrawingStandardChecker::CK_LINEWIDTH: return c.createCADCheckReport_LineWidth(message);
            case CADDrawingStandardChecker::CK_LINEWIDTHCOUNT: return c.createCADCheckReport_LineWidthCount(message);
            case CADDrawingStandardChecker::CK_LINEWIDTHRATE: return c.createCADCheckReport_LineWidthRate(message);
            case CADDrawingStandardChecker::CK_STRINGSIZE: return c.createCADCheckReport_StringSize(message);
            case CADDrawingStandardChecker::CK_STRINGCODE: return c.createCADCheckReport_StringCode(message);
            case CADDrawingStandardChecker::CK_STRINGSYLLABARY: return c.createCADCheckReport_StringSyllabary(message);
            case CADDrawingStandardChecker::CK_FONT:
            case CADDrawingStandardChecker::CK_STRINGASC: return c.createCADCheckReport_Font(message);
            case CADDrawingStandardChecker::CK_RASTER: return c.createCADCheckReport_Raster(message);
            case CADDrawingStandardChecker::CK_LINECHK: return c.createCADCheckReport_LineChk(message);
            case CADDrawingStandardChecker::CK_SXFLAYERNAME: return c.createCADCheckReport_SxfLayerName(message);
            case CADDrawingStandardChecker::CK_SXFOUTOFPAPER: return c.createCADCheckReport_SxfOutofPaper(message);
            case CADDrawingStandardChecker::CK_SXFOVERLAP: return c.createCADCheckReport_SxfOverlap(message);
            case CADDrawingStandardChecker::CK_SXFSHORTVECTOR: return c.createCADCheckReport_SxfShortVector(message);
            case CADDrawingStandardChecker::CK_SXFBACKCOLOR: return c.createCADCheckReport_SxfBackColor(message);
            case CADDrawingStandardChecker::CK_SXFTEXTLAYOUT: return c.createCADCheckReport_SxfTextLayout(message);
            case CADDrawingStandardChecker::CK_SXFCOLOR: return c.createCADCheckReport_SxfColor(message);
            case CADDrawingStandardChecker::CK_SXFMUKI: return c.createCADCheckReport_SxfMuki(message);
            case CADDrawingStandardChecker::CK_SXFVERSION: return c.createCADCheckReport_SxfVersion(message);
            case CADDrawingStandardChecker::CK_SXFLINETYPE: return c.createCADCheckReport_SxfLineType(message);
            case CADDrawingStandardChecker::CK_ORDERLAYER: return c.createCADCheckReport_OrderLayer(message);
            case CADDrawingStandardChecker::CK_USESHEET: return c.createCADCheckReport_UseSheet(message);
            default: return false;
        }
    }

    static constexpr const char* kError = Evaluation::Error;
    static constexpr const char* kCaution = Evaluation::Warning;

private:
    static bool reportOn(const Checker& c, const std::string& level, const std::string& message) {
        return c.m_pReporter->createReport_FileContents(c.m_pTarget, level, message);
    }

    const Checker& m_checker;
};

}  // namespace sentrel
