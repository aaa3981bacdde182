// What the check-report appender needs of the work area (manager 7): its settings record, which
// keeps the check-report counters. The work-area manager implements it.
#pragma once

class Properties;

class IWorkAreaProperties {
public:
    virtual ~IWorkAreaProperties();
    // Throws GarnoxException when no work area has been set up.
    virtual Properties& getProperties() = 0;

protected:
    IWorkAreaProperties() = default;
};
