#include <moldo/CharDataChecker.h>
#include <moldo/CheckerSupport.h>
#include <moldo/CommonXmlDataChecker.h>
#include <moldo/RuleMasterCache.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/BrumeException.h>
#include <brume/MasterData.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozXmlData.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/SchemaDefsType.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <quenta/Xcs270XmlNode.h>

#include <algorithm>
#include <map>
#include <typeindex>
#include <mutex>
#include <optional>

namespace {

const char* const kDisabledTypes = "無効チェックタイプ";
const char* const kStrictProhibition = "PC";

unsigned int numberOf(const MasterData& record, const char* key) { return record.getParam(key).toUInt(); }

// The texts of the input types, read once from the framework's string table.
std::string inputTypeText(unsigned int inputType) {
    static std::mutex lock;
    static std::map<unsigned int, std::string> texts;
    std::lock_guard<std::mutex> guard(lock);
    const auto known = texts.find(inputType);
    if (known != texts.end()) return known->second;
    return texts[inputType] = SchemaDefsType::getInputTypeString(static_cast<SchemaDefsType::INPUTTYPE>(inputType));
}

}  // namespace

struct CommonXmlDataChecker::ItemNumbers {
    std::string name;
    unsigned int dataLength = 0;
    unsigned int inputType = 0;
    unsigned int required = 0;
    unsigned int inputForm = 0;
    unsigned int attribute = 0;
    unsigned int appearance = 0;

    explicit ItemNumbers(const MasterData& definition)
        : name(definition.getParam(SchemaMasterOperator::SCM_NAME).toString()),
          dataLength(numberOf(definition, SchemaMasterOperator::SCM_DATALENGTH)),
          inputType(numberOf(definition, SchemaMasterOperator::SCM_INPUTTYPE)),
          required(numberOf(definition, SchemaMasterOperator::SCM_REQUIRED)),
          inputForm(numberOf(definition, SchemaMasterOperator::SCM_INPUTFORM)),
          attribute(numberOf(definition, SchemaMasterOperator::SCM_ATTRIBUTE)),
          appearance(numberOf(definition, SchemaMasterOperator::SCM_APPEARANCE)) {}

    // The numbers of every definition of a cached schema section, read once for all the records
    // of the section rather than once for each: while the section lives, its definitions stay.
    static std::shared_ptr<const std::vector<ItemNumbers>> of(const std::shared_ptr<const std::vector<MasterData>>& section) {
        struct Known {
            std::weak_ptr<const std::vector<MasterData>> section;
            std::shared_ptr<const std::vector<ItemNumbers>> numbers;
        };
        static std::mutex lock;
        static std::map<const void*, Known> known;
        {
            std::lock_guard<std::mutex> guard(lock);
            const auto found = known.find(section.get());
            // a section that has gone may leave its address to a new one
            if (found != known.end() && found->second.section.lock() == section) return found->second.numbers;
        }
        auto numbers = std::make_shared<std::vector<ItemNumbers>>();
        numbers->reserve(section->size());
        for (const MasterData& definition : *section) numbers->emplace_back(definition);
        std::lock_guard<std::mutex> guard(lock);
        for (auto it = known.begin(); it != known.end();) {
            it = it->second.section.expired() ? known.erase(it) : std::next(it);
        }
        known[section.get()] = Known{section, numbers};
        return numbers;
    }
};

// Which definitions of a cached schema section a checker's class shows, judged once per class
// and section rather than once for each record: a checker is made for every record checked.
struct CommonXmlDataChecker::ShownItems {
    std::list<std::string> names;  // the names of the shown definitions, in their order
    std::vector<char> flags;       // one per definition: shown or not

    static std::shared_ptr<const ShownItems> of(const std::shared_ptr<const std::vector<MasterData>>& section,
                                                const CommonXmlDataChecker& checker) {
        struct Known {
            std::weak_ptr<const std::vector<MasterData>> section;
            std::shared_ptr<const ShownItems> shown;
        };
        static std::mutex lock;
        static std::map<std::pair<const void*, std::type_index>, Known> known;
        const std::pair<const void*, std::type_index> key(section.get(), std::type_index(typeid(checker)));
        {
            std::lock_guard<std::mutex> guard(lock);
            const auto found = known.find(key);
            // a section that has gone may leave its address to a new one
            if (found != known.end() && found->second.section.lock() == section) return found->second.shown;
        }
        auto shown = std::make_shared<ShownItems>();
        shown->flags.reserve(section->size());
        for (const MasterData& definition : *section) {
            MasterData record = definition;
            const bool show = checker.isShowElement(record);
            shown->flags.push_back(show ? 1 : 0);
            if (show) shown->names.push_back(record.getParam(SchemaMasterOperator::SCM_NAME));
        }
        std::lock_guard<std::mutex> guard(lock);
        for (auto it = known.begin(); it != known.end();) {
            it = it->second.section.expired() ? known.erase(it) : std::next(it);
        }
        known[key] = Known{section, shown};
        return shown;
    }
};

