// A well-formed pack: one rule object that hands out a role object for every role number the
// system knows and none for the others. It counts its starts and stops; a rule started under the
// key "unload-throws" throws from unload, and role 99 throws.
#include "PackRule.h"

#include <axiomet/IComboSelectDataCreater.h>
#include <axiomet/IDmFileRegister.h>
#include <axiomet/IDmImageCreater.h>
#include <axiomet/IImageReader.h>
#include <axiomet/IInspectListCreater.h>
#include <axiomet/ILastImageReader.h>
#include <axiomet/IMokurokuCreater.h>
#include <axiomet/IRelate.h>
#include <axiomet/IRepeatParentElement.h>
#include <axiomet/IRuleChecker.h>
#include <axiomet/IViewCreater.h>
#include <axiomet/IXmlPreviewCreater.h>
#include <axiomet/IrregularIImageReader.h>
#include <axiomet/RulePack.h>

#include <stdexcept>

namespace {

int g_loads = 0;
int g_unloads = 0;

// One concrete role per interface whose action is pure.
template <class Role>
class ActionRole : public Role {
public:
    explicit ActionRole(IRule* rule) : Role(rule) {}
    bool action() override { return true; }
};

class ViewRole : public IViewCreater {
public:
    explicit ViewRole(IRule* rule) : IViewCreater(rule) {}
    bool action() override { return true; }
    void rollback() override {}
};

class RelateRole : public IRelate {
public:
    explicit RelateRole(IRule* rule) : IRelate(rule, nullptr) {}
    void setAcceptor(IRoroz*) override {}
};

class DmImageRole : public IDmImageCreater {
public:
    explicit DmImageRole(IRule* rule) : IDmImageCreater(rule) {}
};

class DmFileRole : public IDmFileRegister {
public:
    explicit DmFileRole(IRule* rule) : IDmFileRegister(rule) {}
};

class GoodRule : public PackRule {
public:
    IRuleOperator* getOperator(unsigned int role) override {
        switch (role) {
            case 1: return new ActionRole<IImageReader>(this);
            case 2: return new ActionRole<IRuleChecker>(this);
            case 3: return new ViewRole(this);
            case 4: return new ViewRole(this);
            case 5: return new RelateRole(this);
            case 6: return new ActionRole<IrregularIImageReader>(this);
            case 7: return new ActionRole<IInspectListCreater>(this);
            case 8: return new ActionRole<IMokurokuCreater>(this);
            case 9: return new ActionRole<IXmlPreviewCreater>(this);
            case 10: return new ActionRole<ILastImageReader>(this);
            case 11: return new ActionRole<IImageReader>(this);
            case 12: return new IComboSelectDataCreater(this);
            case 13: return new IRepeatParentElement(this);
            case 14: return new ActionRole<IrregularIImageReader>(this);
            case 15: return new DmImageRole(this);
            case 18: return new DmFileRole(this);
            case 19: return new ActionRole<IRuleChecker>(this);
            case 99: throw std::runtime_error("role refused");
            default: return nullptr;
        }
    }
    bool load() override {
        ++g_loads;
        return true;
    }
    bool unload() override {
        ++g_unloads;
        if (getSpecKeyType() == "unload-throws") throw std::runtime_error("unload refused");
        return true;
    }
};

GoodRule g_rule;

}  // namespace

extern "C" IRule* getRules() { return &g_rule; }
extern "C" RZ_EXPORT int packLoads() { return g_loads; }
extern "C" RZ_EXPORT int packUnloads() { return g_unloads; }

AXIOMET_RULE_PACK_ORDINALS();
