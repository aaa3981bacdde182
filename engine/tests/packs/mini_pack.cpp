// A pack of the mini guideline: its rule is the engine's RuleImpl with the pack's module handle,
// every role but the check driver left to the engine. Its driver adds the pack's own range checker
// (id 130, values of its own), last checker (id 120) and disk-last checkers (ids 1120 and 1121)
// and leaves every other id to the engine.
// Its reader is the engine's, unless a test names another in MOLDO_TEST_READER: "media-number"
// (index files of two media may differ in their medium number) or "merge" (the merging reader).
// It counts its starts and stops and its checkers alive. Built under several names, one for each
// control of the guideline that has a working pack.
#include <moldo/CheckErrReporterImpl.h>
#include <moldo/ImageReaderImplEz.h>
#include <moldo/IDataDiskLastCheckerImpl.h>
#include <moldo/NumRangeChecker.h>
#include <moldo/RuleCheckerImpl.h>
#include <moldo/RuleImpl.h>

#include <axiomet/IDataLastChecker.h>
#include <axiomet/RulePack.h>
#include <win32/module.h>

#include <cstdlib>
#include <cstring>

namespace {

int g_loads = 0;
int g_unloads = 0;
int g_checkersAlive = 0;

class MiniLastChecker : public IDataLastChecker {
public:
    MiniLastChecker(IRule* rule, CheckErrReporter* reporter) : IDataLastChecker(rule, reporter) { ++g_checkersAlive; }
    ~MiniLastChecker() override { --g_checkersAlive; }
    bool check(IRoroz*) const override { return true; }
    bool action() const override { return true; }
};

class MiniDiskLastChecker : public IDataDiskLastCheckerImpl {
public:
    MiniDiskLastChecker(IRule* rule, CheckErrReporter* reporter) : IDataDiskLastCheckerImpl(rule, reporter) {
        ++g_checkersAlive;
    }
    ~MiniDiskLastChecker() override { --g_checkersAlive; }
    bool check(IRoroz*) const override { return true; }
};

// The engine's range test on values that do not come from the record.
class MiniRangeChecker : public NumRangeChecker {
public:
    MiniRangeChecker(IRule* rule, CheckErrReporter* reporter) : NumRangeChecker(rule, reporter) {}

protected:
    void getCheckTargValue(IRoroz*, std::list<std::string>& values) const override { values = {"5", "500"}; }
};

class MiniRuleChecker : public RuleCheckerImpl {
public:
    explicit MiniRuleChecker(IRule* rule) : RuleCheckerImpl(rule) {}

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override {
        if (checkID != 130) return RuleCheckerImpl::createCommonDataChecker(checkID);
        return new MiniRangeChecker(getIRule(), new CheckErrReporterImpl);
    }
    IDataLastChecker* createLastChecker(uint32_t checkID) override {
        if (checkID != 120) return RuleCheckerImpl::createLastChecker(checkID);
        auto* checker = new MiniLastChecker(getIRule(), new CheckErrReporterImpl);
        checker->setCheckID(static_cast<int>(checkID));
        return checker;
    }
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override {
        if (checkID != 1120 && checkID != 1121) return RuleCheckerImpl::createDiskLastChecker(checkID);
        return new MiniDiskLastChecker(getIRule(), new CheckErrReporterImpl);
    }
};

class MediaNumberReader : public ImageReaderImpl {
public:
    using ImageReaderImpl::ImageReaderImpl;

protected:
    std::list<std::string> isCompareReadXmlFile_getCheckAttr() override { return {"メディア番号"}; }
};

IRuleOperator* testReader(IRule* rule) {
    const char* asked = std::getenv("MOLDO_TEST_READER");
    if (asked == nullptr) return nullptr;
    if (std::strcmp(asked, "media-number") == 0) return new MediaNumberReader(rule);
    if (std::strcmp(asked, "merge") == 0) return new ImageReaderImplEz(rule);
    return nullptr;
}

class MiniRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return RzThisModule(); }
    IRuleOperator* getOperator(unsigned int kind) override {
#ifdef MINI_PACK_WITHOUT_LAST_READER
        // the pack of a broken control has no last reader either
        if (kind == 10) return nullptr;
#endif
        if (kind == 1) {
            if (IRuleOperator* reader = testReader(this)) return reader;
        }
        return kind == 2 ? new MiniRuleChecker(this) : RuleImpl::getOperator(kind);
    }
    bool load() override {
        ++g_loads;
        return true;
    }
    bool unload() override {
        ++g_unloads;
        return true;
    }
};

}  // namespace

extern "C" IRule* getRules() {
    static MiniRule rule;
    return &rule;
}
extern "C" RZ_EXPORT int packLoads() { return g_loads; }
extern "C" RZ_EXPORT int packUnloads() { return g_unloads; }
extern "C" RZ_EXPORT int packCheckersAlive() { return g_checkersAlive; }

AXIOMET_RULE_PACK_ORDINALS();
