#include <skizzoc/DrawingDataChecker.h>

#include <rulepack/NumberText.h>

#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <set>

namespace mlit_doboku_sekkei_drawing_H20_05 {

namespace {

const unsigned int kDrawingKind = 3003;
const char* const kSafCheck = "S";
const char* const kRasterCheck = "R";
const char* const kFirstVersion = "2.0";
const char* const kRasterCount = "ラスタファイル数";
const char* const kNoDraftlink = "SXF読込ライブラリ[%s]を読み込めないため、図面ファイルのチェックは行いませんでした。";
const size_t kNameLength = 12;

bool sameText(const std::string& a, const std::string& b) { return a.size() == b.size() && rz::mbEqualsNoCase(a, b); }

std::vector<std::string> valuesOf(const CheckerItems& row, const char* key) { return moldo::toVector(row.getValues(key)); }

// Decimal digits only, at least one.
bool isDigits(const std::string& text) { return !text.empty() && rz::pack::onlyOf(text, "0123456789"); }

// One finding: the message of the category's number, formatted with the values, as an
// XML-contents report; nothing when the message master cannot be read.
void report(CheckErrReporter& reporter, IRoroz* object, const char* evaluation, const std::string& item,
            const std::string& content, const std::string& category, const std::string& number,
            std::initializer_list<CheckMessage::Value> values) {
    std::string message;
    if (!moldo::composeMessage(category, number, values, message)) return;
    reporter.createReport_XMLContents(object, evaluation, item, content, message);
}

}  // namespace

DrawingDataChecker::Item DrawingDataChecker::Item::read(const CheckerItems& row) {
    Item item;
    item.targets = valuesOf(row, "チェック対象");
    item.name = row.getValue("項目名");
    item.type = row.getValue("チェックタイプ");
    item.conditions = valuesOf(row, "チェック条件データ");
    item.limitText = row.getValue("その他");
    item.limit = rz::pack::leadingInt(item.limitText);
    item.exception = row.getValue("例外");
    // a position that is no "<start>-<length>" with a length makes no serial check
    const std::string digits = row.getValue("桁数");
    const size_t dash = digits.find('-');
    if (dash != std::string::npos && isDigits(digits.substr(0, dash)) && isDigits(digits.substr(dash + 1))) {
        item.start = rz::pack::leadingInt(digits.substr(0, dash));
        item.length = rz::pack::leadingInt(digits.substr(dash + 1));
        if (item.length >= 1) item.digits = digits;
    }
    if (item.digits.empty()) item.start = item.length = 0;
    item.countItem = row.getValue("チェック対象項目名");
    item.compareItem = row.getValue("比較対象項目名");
    item.compareText = row.getValue("比較方法");
    item.compareLength = std::max(0, rz::pack::leadingInt(item.compareText));
    item.extensions = valuesOf(row, "固定データ");
    return item;
}

DrawingDataChecker::DrawingDataChecker(IRule* rule, CheckErrReporter* reporter) : IDataLastChecker(rule, reporter) {}

DrawingDataChecker::~DrawingDataChecker() = default;

const std::vector<DrawingDataChecker::Item>& DrawingDataChecker::items() const {
    if (!m_itemsRead) {
        m_itemsRead = true;
        for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
            if (row != nullptr) m_items.push_back(Item::read(*row));
        }
    }
    return m_items;
}

bool DrawingDataChecker::action() const {
    if (m_targetList.empty()) return true;
    const moldo::DraftlinkLibrary library;
    if (!library.loaded() || library.chkSxf() == nullptr) {
        // the drawings would pass unread: said once for the pass
        const std::string path = moldo::DraftlinkLibrary::path();
        CommonFunction::errorLogging(formatString(kNoDraftlink, path.c_str()));
        std::string message;
        if (moldo::composeMessage(CheckErrMsgOperator::CDM_DRAW_DATA, "12", {}, message)) {
            m_pReporter->createReport_FileContents(nullptr, Evaluation::Warning, message);
        }
        // the rest of the reading goes on: only the drawings' own data stays unchecked
        return true;
    }
    struct Using {
        const DrawingDataChecker& checker;
        ~Using() { checker.m_draftlink = nullptr; }
    } using_{*this};
    m_draftlink = &library;
    for (IRoroz* target : m_targetList) check(target);
    return true;
}

bool DrawingDataChecker::readDrawing(IRoroz* object, bool& result) const {
    m_sxfVersion.clear();
    m_rasterCount = 0;
    m_unreadable = false;
    auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE);
    const std::string path = real == nullptr ? std::string() : real->getPath();
    if (path.empty() || !FileInfoGetter::isExist(path)) {
        result = false;
        return false;
    }
    if (m_draftlink == nullptr) return true;
    moldo::DraftlinkLibrary::Drawing drawing;
    const int read = m_draftlink->readDrawing(path, drawing);
    if (read == 0) {
        m_sxfVersion = drawing.version;
        m_rasterCount = drawing.rasterCount;
        return true;
    }
    // A drawing file that Draftlink cannot read, or takes for no SXF drawing at all (any bytes
    // but its header, an empty file), is reported as unreadable; its record is still checked as
    // the management file writes it, whatever SXF version it would have had.
    m_unreadable = true;
    std::string message;
    if (moldo::composeMessage(CheckErrMsgOperator::CDM_DRAW_DATA, "11", {}, message)) {
        m_pReporter->createReport_FileContents(object, Evaluation::Warning, message);
    }
    return true;
}

