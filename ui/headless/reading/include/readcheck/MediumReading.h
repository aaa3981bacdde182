// The reading of a delivery as the medium-reading wizard runs it, without a display: the product
// started as the shell starts it, the one guideline that the load map gives for the first medium's
// index file, the reading properties that the wizard's design, option and check pages write, and
// the reading job run on a worker registered with the thread manager. It asks nothing and cancels
// nothing; what it has to say goes to the terminal (see Console.h and ConsoleThread.h). The
// headless driver reads through these steps, and so do the user interface's tests of a real
// reading.
#pragma once

#include <readcheck/ConsoleThread.h>

#include <garnox/SPEC_INFO.h>

#include <functional>
#include <string>
#include <vector>

class IThread;

namespace readcheck {

// The client edition's product, which the steps start unless told otherwise.
const unsigned int kClientProductID = 4003;
// The product that the steps started and read with (kClientProductID until one is started).
unsigned int productID();

// What a reading is asked to do.
struct ReadRequest {
    // The folders of media 1, 2, … (absolute program paths); the ones after the first are given
    // when the reading asks for them.
    std::vector<std::string> media;
    // Only the guidelines of this class are looked for; empty: every class.
    std::string specClass;
    // The work area's files are converted by the conversion worker as the reading goes on, and the
    // reading waits for the conversion's end.
    bool convert = false;
    // The reading's choices as the wizard's check page writes them: the data check run, the
    // inspection view built.
    bool dataCheck = true;
    bool inspectCreate = true;
    // The medium is copied into the work area and read from the copy. The general edition always
    // copies, and so does a converting reading (the conversion converts the copies); the client's
    // wizard reads straight from the medium, so under a client product otherwise only this asks
    // for the copy.
    bool copy = false;
};

// What a reading that ended normally leaves.
struct ReadResult {
    std::string indexFile;   // the first medium's index file
    SPEC_INFO spec;          // the guideline read by
    std::string workFolder;  // the work area's "WorkPath"
    // With `convert`: the files the conversion converted and the ones it failed.
    unsigned int converted = 0;
    unsigned int failed = 0;
};

// Starts the product as the shell does: the framework library by name, then its Initialize. False,
// with a message, when it does not start.
bool startProduct(unsigned int product = kClientProductID);

// Reads the media of `request` with the started product. True when the reading ended normally;
// false, with a message, when no guideline fits, the job cannot be made or the reading fails.
bool readMedia(const ReadRequest& request, ReadResult& result);

// Runs a job on a worker registered with the thread manager and waits for its end; its exit code
// (3, with a message, when no worker could be made). `worker` is the worker made, which stays on
// the thread manager's list until `retire`.
int runOnWorker(std::function<int(IThread*)> job, ConsoleThread*& worker, std::vector<std::string> media = {});
// Takes a worker of `runOnWorker` off the thread manager's list; null: nothing.
void retire(ConsoleThread* worker);

}  // namespace readcheck
