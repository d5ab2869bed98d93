#pragma once

#include <QString>
#include <functional>

// The program's start: refuses a second instance, prepares the program folder,
// shows the main window and holds the sign-in window until an athlete is signed
// in. Every end at once but the user's own closing of the sign-in window is a
// refusal explained in a message.
enum class StartResult {
    Running,       // an athlete is signed in: the program runs
    SignInClosed,  // the user closed the sign-in window: the program ends normally
    Refused,       // the start was refused (a second instance, an unusable folder)
};
StartResult Main();
// The exit status of a start that ends at once: 0 when the user ended it, 1
// when it was refused, so scripts and service managers see the failure.
int StartExitStatus(StartResult result);

// One program folder, one running program: the folder's lock file is held
// for the whole run.
enum class FolderClaim {
    Claimed,          // this run holds the lock (also when it already did)
    AnotherInstance,  // a running program holds it
    Unusable,         // the lock cannot be made: the folder is missing, read-only, full...
};
// Takes the program folder's lock. For an unusable folder `problem` receives
// what is wrong, in words for the user.
FolderClaim ClaimProgramFolder(QString* problem = nullptr);
// Gives the lock up (tests; the end of the program gives it up anyway).
void ReleaseProgramFolder();

// True when another instance of the program uses the same program folder.
bool AnotherInstanceRunning();

// Lets a later start of the program on the same folder ask this one to come
// forward: `comeForward` runs on each such request. False when no channel
// could be opened (the program runs on without it).
bool ListenForLaterStarts(std::function<void()> comeForward);
void StopListeningForLaterStarts();
// Asks the instance that holds the program folder to come forward. True when
// it took the request.
bool AskRunningInstanceToComeForward();
