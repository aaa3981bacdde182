// Reading an intermediate work file of the ordering documents (Command::DmTnxRead): the file under
// "Path" (FennixException without it), the creation and index guideline records under "SpecInfo"
// (two entries, which the reading fills). The model, the records and the Dm work-area settings come
// back from the file; a file that cannot be opened or taken apart is said in a box and answers
// false. A work folder that is gone is said too, and the reading still answers true.
#pragma once

#include <fennix/Reciver.h>

#include <memory>

class CommandParameter;
class DmHelperFileOperator;

class DmTNXReadReceiver : public Reciver {
public:
    DmTNXReadReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DmTNXReadReceiver() override;
    bool action() override;
};

namespace tarrow {

// The intermediate work file's operator on the creation and index guideline records of the
// command: the first two "SpecInfo" entries, null where the command carries fewer.
std::unique_ptr<DmHelperFileOperator> tnxOperator(CommandParameter* parameter);

}  // namespace tarrow
