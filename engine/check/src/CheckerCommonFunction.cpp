#include <moldo/CheckerCommonFunction.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>

#include <cstdlib>

namespace {

const unsigned int kUnknown = 0xFFFFFFFFu;
const int kNumber = 2;
const int kDate = 3;
const char* const kTooLong = "指定された文字数を超えています。";
const char* const kNotInFormat = "入力書式と一致していません。";

unsigned int numberOf(const MasterData& record, const char* key) {
    return static_cast<unsigned int>(std::atoi(record.getParam(key).toString().c_str()));
}

bool isFormatDigit(char c) { return c == '0' || c == '#'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

bool onlyHashes(const std::string& text) { return !text.empty() && text.find_first_not_of('#') == std::string::npos; }

// What a number's format asks for, in words.
std::string numberDescription(const std::string& format) {
    const size_t dot = format.find('.');
    if (dot == std::string::npos) {
        if (format.find('0') != std::string::npos) {
            return formatString("%s(%d文字で記入してください。)", kNotInFormat, static_cast<int>(format.size()));
        }
        if (format.find('#') != std::string::npos) {
            return formatString("%s(%d文字以下で記入してください。)", kNotInFormat, static_cast<int>(format.size()));
        }
        return kNotInFormat;
    }
    const std::string integer = format.substr(0, dot);
    const std::string fraction = format.substr(dot + 1);
    std::string integerWords;
    if (integer.find('0') != std::string::npos) {
        integerWords = formatString("整数部分%d桁", static_cast<int>(dot));
    } else if (onlyHashes(integer)) {
        integerWords = formatString("整数部分%d桁以下", static_cast<int>(dot));
    }
    std::string fractionWords;
    if (fraction.find('0') != std::string::npos) {
        fractionWords = formatString("小数部分%d桁", static_cast<int>(fraction.size()));
    } else if (onlyHashes(fraction)) {
        fractionWords = formatString("小数部分%d桁以内", static_cast<int>(fraction.size()));
    }
    if (integerWords.empty() || fractionWords.empty()) return kNotInFormat;
    return formatString("%s(%s,%sで記入してください。)", kNotInFormat, integerWords.c_str(), fractionWords.c_str());
}

}  // namespace

CheckerCommonFunction::CheckerCommonFunction(const std::string& schemaPath) : m_schemaPath(schemaPath) {}

CheckerCommonFunction::CheckerCommonFunction(const CheckerCommonFunction& other) : m_schemaPath(other.m_schemaPath) {}

CheckerCommonFunction& CheckerCommonFunction::operator=(const CheckerCommonFunction& other) {
    if (this != &other) {
        m_factsByName.clear();
        m_requiredByParent.clear();
        m_schemaOperator.reset();
        m_schema.reset();
        m_schemaPath = other.m_schemaPath;
    }
    return *this;
}

CheckerCommonFunction::~CheckerCommonFunction() {
    m_schemaOperator.reset();
    m_schema.reset();
}

bool CheckerCommonFunction::initFunc() {
    m_factsByName.clear();
    m_requiredByParent.clear();
    m_schemaOperator.reset();
    m_schema.reset();
    auto schema = std::make_unique<SchemaMaster>(MASTER_TYPE{brume::activeProductID(), MASTER_SCHEMA});
    if (!schema->load(m_schemaPath, true)) return false;
    try {
        auto op = std::make_unique<SchemaMasterOperator>(schema.get(), false);
        const bool read = op->initData();
        if (read) {
            const unsigned int count = op->getCount();
            for (unsigned int i = 1; i <= count; ++i) {
                const MasterData record = op->indexOf(i);
                if (record.isNull()) continue;
                const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
                ElementFacts facts;
                facts.type = std::atoi(record.getParam(SchemaMasterOperator::SCM_DATATYPE).toString().c_str());
                facts.format = record.getParam(SchemaMasterOperator::SCM_FORMAT).toString();
                facts.length = numberOf(record, SchemaMasterOperator::SCM_DATALENGTH);
                facts.required = numberOf(record, SchemaMasterOperator::SCM_REQUIRED);
                if (facts.required == 1) {
                    m_requiredByParent[record.getParam(SchemaMasterOperator::SCM_PARENTNAME).toString()].push_back(name);
                }
                m_factsByName.emplace(name, std::move(facts));
            }
        }
        m_schema = std::move(schema);
        m_schemaOperator = std::move(op);
        return read;
    } catch (const BrumeException&) {
        m_factsByName.clear();
        m_requiredByParent.clear();
        return false;
    }
}

SchemaMasterOperator* CheckerCommonFunction::getSchemaMasterOperator() { return m_schemaOperator.get(); }

const CheckerCommonFunction::ElementFacts* CheckerCommonFunction::factsOf(const std::string& element) const {
    if (!m_schemaOperator) return nullptr;
    const auto found = m_factsByName.find(element);
    return found == m_factsByName.end() ? nullptr : &found->second;
}

MasterItem CheckerCommonFunction::getOrgFileElementDataType(const std::string& element) {
    const ElementFacts* facts = factsOf(element);
    return MasterItem(facts == nullptr ? std::string("-1") : std::to_string(facts->type));
}

bool CheckerCommonFunction::getOrgFileElementFormat(const std::string& element, std::string& format) {
    const ElementFacts* facts = factsOf(element);
    if (facts == nullptr || facts->format.empty()) return false;
    format = facts->format;
    return true;
}

unsigned int CheckerCommonFunction::getOrgFileElementDataLength(const std::string& element) {
    const ElementFacts* facts = factsOf(element);
    return facts == nullptr ? kUnknown : facts->length;
}

unsigned int CheckerCommonFunction::getOrgFileElementReq(const std::string& element) {
    const ElementFacts* facts = factsOf(element);
    return facts == nullptr ? kUnknown : facts->required;
}

bool CheckerCommonFunction::getReqElementList(const std::string& parent, std::list<std::string>& children) {
    children.clear();
    if (!m_schemaOperator) return true;
    const auto found = m_requiredByParent.find(parent);
    if (found != m_requiredByParent.end()) children = found->second;
    return true;
}

bool CheckerCommonFunction::FlexNumCheck(const std::string& value, const std::string& format) {
    // Past the end of either text stands its terminating zero.
    auto at = [](const std::string& text, size_t i) { return i < text.size() ? text[i] : '\0'; };
    size_t f = 0;
    size_t v = 0;
    for (;;) {
        size_t run = 0;
        size_t optional = 0;
        while (isFormatDigit(at(format, f + run))) optional += at(format, f + run++) == '#' ? 1 : 0;
        size_t digits = 0;
        while (isDigit(at(value, v + digits))) ++digits;
        if (digits < run - optional || digits > run) return false;
        if (at(format, f + run) != at(value, v + digits)) return false;
        f += run + 1;
        v += digits + 1;
        if (f > format.size()) return true;
    }
}

bool CheckerCommonFunction::checkFormatData(HINSTANCE, const std::string& value, const std::string& element,
                                            std::string& message) {
    const ElementFacts* facts = factsOf(element);
    const int type = facts == nullptr ? -1 : facts->type;
    if (type != kNumber && type != kDate) return true;
    if (facts->format.empty()) {
        const unsigned int length = facts->length;
        if (value.size() <= length) return true;
        message = "【" + element + "】 " +
                  formatString("%s(%d文字以下で記入してください。)", kTooLong, static_cast<int>(length));
        return false;
    }
    const std::string& format = facts->format;
    // the alternatives between '|'; most formats have one
    const size_t firstBar = format.find('|');
    if (firstBar == std::string::npos) {
        if (FlexNumCheck(value, format)) return true;
    } else {
        size_t start = 0;
        for (size_t bar; (bar = format.find('|', start)) != std::string::npos; start = bar + 1) {
            if (FlexNumCheck(value, format.substr(start, bar - start))) return true;
        }
        if (FlexNumCheck(value, format.substr(start))) return true;
    }
    const std::string description = type == kDate
                                        ? formatString("%s(CCYY-MM-DD形式で記入してください。)", kNotInFormat)
                                        : numberDescription(format.substr(0, firstBar));
    message = "【" + element + "】 " + description;
    return false;
}
