// Runs one command on a worker thread through the command factory (manager 101). Commands
// posted this way run one at a time in the process, under one module-wide critical section.
#pragma once

class ICommand;
class IThread;

class PostCmdExecute {
public:
    // Takes the command over.
    explicit PostCmdExecute(ICommand* command);
    ~PostCmdExecute();

    // The worker's body. Runs the command and deletes it; answers 2 (success). A missing command
    // factory or any other failure is logged and answers 3: nothing escapes the worker.
    int action(IThread* thread);

    PostCmdExecute(const PostCmdExecute&) = delete;
    PostCmdExecute& operator=(const PostCmdExecute&) = delete;

private:
    ICommand* m_pCommand;
};
