// The parts of a test pack's rule that the loader tests do not look at.
#pragma once

#include <axiomet/AbstractIRule.h>
#include <win32/module.h>

#include <string>

class PackRule : public AbstractIRule {
public:
    HMODULE getModuleHandle() override { return RzThisModule(); }
    IMaster* getMaster(unsigned int) override { return nullptr; }
    const std::string& getSpecClass() const override { return m_none; }
    const std::string& getSpecKey() const override { return m_none; }
    const std::string& getControlName() const override { return m_none; }
    const std::string& getRuleID() const override { return m_none; }
    bool serialize(void*) override { return false; }
    bool deserialize(void*) override { return false; }

private:
    std::string m_none;
};