CommonXmlDataChecker::CommonXmlDataChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataChecker(rule, reporter), m_charChecker(std::make_unique<CharDataChecker>()) {}

CommonXmlDataChecker::~CommonXmlDataChecker() = default;

bool CommonXmlDataChecker::check(IRoroz* object) const {
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return true;
    const moldo::RecordData data = moldo::RecordData::of(object);
    if (!data) return false;
    // The schema's definitions of the record's section, read once per schema master.
    const std::shared_ptr<const std::vector<MasterData>> section =
        RuleMasterCache::schemaSection(data.schemaMaster(), data.section());
    if (!keepShownItems(section)) return false;
    readDisabledTypes();
    if (!hasShownItems()) return true;
    if (!section) return false;
    const std::shared_ptr<const std::vector<ItemNumbers>> numbers = ItemNumbers::of(section);
    const std::shared_ptr<const ShownItems> shown = ShownItems::of(section, *this);
    std::vector<MasterData> definitions = *section;
    return checkItemsWith(object, data, definitions, numbers.get(), &shown->flags, nullptr, true);
}

bool CommonXmlDataChecker::keepShownItems(const std::shared_ptr<const std::vector<MasterData>>& definitions) const {
    if (!m_showElements.empty()) return true;
    if (!definitions || definitions->empty()) return false;
    m_showElements = ShownItems::of(definitions, *this)->names;
    return true;
}

void CommonXmlDataChecker::readDisabledTypes() const {
    m_disabledTypes.clear();
    if (m_pParam != nullptr && m_pParam->getCount() > 0) {
        m_disabledTypes = moldo::toVector(m_pParam->indexOf(0)->getValues(kDisabledTypes));
    }
}

bool CommonXmlDataChecker::checkItems(IRoroz* object, const moldo::RecordData& data,
                                      std::vector<MasterData> definitions, const AdjustValues& adjust,
                                      bool fromRecord) const {
    return checkItemsWith(object, data, definitions, nullptr, nullptr, adjust, fromRecord);
}

bool CommonXmlDataChecker::checkItemsWith(IRoroz* object, const moldo::RecordData& data,
                                          std::vector<MasterData>& definitions, const std::vector<ItemNumbers>* numbers,
                                          const std::vector<char>* shown, const AdjustValues& adjust,
                                          bool fromRecord) const {
    m_indexedRecord = Xcs270XmlNode();
    m_recordElements.clear();
    bool result = true;
    for (size_t d = 0; d < definitions.size(); ++d) {
        MasterData& definition = definitions[d];
        if (shown != nullptr ? (*shown)[d] == 0 : !isShowElement(definition)) continue;
        std::optional<ItemNumbers> own;
        if (numbers == nullptr) own.emplace(definition);
        const ItemNumbers& read = numbers == nullptr ? *own : (*numbers)[d];
        const std::string& item = read.name;
        if (std::find(m_showElements.begin(), m_showElements.end(), item) == m_showElements.end()) continue;
        const unsigned int dataLength = read.dataLength;
        const unsigned int inputType = read.inputType;
        const unsigned int required = read.required;
        const unsigned int inputForm = read.inputForm;
        if (read.attribute == 1) continue;
        const bool repeated = isRepeatData(read.appearance);

        std::vector<std::string> values;
        if (fromRecord && repeated) {
            values = data.all(item);
        } else if (fromRecord) {
            std::list<std::string> found;
            getParentRepeatData(object, item, found);
            values = moldo::toVector(found);
        }
        if (adjust) adjust(item, repeated, values);
        for (size_t i = 0; i < values.size(); ++i) {
            // a repeated item's later values need not be there: only their kind is judged
            if ((i == 0 || !repeated) && !checkRequired(object, item, values[i], required, inputForm)) {
                result = false;
                continue;
            }
            if (!checkCharData(object, item, values[i], dataLength, inputType, definition)) result = false;
        }
    }
    return result;
}

bool CommonXmlDataChecker::checkRequired(IRoroz* object, const std::string& item, const std::string& value,
                                         unsigned int required, unsigned int) const {
    if (!isRequired(object, required, item, value)) return true;
    report(object, item, value, "1", {});
    return false;
}

bool CommonXmlDataChecker::isRepeatData(unsigned int occurrence) const {
    return SchemaMasterOperator::isRepeatAppearance(occurrence);
}

bool CommonXmlDataChecker::isRequired(IRoroz*, unsigned int required, const std::string&, const std::string& value) const {
    return required == SchemaDefsType::REQUIREDDATA_REQUIRED && value.empty();
}