bool DrawingDataChecker::check(IRoroz* object) const {
    if (object == nullptr) return false;
    const unsigned int kind = object->getType().rorozID;
    m_comparedObject = nullptr;
    bool result = true;
    bool read = false;
    for (const Item& item : items()) {
        m_item = &item;
        if (!isCheckTarget(kind, item.targets)) continue;
        m_itemName = item.name;
        const bool first = !read;
        if (first) {
            read = true;
            bool ended = true;
            if (!readDrawing(object, ended)) return ended;
        }
        if (item.type == kSafCheck) {
            result = check_SAFFile(object) && result;
        } else if (item.type == kRasterCheck) {
            result = check_RasterFile(object) && result;
        }
        if (first && kind == kDrawingKind && !m_unreadable) {
            if (moldo::xmlDataOf(object) == nullptr) return true;
            checkRasterCount(object);
        }
    }
    return result;
}

void DrawingDataChecker::checkRasterCount(IRoroz* object) const {
    const std::string found = std::to_string(m_rasterCount);
    const std::string declared = moldo::xmlDataOf(object)->getData(kRasterCount);
    // compared as written: "02" is not the 2 read
    if (sameText(found, declared)) return;
    report(*m_pReporter, object, Evaluation::Warning, kRasterCount, declared, CheckErrMsgOperator::CDM_DRAW_DATA, "10",
           {kRasterCount});
}

bool DrawingDataChecker::check_SAFFile(IRoroz* object) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr || m_item == nullptr) return true;
    const Item& item = *m_item;
    if (item.conditions.empty() || !CheckCondition(object, item.conditions)) return true;
    const std::vector<std::string> values = moldo::recordValues(*data, item.name);
    const size_t limit = static_cast<size_t>(std::max(0, item.limit));
    if (values.size() > limit) {
        OutputErrMsg(object, CheckErrMsgOperator::CDM_DRAW_DATA, "1", std::string());
        return false;
    }
    if (values.size() == limit) {
        // no value where none may be
        if (values.empty()) return true;
        const std::string& first = values.front();
        if (first.empty()) return false;
        if (sameText(first, item.exception)) return true;
        // the first SXF version has no attribute files
        if (sameText(m_sxfVersion, kFirstVersion)) {
            OutputErrMsg(object, CheckErrMsgOperator::CDM_DRAW_DATA, "1", std::string());
            return false;
        }
    }
    for (const std::string& value : values) {
        if (value.empty() || value.size() != kNameLength || !check83Format(value)) continue;
        if (!FileNamePointCompare(object, value)) {
            OutputErrMsgEx(object, CheckErrMsgOperator::CDM_DRAW_DATA, "6", item.compareText, value);
        } else if (!ExtCheck(value)) {
            OutputErrMsg(object, CheckErrMsgOperator::CDM_DRAW_DATA, "2", value);
        }
    }
    return true;
}

bool DrawingDataChecker::check_RasterFile(IRoroz* object) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr || m_item == nullptr) return true;
    const Item& item = *m_item;
    if (item.conditions.empty() || !CheckCondition(object, item.conditions)) return true;
    const std::vector<std::string> names = moldo::recordValues(*data, item.name);
    const std::string countText = data->getData(item.countItem);
    const int count = rz::pack::leadingInt(countText);
    const bool named = std::any_of(names.begin(), names.end(), [](const std::string& n) { return !n.empty(); });
    if (count < 0 || count > item.limit) {
        OutputRangeErrMsg(object, CheckErrMsgOperator::CDM_DRAW_DATA, "7", item.countItem, item.limitText, countText);
    } else if (static_cast<size_t>(count) != names.size() && named) {
        OutputErrMsg(object, CheckErrMsgOperator::CDM_DRAW_DATA, "1", std::string());
    }

    // the serials of the usable names, in order: rising, then without a gap
    bool serials = false;
    int last = 0;
    std::set<int> found;
    for (const std::string& name : names) {
        if (name.empty()) continue;
        if (checkRObjectcheck(object, name, item.start, item.length, item.digits, true) == CHECK_RESULT_UNUSABLE) continue;
        if (item.digits.empty()) continue;
        const int serial = rz::pack::leadingInt(name.substr(static_cast<size_t>(item.start), static_cast<size_t>(item.length)));
        if (serials && serial <= last) {
            OutputErrMsg(object, CheckErrMsgOperator::CDM_DRAW_DATA, "4", name);
            return false;
        }
        serials = true;
        last = serial;
        found.insert(serial);
    }
    if (item.digits.empty() || last <= 0) return true;
    // only the first missing serial is reported
    int next = 1;
    while (found.count(next) != 0) ++next;
    if (next < last) OutputAttentionMsg(object, CheckErrMsgOperator::CDM_DRAW_DATA, "5", std::string());
    return true;
}

