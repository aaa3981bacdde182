#include "PackEntryChecks.h"

#include <brume/IMaster.h>
#include <brume/IRuleOperator.h>

#include <win32/module.h>

#include <testkit/testkit.h>

#include <cstdlib>
#include <memory>

namespace rulepack_test {

namespace {

typedef IRule* (*GetRules)();

// The probe's output with ROROZ_DEBUG on; empty, with a failure, when it did not end well.
std::string probeOutput(const std::string& probe, const std::vector<std::string>& arguments) {
    setenv("ROROZ_DEBUG", "1", 1);
    std::vector<std::string> command = {probe};
    command.insert(command.end(), arguments.begin(), arguments.end());
    std::string output;
    const int status = rz::test::runProcess(command, output);
    unsetenv("ROROZ_DEBUG");
    if (status != 0) {
        ADD_FAILURE() << "the probe ended with " << status << ": " << output;
        return std::string();
    }
    return output;
}

}  // namespace

void expectOwnRulesAtOrdinalOne(const std::vector<PackRule>& packs) {
    std::vector<HMODULE> handles;
    for (const PackRule& pack : packs) {
        SCOPED_TRACE(pack.name);
        HMODULE module = GetModuleHandle((pack.name + ".dll").c_str());
        ASSERT_NE(module, nullptr);
        auto byOrdinal = reinterpret_cast<GetRules>(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCE(1))));
        auto byName = reinterpret_cast<GetRules>(reinterpret_cast<void*>(GetProcAddress(module, "getRules")));
        ASSERT_NE(byOrdinal, nullptr);
        EXPECT_EQ(byOrdinal, byName);
        IRule* first = byOrdinal();
        EXPECT_EQ(byOrdinal(), first);
        EXPECT_EQ(first, pack.instance());
        EXPECT_EQ(first->getModuleHandle(), module) << "the pack's own, also as another pack's dependency";
        handles.push_back(module);
    }
    for (size_t i = 0; i < handles.size(); ++i) {
        for (size_t k = i + 1; k < handles.size(); ++k) EXPECT_NE(handles[i], handles[k]);
    }
}

void expectRoleTable(RuleImpl* rule, unsigned int product, const std::map<unsigned int, const std::type_info*>& own) {
    EngineRule engine;
    engine.setProductID(product);
    rule->setProductID(product);
    for (unsigned int role = 0; role <= 21; ++role) {
        SCOPED_TRACE(role);
        std::unique_ptr<IRuleOperator> made(rule->getOperator(role));
        const auto expected = own.find(role);
        if (expected != own.end() && expected->second == nullptr) {
            ASSERT_NE(made, nullptr);
            std::unique_ptr<IRuleOperator> engines(engine.getOperator(role));
            if (engines) {
                EXPECT_NE(typeid(*made), typeid(*engines));
            }
        } else if (expected != own.end()) {
            ASSERT_NE(made, nullptr);
            EXPECT_EQ(typeid(*made), *expected->second);
        } else {
            std::unique_ptr<IRuleOperator> engines(engine.getOperator(role));
            ASSERT_EQ(made == nullptr, engines == nullptr);
            if (made) {
                EXPECT_EQ(typeid(*made), typeid(*engines));
            }
        }
        if (made) {
            EXPECT_EQ(made->getIRule(), rule);
        }
    }
}

void expectLoadedEdition(RuleImpl* rule, const PackRule& pack, const std::string& specKeyType,
                         const std::string& control, const std::vector<unsigned int>& masters,
                         const std::string& folder) {
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule, pack.instance());
    EXPECT_EQ(rule->getModuleHandle(), GetModuleHandle((pack.name + ".dll").c_str()));
    EXPECT_EQ(rule->getSpecKeyType(), specKeyType);
    EXPECT_EQ(rule->getControlName(), control);
    for (unsigned int master : masters) EXPECT_NE(rule->getMaster(master), nullptr) << master;
    ASSERT_NE(rule->getMaster(102), nullptr);
    EXPECT_NE(rule->getMaster(102)->getPath().find(folder), std::string::npos) << rule->getMaster(102)->getPath();
}

std::string expectLoadTrace(const std::string& probe, const std::string& path, const std::vector<std::string>& packs) {
    const std::string output = probeOutput(probe, {path});
    if (output.empty()) return output;
    const auto at = [&](const std::string& line) { return output.find(line + "\n"); };
    for (const std::string& name : packs) {
        SCOPED_TRACE(name);
        const size_t start = at(name + ".DLL Initializing!");
        const size_t end = at(name + ".DLL Terminating!");
        EXPECT_NE(start, std::string::npos) << output;
        EXPECT_NE(end, std::string::npos) << output;
        if (start == std::string::npos || end == std::string::npos) continue;
        EXPECT_EQ(output.find(name + ".DLL Initializing!", start + 1), std::string::npos);
        EXPECT_EQ(output.find(name + ".DLL Terminating!", end + 1), std::string::npos);
        EXPECT_LT(start, at("rules once"));
        EXPECT_GT(end, at("rules once"));
    }
    return output;
}

void expectCleanUnloadWithoutRule(const std::string& probe, const std::string& path, const std::string& pack) {
    const std::string output = probeOutput(probe, {path, "load-only"});
    if (output.empty()) return;
    EXPECT_EQ(output.find("rules"), std::string::npos);
    const size_t start = output.find(pack + ".DLL Initializing!\n");
    const size_t end = output.find(pack + ".DLL Terminating!\n");
    ASSERT_NE(start, std::string::npos) << output;
    ASSERT_NE(end, std::string::npos) << output;
    EXPECT_LT(start, end);
}

}  // namespace rulepack_test