bool CommonXmlDataChecker::isShowElement(MasterData& record) const {
    return numberOf(record, SchemaMasterOperator::SCM_DATATYPE) != 0 && numberOf(record, SchemaMasterOperator::SCM_ITEMTYPE) != 2;
}

bool CommonXmlDataChecker::checkCharData(IRoroz* object, const std::string& item, const std::string& value,
                                         unsigned int dataLength, unsigned int inputType, MasterData&) const {
    bool result = checkDataLenChar(object, item, value, dataLength);
    result = checkDataExpChar(object, item, value, inputType) && result;
    if (isCheckType(kStrictProhibition)) {
        result = checkProhibitionChar(object, item, value) && result;
    } else {
        result = checkProhibitionCharIgnoreDCode(object, item, value) && result;
    }
    return result;
}

bool CommonXmlDataChecker::checkDataLenChar(IRoroz* object, const std::string& item, const std::string& value,
                                            unsigned int dataLength) const {
    if (m_charChecker->CheckDataLenChar(value, dataLength)) return true;
    report(object, item, value, "2", {dataLength});
    return false;
}

bool CommonXmlDataChecker::checkDataExpChar(IRoroz* object, const std::string& item, const std::string& value,
                                            unsigned int inputType) const {
    if (m_charChecker->CheckDataExpChar(value, inputType)) return true;
    report(object, item, value, "3",
           {inputTypeText(inputType)});
    return false;
}

bool CommonXmlDataChecker::checkProhibitionChar(IRoroz* object, const std::string& item, const std::string& value) const {
    return _checkProhibitionChar(object, item, value, false);
}

bool CommonXmlDataChecker::checkProhibitionCharIgnoreDCode(IRoroz* object, const std::string& item,
                                                           const std::string& value) const {
    return _checkProhibitionChar(object, item, value, true);
}

bool CommonXmlDataChecker::_checkProhibitionChar(IRoroz* object, const std::string& item, const std::string& value,
                                                 bool allowFullWidthAlnum) const {
    std::string found;
    if (m_charChecker->CheckProhibitionChar(value, found, allowFullWidthAlnum)) return true;
    report(object, item, value, "4", {found});
    return false;
}

bool CommonXmlDataChecker::isCheckType(const std::string& code) const {
    return std::find(m_disabledTypes.begin(), m_disabledTypes.end(), code) == m_disabledTypes.end();
}

unsigned int CommonXmlDataChecker::getParentRepeatData(IRoroz* object, const std::string& item,
                                                       std::list<std::string>& values) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    ControlXmlFile* file = data ? data->getControlFile() : nullptr;
    if (file == nullptr) return 0;
    try {
        return valuesUnderFirstParent(file->getDataNode(object->getID()), item, values);
    } catch (...) {
        return 0;
    }
}

unsigned int CommonXmlDataChecker::valuesUnderFirstParent(const Xcs270XmlNode& top, const std::string& item,
                                                          std::list<std::string>& values) const {
    return valuesUnderFirstParent(top, item, values, nullptr);
}

unsigned int CommonXmlDataChecker::valuesUnderFirstParent(
    const Xcs270XmlNode& top, const std::string& item, std::list<std::string>& values,
    const std::function<bool(const Xcs270XmlNode&)>& absent) const {
    if (top.isNull()) return 0;
    const size_t before = values.size();
    try {
        if (top != m_indexedRecord) {
            m_recordElements = moldo::elementsByName(top);
            m_indexedRecord = top;
        }
        const auto named = m_recordElements.find(item);
        if (named == m_recordElements.end()) return 0;
        std::string parentName;
        Xcs270XmlNode firstParent;
        for (const Xcs270XmlNode& element : named->second) {
            if (absent && absent(element)) continue;
            const Xcs270XmlNode parentNode = element.getParentNode();
            // the first occurrence's parent itself needs no name compared
            if (parentName.empty()) {
                parentName = parentNode.getValue();
                firstParent = parentNode;
            } else if (parentNode != firstParent && parentNode.getValue() != parentName) {
                continue;
            }
            const Xcs270XmlNode first = element.getFirstChild();
            values.push_back(!first.isNull() && first.getNodeType() == Xcs270XmlNode::TEXT_NODE ? first.getValue()
                                                                                                : std::string());
        }
    } catch (...) {
        values.resize(before);
        return 0;
    }
    return static_cast<unsigned int>(values.size());
}

void CommonXmlDataChecker::report(IRoroz* object, const std::string& item, const std::string& value,
                                  const char* number, std::initializer_list<CheckMessage::Value> values) const {
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_COMMON, number, values, message)) return;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, value, message);
}