CHECK_RESULT DrawingDataChecker::checkRObjectcheck(IRoroz* object, const std::string& name, int start, int length,
                                                   const std::string& digits, bool report) const {
    if (name.size() != kNameLength) return CHECK_RESULT_UNUSABLE;
    if (!digits.empty() &&
        (start < 0 || length < 0 || static_cast<long long>(start) + length >= static_cast<long long>(kNameLength))) {
        return CHECK_RESULT_UNUSABLE;
    }
    if (!check83Format(name)) return CHECK_RESULT_UNUSABLE;
    if (!FileNamePointCompare(object, name)) {
        if (report) {
            OutputErrMsgEx(object, CheckErrMsgOperator::CDM_DRAW_DATA, "6", m_item ? m_item->compareText : "", name);
        }
        return CHECK_RESULT_UNUSABLE;
    }
    if (!ExtCheck(name)) {
        if (report) OutputErrMsg(object, CheckErrMsgOperator::CDM_DRAW_DATA, "2", name);
        return CHECK_RESULT_UNUSABLE;
    }
    if (!digits.empty() && !CheckPointOneToNineFormat(name, start, length)) {
        if (report) OutputErrMsg(object, CheckErrMsgOperator::CDM_DRAW_DATA, "3", name);
        return CHECK_RESULT_UNUSABLE;
    }
    return CHECK_RESULT_USABLE;
}

bool DrawingDataChecker::check83Format(const std::string& name) const { return moldo::in83Form(name); }

bool DrawingDataChecker::FileNamePointCompare(IRoroz* object, const std::string& name) const {
    if (m_item == nullptr || m_item->compareItem.empty() || m_item->compareText.empty()) return true;
    // read once per object and item: every raster name of a drawing compares with it
    if (object != m_comparedObject || m_item != m_comparedItem) {
        RorozXmlData* data = moldo::xmlDataOf(object);
        if (data == nullptr) return true;
        m_comparedValue = data->getData(m_item->compareItem);
        m_comparedObject = object;
        m_comparedItem = m_item;
    }
    const size_t n = static_cast<size_t>(m_item->compareLength);
    const std::string& other = m_comparedValue;
    if (other.size() < n) return false;
    return sameText(other.substr(0, n), name.substr(0, std::min(n, name.size())));
}

bool DrawingDataChecker::ExtCheck(const std::string& name) const {
    if (m_item == nullptr || m_item->extensions.empty()) return true;
    const std::string extension = FileInfoGetter::getExt(name);
    return std::find(m_item->extensions.begin(), m_item->extensions.end(), extension) != m_item->extensions.end();
}

bool DrawingDataChecker::CheckPointOneToNineFormat(const std::string& name, int start, int length) const {
    if (start < 0 || length < 0) return false;
    if (static_cast<long long>(name.size()) <= static_cast<long long>(start) + length) return true;
    return rz::pack::onlyOf(name.substr(static_cast<size_t>(start), static_cast<size_t>(length)), "123456789");
}

bool DrawingDataChecker::CheckCondition(IRoroz*, const std::vector<std::string>& conditions) const {
    if (m_unreadable) return !conditions.empty();
    return std::any_of(conditions.begin(), conditions.end(),
                       [this](const std::string& version) { return sameText(m_sxfVersion, version); });
}

void DrawingDataChecker::OutputErrMsg(IRoroz* object, const std::string& category, const std::string& number,
                                      const std::string& value) const {
    report(*m_pReporter, object, Evaluation::Error, m_itemName, value, category, number, {m_itemName});
}

void DrawingDataChecker::OutputErrMsgEx(IRoroz* object, const std::string& category, const std::string& number,
                                        const std::string& argument, const std::string& value) const {
    report(*m_pReporter, object, Evaluation::Error, m_itemName, value, category, number, {argument, argument});
}

void DrawingDataChecker::OutputRangeErrMsg(IRoroz* object, const std::string& category, const std::string& number,
                                           const std::string& item, const std::string& limit,
                                           const std::string& value) const {
    report(*m_pReporter, object, Evaluation::Error, item, value, category, number, {limit});
}

void DrawingDataChecker::OutputAttentionMsg(IRoroz* object, const std::string& category, const std::string& number,
                                            const std::string& value) const {
    report(*m_pReporter, object, Evaluation::Warning, m_itemName, value, category, number, {m_itemName});
}

}  // namespace mlit_doboku_sekkei_drawing_H20_05
