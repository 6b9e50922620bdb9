// The program's entry: a start without parameters offers the hub (or the
// setup dialog under a debugger); otherwise the main window runs.
#pragma once

#include <string>
#include <vector>

namespace zm {

// The hub's program in its program folder ("ZemraKestrom.exe", or the same
// name without an extension); empty when neither exists or the folder is
// not absolute.
std::string HubExePath();
bool HubExeExists();
// Starts the hub's program, reporting a failure in the shell's box.
void LaunchHub();

// A start without parameters outside a debugger: the box that offers to
// start the hub, or the one that asks for it to be installed.
void OfferHubAndEnd();

// Runs the module with the command-line parameters (without the program
// name) inside an existing QApplication; answers the exit code.
int RunModule(const std::vector<std::string> &args);

}  // namespace zm
